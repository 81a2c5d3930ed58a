#pragma once

#include "engine/application.h"
#include "engine/scene/node.h"

namespace lantern {

// The base of a component of which the scene holds one, known from the moment it wakes.
template <class T>
class SceneInstance : public Component {
public:
    static T& Instance() { return *Current(); }
    // Missing until it has woken.
    static Ref<T> Current() { return App().Slot<State>().instance; }

    // An override calls this first.
    void Awake() override { App().Slot<State>().instance = static_cast<T*>(this); }

private:
    struct State {
        Ref<T> instance;
    };
};

}  // namespace lantern
