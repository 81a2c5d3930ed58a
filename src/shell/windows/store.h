#pragma once

#include "shell/ui/window_base.h"

namespace lantern {

class Text;

// The button of one product, with the texts "TitleText" and "BtnBuy/MoneyText" below it. One that also has a "TimeText"
// is the promotion, which lasts for four hours from installing.
class StoreItem : public Component {
public:
    static void Describe(Schema<StoreItem>& schema);

    void LanguageTitle();
    void RefreshPrice();
    void BuyProduct();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Deliver(int boughtId);

    int productId = 0;
    Ref<Text> mTitle;
    Ref<Text> mPrice;
    Ref<Text> mTimeText;
    std::int64_t m_TimeLeft = 0;  // of the promotion, at m_WokeAt
    double m_WokeAt = 0;
};

// Where gold is bought, or earned by an ad or a rating.
class Window_Store : public CoveringWindow {
public:
    static constexpr WindowName kName = WindowName::Window_Store;

    static void Describe(Schema<Window_Store>& schema);

    void Init(WindowName name) override;
    void Open() override;
    void UniversalType();  // fills the window, and shows the rows that a new player sees
    void RefreshTotalGold();
    void HideAppraise() { m_AppraiseGo->SetActive(false); }

    void Btn_FreeGold();
    void Btn_Appraise();

private:
    void ShowRows(bool ratingTime);

    Ref<Text> m_TitleText;
    Ref<Text> m_GoldCount;
    Ref<Text> m_BtnAppraiseText;
    Ref<Text> m_BtnFreeGoldText;
    Ref<Node> m_MaskTrans;
    Ref<Node> m_AppraiseGo;
    Ref<Node> m_FreeGold;
};

}  // namespace lantern
