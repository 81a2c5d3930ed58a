#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "shell/ui/window_base.h"

namespace lantern {

class Button;
class Image;
class Sprite;
class Text;

// The prices and the name ids of one mission's hints.
struct TipConsume {
    std::vector<int> m_TipConsumes;
    std::vector<std::string> m_TipNamesID;
};

// An entry in the list of Window_Tips.
class TipItem : public Component {
public:
    static void Describe(Schema<TipItem>& schema);

    // One that is bought, and one that has a price.
    void InitTip(std::shared_ptr<const Sprite> cover, const std::string& nameId);
    void InitTip(std::shared_ptr<const Sprite> cover, const std::string& nameId, int num);
    void RefershName();
    void UnLockTip() { SetPriceShown(false); }

    Ref<Button> m_Button;

private:
    void SetPriceShown(bool shown);

    Ref<Image> m_Image;
    Ref<Image> m_GoldBg;
    Ref<Text> m_ConsumeText;
    Ref<Text> m_NameText;
    std::string m_NameID;
};

// The older hint window, which sells the hints of the open mission from a list. Nothing opens it at present.
class Window_Tips : public WindowBase {
public:
    static constexpr WindowName kName = WindowName::Window_Tips;

    static void Describe(Schema<Window_Tips>& schema);

    void Init(WindowName name) override;
    void Open() override;
    void RefreshLanguage();
    void RefreshGold();
    void EnterMission();
    void OpenTip(int index);
    void UseGoldCallBack(int index);

    void Btn_ItemClick(int index);
    void Btn_CloseTip();
    void Btn_BuyGold();

private:
    const TipConsume& MissionHints() const;
    // The setting that marks a hint as bought, and the name of its picture.
    std::string TipKey(int index) const;
    TipItem& Entry(int index);
    void ShowPicturePanel(bool shown);

    Ref<Image> m_TipPic;
    Ref<Text> m_TitleText;
    Ref<Text> m_TitleText2;
    Ref<Text> m_GoldCountText;
    Ref<Node> m_TipItemContent;
    Ref<Node> m_TipPicContent;
    Ref<Node> m_SelectionPanel;
    Ref<Node> m_TipPanel;
    TemplatePtr m_TipItemTemplate;
    // A row for each mission: anything, the prices and the name ids, the last two joined by ';'. The template may give
    // the rows, as the bundle's own "TipConsume" has the hint shop's form.
    std::vector<std::vector<std::string>> m_Rows;

    std::vector<TipConsume> m_TipConsumeInfo;
    std::vector<Ref<TipItem>> m_TipItemPool;
    int m_NowMission = -1;
};

}  // namespace lantern
