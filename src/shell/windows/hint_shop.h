#pragma once

#include <optional>
#include <vector>

#include "shell/saves/records.h"
#include "shell/ui/window_base.h"

namespace lantern {

class Image;
class Text;

// Sells the hint for the step at which the player is stuck, and pages through those bought. Until the first purchase it
// shows its child "FirstBuyPanel", and from then on "TipsPanel".
class Window_AlreadyBuyTip : public CoveringWindow {
public:
    static constexpr WindowName kName = WindowName::Window_AlreadyBuyTip;

    static void Describe(Schema<Window_AlreadyBuyTip>& schema);

    void Awake() override;
    void Init(WindowName name) override;
    void Open() override;
    void Close() override;

    void OnBtnPreTouch();
    void OnBtnNextTouch();  // on the last hint, it buys another
    void Btn_GoStore();
    void Btn_FirstPanelClose() { Close(); }
    void Btn_FirstPanelBuyTip();

    void SaveTipData();
    bool isShowLast(int index) const { return index == static_cast<int>(imageStrList.size()) - 1; }

private:
    TipsInfo* NextOffer();
    bool Buy(TipsInfo& hint);
    void RefuseForGold();

    void ShowTyep();
    void EnterFisrtTip();
    void EnterTip();
    void ShowImage(int index);
    void RefreshGold();

    Ref<Image> m_TipImage;
    Ref<Node> m_TipImageConent;
    Ref<Image> m_BtnPreImage;  // these two and the mark are shown and hidden with their nodes
    Ref<Image> m_BtnNextImage;
    Ref<Image> m_buyNextImage;
    Ref<Text> m_PicName;
    Ref<Image> m_MaskImage;
    Ref<Text> m_NextTipGold;
    Ref<Text> m_TotalGoldText;
    Ref<Text> firstCcontentText;
    Ref<Text> m_firstBuyBtnText;

    Ref<Node> tipPanel;
    Ref<Node> firstBuyPanel;
    std::optional<TipData> info;
    std::vector<int> imageStrList;  // the ids of the bought hints
    int nowIndex = 0;               // of the one on show
};

}  // namespace lantern
