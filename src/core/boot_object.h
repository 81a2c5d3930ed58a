#pragma once

#include "engine/application.h"
#include "engine/scene/node.h"

namespace lantern {

// The one T of the run, added to the node that `host` gives whenever it is missing.
template <class T>
T& HostedInstance(Node& (*host)()) {
    struct Hosted {
        Ref<T> instance;
    };
    Ref<T>& instance = App().Slot<Hosted>().instance;
    if (instance) return *instance;

    // Stored before it wakes, so that its Awake may ask for it.
    Node& node = host();
    auto component = std::make_unique<T>();
    instance = component.get();
    node.AddComponent(std::move(component));
    return *instance;
}

// The node that carries the game's managers. GameManager sets it as it wakes.
class BootObject {
public:
    static void Set(Node& node);
    // A bare node stands in for as long as none has been set.
    static Node& Get();

    // The one T on the boot object, added on first use.
    template <class T>
    static T& Hosted() {
        return HostedInstance<T>(&Get);
    }
};

}  // namespace lantern
