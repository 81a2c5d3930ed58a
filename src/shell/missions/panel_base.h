#pragma once

#include <array>

#include "engine/scene/node.h"

namespace lantern {

// A second full view within a mission. Its node starts inactive, and it carries its own back button.
class PanelBase : public Component {
public:
    static void Describe(Schema<PanelBase>& schema);

    virtual void Btn_Open();
    virtual void Init() {}

    // For MissionManager, which keeps the stack of open panels.
    virtual void Open();
    virtual void Close();

    std::array<bool, 2> m_IsDrakOpenClose{};  // only the first counts: it opens and closes through black
};

}  // namespace lantern
