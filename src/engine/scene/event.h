#pragma once

#include <vector>

#include "engine/base/ref.h"

namespace lantern {

// A list of calls that a template fills and code may add to: a button's click, the end of an animation.
class Event {
public:
    // The call is dropped with its owner.
    void AddListener(const Object& owner, Action call);
    void RemoveAllListeners() { m_Calls.clear(); }
    bool Empty() const { return m_Calls.empty(); }

    // Makes the calls that are listed now, in order. One that fails does not stop the rest.
    void Invoke() const;

private:
    std::vector<Action> m_Calls;
};

}  // namespace lantern
