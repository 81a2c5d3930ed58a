#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "core/helpers/type_name.h"
#include "engine/application.h"

namespace lantern::Kestrin::Core {

// Something that wants to know when it has become the one instance of its class.
class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void OnSingletonInit() = 0;
};

// Makes plain singletons. A class with a private constructor names this its friend.
class SingletonCreator {
public:
    template <class T>
    static std::unique_ptr<T> CreateSingleton() {
        if constexpr (requires { new T(); }) {
            std::unique_ptr<T> instance(new T());
            static_cast<ISingleton&>(*instance).OnSingletonInit();
            return instance;
        } else {
            throw std::logic_error("缺少构造函数   " + FullTypeName(typeid(T)));
        }
    }
};

// Holds the one T of the run, for a class that cannot derive from Singleton. Any thread may ask.
template <class T>
class SingletonProperty {
public:
    static T& Instance() {
        State& state = App().Slot<State>();
        const std::lock_guard lock(state.mLock);
        if (!state.mInstance) state.mInstance = state.made.emplace_back(SingletonCreator::CreateSingleton<T>()).get();
        return *state.mInstance;
    }

    // The next Instance makes a new one. The old one lasts to the end of the run, as others may still hold it.
    static void Dispose() {
        State& state = App().Slot<State>();
        const std::lock_guard lock(state.mLock);
        state.mInstance = nullptr;
    }

private:
    struct State {
        std::mutex mLock;
        T* mInstance = nullptr;
        std::vector<std::unique_ptr<T>> made;
    };
};

// The base of a plain object of which there is one, made on first use.
template <class T>
class Singleton : public ISingleton {
public:
    static T& Instance() { return SingletonProperty<T>::Instance(); }

    virtual void Dispose() { SingletonProperty<T>::Dispose(); }
    void OnSingletonInit() override {}

protected:
    Singleton() = default;
};

}  // namespace lantern::Kestrin::Core
