/*
 * Sells the hints of the current mission for gold and shows the picture of a bought one. Init
 * reads prices and name ids into one record per mission, and Open brings the list up to date with
 * the mission being played. A click on an entry either opens its picture at once or asks for a
 * confirmation, whose callback saves the purchase and then opens the picture. Entries are pooled
 * by index and used again for later missions, so the window's mission number decides which hint an
 * entry stands for.
 */
#include "shell/windows/mission_tips.h"

#include <fmt/core.h>

#include "core/helpers/text.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "shell/game_assets.h"
#include "shell/missions/mission_manager.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/extension.h"
#include "shell/ui/sound_manager.h"
#include "shell/ui/window_manager.h"
#include "shell/windows/confirmation.h"
#include "shell/windows/hint_picture.h"
#include "shell/windows/store.h"

namespace lantern {

void TipItem::Describe(Schema<TipItem>& schema) {
    schema.Field("m_Image", &TipItem::m_Image)
        .Field("m_GoldBg", &TipItem::m_GoldBg)
        .Field("m_ConsumeText", &TipItem::m_ConsumeText)
        .Field("m_NameText", &TipItem::m_NameText)
        .Field("m_Button", &TipItem::m_Button);
}

void TipItem::InitTip(std::shared_ptr<const Sprite> cover, const std::string& nameId) {
    m_Image->SetSprite(std::move(cover));
    m_NameID = nameId;
    RefershName();
    SetPriceShown(false);
    GetNode().SetActive(true);
}

// The short form hides the price, so SetPriceShown(true) has to come after it.
void TipItem::InitTip(std::shared_ptr<const Sprite> cover, const std::string& nameId, int num) {
    InitTip(std::move(cover), nameId);
    m_ConsumeText->SetText(std::to_string(num));
    SetPriceShown(true);
}

void TipItem::RefershName() {
    Extension::SetText(*m_NameText, m_NameID);
}

void TipItem::SetPriceShown(bool shown) {
    m_GoldBg->GetNode().SetActive(shown);
    m_ConsumeText->GetNode().SetActive(shown);
}

void Window_Tips::Describe(Schema<Window_Tips>& schema) {
    schema.Extends<WindowBase>()
        .Field("m_TipPic", &Window_Tips::m_TipPic)
        .Field("m_TitleText", &Window_Tips::m_TitleText)
        .Field("m_TitleText2", &Window_Tips::m_TitleText2)
        .Field("m_GoldCountText", &Window_Tips::m_GoldCountText)
        .Field("m_TipItemContent", &Window_Tips::m_TipItemContent)
        .Field("m_TipPicContent", &Window_Tips::m_TipPicContent)
        .Field("m_SelectionPanel", &Window_Tips::m_SelectionPanel)
        .Field("m_TipPanel", &Window_Tips::m_TipPanel)
        .Field("m_TipItemTemplate", &Window_Tips::m_TipItemTemplate)
        .Field("m_Rows", &Window_Tips::m_Rows)
        .Method("Btn_ItemClick", &Window_Tips::Btn_ItemClick)
        .Method("Btn_CloseTip", &Window_Tips::Btn_CloseTip)
        .Method("Btn_BuyGold", &Window_Tips::Btn_BuyGold);
}

void Window_Tips::Init(WindowName name) {
    WindowBase::Init(name);
    GameDatas table = GameDatas::Load("TipConsume");
    for (const auto& texts : m_Rows) table.Infos.push_back({texts});
    // A row's place in the list is the number of its mission. A row of "x", "2;3" and "101;102"
    // gives hint 0 the price 2 and the name id 101.
    for (const GameData& row : table.Infos) {
        TipConsume& hints = m_TipConsumeInfo.emplace_back();
        for (const std::string& price : row.List(1)) hints.m_TipConsumes.push_back(EngineExtensions::ToInt(price));
        hints.m_TipNamesID = row.List(2);
        // The prices set the number of hints: missing names become empty and extra ones are
        // dropped, so one index fits both lists.
        hints.m_TipNamesID.resize(hints.m_TipConsumes.size());
    }
    // A mission without a row gets an empty list, where the lookup in MissionHints would otherwise
    // throw.
    m_TipConsumeInfo.resize(kMissionCount);
}

void Window_Tips::Open() {
    WindowBase::Open();
    RefreshLanguage();
    EnterMission();
    RefreshGold();
    ShowPicturePanel(false);
}

void Window_Tips::RefreshLanguage() {
    Extension::SetText(*m_TitleText, TextID::TipTitle);
    m_TitleText2->SetText(m_TitleText->GetText());
    for (const auto& entry : m_TipItemPool) entry->RefershName();
}

void Window_Tips::RefreshGold() {
    m_GoldCountText->SetText(std::to_string(GameDataManager::Gold()));
}

// Needs a mission to have been entered: at the initial -1 the cast gives a huge index and at()
// throws.
const TipConsume& Window_Tips::MissionHints() const {
    return m_TipConsumeInfo.at(static_cast<std::size_t>(m_NowMission));
}

// Mission 3 and index 0 give "Level3Tip0". Purchases are saved under this name, so a changed
// format would lose them.
std::string Window_Tips::TipKey(int index) const {
    return fmt::format("Level{}Tip{}", m_NowMission, index);
}

// Grows the pool by one when index is just past its end, so new entries must be asked for in
// order; a larger index throws in at().
TipItem& Window_Tips::Entry(int index) {
    if (index == std::ssize(m_TipItemPool)) {
        const Ref<Node> node = m_TipItemTemplate ? m_TipItemTemplate->Instantiate(m_TipItemContent.Get()) : nullptr;
        const Ref<TipItem> entry = node->GetComponent<TipItem>();
        // Only the index is bound, as the mission is looked up at the click; the entry can thus
        // serve another mission without a new listener.
        entry->m_Button->OnClick().AddListener(*this, [this, index] { Btn_ItemClick(index); });
        m_TipItemPool.push_back(entry);
    }
    return *m_TipItemPool.at(static_cast<std::size_t>(index));
}

void Window_Tips::EnterMission() {
    const MissionBase* mission = MissionManager::Instance().MissionNow();
    if (!mission || static_cast<int>(mission->GetMissionName()) == m_NowMission) return;
    m_NowMission = static_cast<int>(mission->GetMissionName());
    m_TipItemContent->SetAnchoredPosition(Vec2(0));

    // The pool may hold more entries than this mission has hints; InitTip turns on just those it
    // fills.
    for (const auto& entry : m_TipItemPool) entry->GetNode().SetActive(false);
    const TipConsume& hints = MissionHints();
    for (std::size_t row = 0; row < hints.m_TipConsumes.size(); ++row) {
        const int index = static_cast<int>(row);
        TipItem& entry = Entry(index);
        entry.InitTip(LoadSprite(fmt::format("Level{}Cover{}", m_NowMission, index)), hints.m_TipNamesID[row],
                      hints.m_TipConsumes[row]);
        if (GameDataManager::GetSetttingData(TipKey(index), false)) entry.UnLockTip();
    }
}

void Window_Tips::Btn_ItemClick(int index) {
    SoundManager::Instance().PlayButtonEffect();
    if (GameDataManager::GetSetttingData(TipKey(index), false)) return OpenTip(index);
    const int price = MissionHints().m_TipConsumes.at(static_cast<std::size_t>(index));
    Window_CW::Show().ShowUseGoldConfirm(price, Guarded(*this, [this, index] { UseGoldCallBack(index); }));
}

void Window_Tips::UseGoldCallBack(int index) {
    GameDataManager::SaveSetting(TipKey(index), "1");
    OpenTip(index);
    Entry(index).UnLockTip();
}

void Window_Tips::OpenTip(int index) {
    ShowHintPicture(*m_TipPic, *m_TipPicContent, TipKey(index));
    ShowPicturePanel(true);
}

void Window_Tips::ShowPicturePanel(bool shown) {
    m_TipPanel->SetActive(shown);
    m_SelectionPanel->SetActive(!shown);
}

void Window_Tips::Btn_CloseTip() {
    SoundManager::Instance().PlayButtonEffect();
    ShowPicturePanel(false);
}

void Window_Tips::Btn_BuyGold() {
    WindowManager::Instance().OpenWindow<Window_Store>();
    Close();
}

}  // namespace lantern
