#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace lantern {

// Makes a template's calls as its node comes and goes, whoever opens or closes it.
class ActivityEvents : public Component {
public:
    static void Describe(Schema<ActivityEvents>& schema);

    void OnEnable() override { m_OnEnable.Invoke(); }
    void OnDisable() override;

private:
    Event m_OnEnable;
    Event m_OnDisable;
};

}  // namespace lantern
