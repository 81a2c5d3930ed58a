#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace lantern {

using Action = std::function<void()>;

// Expires when the thing it came from is destroyed.
using Lifetime = std::weak_ptr<const void>;

// Something that weak handles and callbacks can be tied to: every node and component, and any class that wants it.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    Lifetime Life() const { return m_Life; }
    bool IsAlive() const { return m_Life != nullptr; }

protected:
    // For objects whose memory outlasts their destruction, so that code still running in them can finish.
    void EndLife() { m_Life.reset(); }

private:
    std::shared_ptr<const void> m_Life = std::make_shared<char>();
};

[[noreturn]] void ThrowMissingReference();

// A weak handle: it tests as missing once its target is destroyed. Going through a missing one throws, and the frame
// loop turns that into an error line.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_Target(target), m_Life(target ? target->Life() : Lifetime()) {}
    Ref(T& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return m_Life.expired() ? nullptr : m_Target; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        if (m_Life.expired()) ThrowMissingReference();
        return *m_Target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_Target = nullptr;
    Lifetime m_Life;
};

// A callback that does nothing once `owner` is destroyed, so it may safely capture `this`.
template <class Callback>
auto Guarded(const Object& owner, Callback callback) {
    return [life = owner.Life(), callback = std::move(callback)]<class... Args>(Args&&... args) mutable {
        if (!life.expired()) callback(std::forward<Args>(args)...);
    };
}

}  // namespace lantern
