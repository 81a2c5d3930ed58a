#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "engine/scene/scene.h"

namespace lantern::Kestrin::Core {

// Where a component singleton lives, and whether a top-level node made for it survives scene loads:
//
//     static constexpr ComponentSingletonAttribute kPlacement{"K_SDK/TimeMgr"};
//
// A class without one lives under "[MonoSingelton]".
struct ComponentSingletonAttribute {
    std::string_view PathInHierarchy;
    bool DontDestroy = true;
};

// Marks a field that an editor should show but not change. It has no effect on a running game.
struct ReadOnlyAttribute {};

// Finds component singletons in the scene, or places them there.
class ComponentSingletonCreator {
public:
    // In test mode singletons are made even during shutdown, never survive scene loads, and go at once when disposed.
    static bool IsUnitTestMode();
    static void SetIsUnitTestMode(bool value);

    // The active T of the scene or else a new one, initialised; null once the application is shutting down.
    template <class T>
    static T* CreateComponentSingleton() {
        Ref<T> instance;
        return Provide(instance);
    }

    // The same into `instance`, unless that holds one. It is filled first, so that T may ask for itself as it starts.
    template <class T>
    static T* Provide(Ref<T>& instance) {
        if (instance || (!IsUnitTestMode() && !App().IsRunning())) return instance.Get();
        T* component = Scene::Instance().FindComponent<T>();
        if (!component) component = &Place<T>();
        if (!instance) {
            instance = component;
            static_cast<ISingleton*>(component)->OnSingletonInit();
        }
        return instance.Get();
    }

    template <class T>
    static T& CreateComponentOnObject(std::string_view path, bool dontDestroy) {
        return Host(path, dontDestroy, typeid(T)).template AddComponent<T>();
    }

    // The node at a path of names with slashes, whose first may stand at any depth. `build` makes what is missing.
    static Node* FindSceneObject(std::string_view path, bool build, bool dontDestroy);
    static Node* FindSceneObject(Node* root, std::span<const std::string> subPath, std::size_t index, bool build,
                                 bool dontDestroy);

    // Destroys a singleton's node so that no later search adopts it, even within the same frame.
    static void Retire(Node& node);

private:
    template <class T>
    static T& Place() {
        if constexpr (requires { T::kPlacement; }) {
            return CreateComponentOnObject<T>(T::kPlacement.PathInHierarchy, T::kPlacement.DontDestroy);
        } else {
            return CreateComponentOnObject<T>("[MonoSingelton]/" + TypeName(typeid(T)), true);
        }
    }

    static Node& Host(std::string_view path, bool dontDestroy, const std::type_info& type);
};

// The base of a component of which there is one, adopted from the scene or placed there on first use.
template <class T, class Base = Component>
class ComponentSingleton : public Base, public ISingleton {
public:
    // Null during shutdown, and for good once an instance has been destroyed other than by Dispose.
    static T* Instance() {
        State& state = App().Slot<State>();
        if (state.applicationIsQuitting || !App().IsRunning()) return state.mInstance.Get();
        return ComponentSingletonCreator::Provide(state.mInstance);
    }

    void OnSingletonInit() override {}

    // Destroys this instance's node; the next Instance makes a new one.
    virtual void Dispose() {
        if (!this->IsAlive() || m_IsDispose) return;
        m_IsDispose = true;
        App().Slot<State>().mInstance = nullptr;

        Node* node = &this->GetNode();
        while (ComponentSingletonCreator::IsUnitTestMode() && node->Parent()) node = node->Parent();
        ComponentSingletonCreator::Retire(*node);
    }

    // An override calls this too.
    void OnDestroy() override {
        if (!m_IsDispose) App().Slot<State>().applicationIsQuitting = true;
    }

protected:
    ComponentSingleton() = default;

private:
    struct State {
        Ref<T> mInstance;
        bool applicationIsQuitting = false;
    };

    bool m_IsDispose = false;
};

// Holds the one T of the scene, for a component that cannot derive from ComponentSingleton.
template <class T>
class ComponentSingletonProperty {
public:
    static T* Instance() { return ComponentSingletonCreator::Provide(App().Slot<State>().mInstance); }

    static void Dispose() {
        const Ref<T> instance = std::exchange(App().Slot<State>().mInstance, nullptr);
        if (instance) ComponentSingletonCreator::Retire(instance->GetNode());
    }

private:
    struct State {
        Ref<T> mInstance;
    };
};

}  // namespace lantern::Kestrin::Core
