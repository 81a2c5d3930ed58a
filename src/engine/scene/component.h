#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/routines/routine.h"

namespace lantern {

class Node;
template <class T>
class Schema;

// A piece of behaviour on a node. Its constructor only sets defaults: the template's fields arrive after it, and work
// begins in Awake.
class Component : public Object {
public:
    static void Describe(Schema<Component>& schema);

    Node& GetNode() const { return *m_Node; }
    const std::string& Name() const;  // the node's

    // The first component of that type on the same node; defined in node.h.
    template <class T>
    T* GetComponent() const;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_Live; }

    // Runs the routine up to its first wait. It stops when the node is deactivated or the component destroyed.
    RoutineHandle StartRoutine(Routine routine) { return {*this, std::move(routine)}; }
    void StopAllRoutines() { ++m_RoutineEpoch; }
    int RoutineEpoch() const { return m_RoutineEpoch; }

    // Takes this component off its node at the end of the frame.
    void Destroy();

    // The hooks, in the order of a life. Everything that becomes active together wakes before any of it is enabled.
    virtual void Awake() {}  // once, when the node is first active, even if the component is disabled
    virtual void OnEnable() {}
    virtual void Start() {}  // once, before the first Update
    virtual void Update() {}
    virtual void LateUpdate() {}  // after routines and tweens
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}  // only if it woke

    // These reach every component that has woken, active or not.
    virtual void OnScreenResized() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Scene;

    void WakeIfDue();
    void FollowActivity();
    void TearDown();

    Node* m_Node = nullptr;
    int m_RoutineEpoch = 0;
    bool m_Enabled = true;
    bool m_Woken = false;
    bool m_Started = false;
    bool m_Live = false;    // OnEnable has run, and OnDisable has not
    bool m_Listed = false;  // in the scene's list of components to update
    bool m_Dying = false;
};

}  // namespace lantern
