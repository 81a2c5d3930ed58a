/*
 * Guards each added call by its owner and invokes a copy of the list, so calls may change the
 * list.
 */
#include "engine/scene/event.h"

#include "engine/base/platform_log.h"

namespace lantern {

void Event::AddListener(const Object& owner, Action call) {
    m_Calls.emplace_back(Guarded(owner, std::move(call)));
}

void Event::Invoke() const {
    for (const Action& call : std::vector(m_Calls)) RunLogged(call);
}

}  // namespace lantern
