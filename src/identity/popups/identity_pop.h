#pragma once

#include <memory>
#include <string_view>

#include "engine/application.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace lantern {

// A copy of a template of the resources. Throws if there is none.
Node& CopyResource(std::string_view name, Node* parent);

template <class T>
T& CreateFromResource(std::string_view name, Node* parent) {
    return *Ref(CopyResource(name, parent).GetComponent<T>());
}

// A component that listens to controls until it is next disabled.
class ControlListener : public Component {
public:
    void OnDisable() override { m_Listening.reset(); }

protected:
    void Bind(Event& event, Action call);

private:
    std::unique_ptr<Object> m_Listening;
};

// A pop-up of the identity module. These stand outside the game's windows, as they may open before any bundle is
// loaded.
class IdentityPop : public ControlListener {
public:
    // Destroys the pop-up, hides the root and runs the opener's action.
    void Closed();

protected:
    // Destroys the pop-up, which counts as closed from this moment, and hands back the opener's action.
    Action Dismiss();

    Action m_CloseAction;
};

// A kind of pop-up of which at most one is open.
template <class T>
class SinglePop : public IdentityPop {
public:
    // Null while none is open.
    static T* Instance() {
        T* pop = App().Slot<State>().instance.Get();
        return pop && pop->GetNode().IsActiveSelf() ? pop : nullptr;
    }

protected:
    static T& Create(std::string_view resource, Node& content, Action closeAction) {
        T& pop = CreateFromResource<T>(resource, &content);
        pop.m_CloseAction = std::move(closeAction);
        App().Slot<State>().instance = pop;
        return pop;
    }

private:
    struct State {
        Ref<T> instance;
    };
};

}  // namespace lantern
