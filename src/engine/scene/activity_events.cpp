/*
 * Invokes one event on enabling and another on disabling, the latter only while the application is
 * running.
 */
#include "engine/scene/activity_events.h"

#include "engine/application.h"
#include "engine/scene/schema.h"

namespace lantern {

void ActivityEvents::Describe(Schema<ActivityEvents>& schema) {
    schema.Field("onEnable", &ActivityEvents::m_OnEnable).Field("onDisable", &ActivityEvents::m_OnDisable);
}

void ActivityEvents::OnDisable() {
    if (App().IsRunning()) m_OnDisable.Invoke();
}

}  // namespace lantern
