#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "shell/missions/scene_operation.h"

namespace lantern {

// A close-up over the dimmed scene. Its node starts inactive, lies in the middle, and has the size of its picture.
class PopBase : public Component {
public:
    static void Describe(Schema<PopBase>& schema);

    virtual void Init(const std::vector<std::string>& /*parameters*/) {}
    virtual void Btn_Open();
    virtual void Btn_Close();  // closes whichever pop-up is on top

    // For MissionManager, which keeps the list of open pop-ups.
    virtual void Open();
    virtual void Close();

    bool m_ShowFg = false;  // it is framed, and clipped to its rectangle
};

// A pop-up with a banner ad below it.
class PopAd : public PopBase {
public:
    void Open() override;
    void Close() override;
};

// A pop-up with steps of its own. One that a bag item opened uses the item up by closing with all of them done.
class BagPopBase : public PopBase {
public:
    static void Describe(Schema<BagPopBase>& schema);

    // The first parameter, if any, is the bag item.
    void Init(const std::vector<std::string>& parameters) override;
    void Close() override;
    virtual void ChargeDelete();  // decides m_IsDelete

protected:
    std::string m_BagItemName;
    std::vector<Ref<SceneOperation>> m_Operations;
    bool m_IsDelete = false;
};

}  // namespace lantern
