/*
 * Opens and closes missions, and keeps a stack of open panels and a list of open pop-ups for the
 * current one. Missions and bag pop-ups are made on first use and then reused from maps by name.
 * Scene pop-ups move to a shared layer when first opened and are tracked there, so they can be
 * destroyed along with their mission. Init has to run before anything opens, since it fetches the
 * parent nodes. While no mission is open, LateUpdate holds back dialogue and tutorial until
 * OpenMission settles whether they resume.
 */
#include "shell/missions/mission_manager.h"

#include <algorithm>

#include "core/boot_object.h"
#include "shell/ui/guide.h"
#include "shell/ui/ui_root.h"
#include "shell/ui/window_manager.h"
#include "shell/windows/chat.h"

namespace lantern {

namespace {

template <class T>
Ref<T> TakeLast(std::vector<Ref<T>>& list) {
    // Null can mean an empty list or an entry that has become null, so callers test the result.
    if (list.empty()) return nullptr;
    Ref<T> last = list.back();
    list.pop_back();
    return last;
}

void DestroyNodeOf(const Ref<Component>& component) {
    if (component) component->GetNode().Destroy();
}

// Without the flag the change happens at once. With it, the change waits for ShowBlack's callback,
// and HideBlack follows only after it.
void ChangePanel(PanelBase& panel, const Action& change) {
    if (!panel.m_IsDrakOpenClose[0]) return change();
    UIRoot::Instance().ShowBlack(false, [change = Guarded(panel, change)]() mutable {
        change();
        UIRoot::Instance().HideBlack(false);
    });
}

}  // namespace

MissionManager& MissionManager::Instance() {
    return BootObject::Hosted<MissionManager>();
}

void MissionManager::Init() {
    m_MissionPanel = UIRoot::Instance().MissionPanel();
    m_PopPanel = UIRoot::Instance().PopPanel();
}

// Going straight from one mission to another skips SettleStory, and the flag that CloseMissionNow
// raises is lowered again at once, so LateUpdate does not interrupt the dialogue.
void MissionManager::OpenMission(MissionName name) {
    UIRoot& root = UIRoot::Instance();
    root.ShowLoading();
    if (m_BetweenMissions) SettleStory(name);
    CloseMissionNow();
    m_BetweenMissions = false;

    // Taken after CloseMissionNow, which may erase this very entry when a mission is reopened. If
    // making the mission fails, the entry stays null and the next attempt tries again.
    Ref<MissionBase>& mission = m_MissionDic[name];
    if (!mission) {
        mission = m_MissionPrefabDic.Make<MissionBase>(EnumName(name), m_MissionPanel.Get());
        if (!mission) return root.CloseLoading(false);
        mission->Init(name);
    }
    m_MissionNow = mission;
    // On success it is MissionBase::Open that closes the loading screen.
    m_MissionNow->Open();
    root.ShowMissionMask(true);
}

void MissionManager::CloseMissionNow() {
    const Ref<MissionBase> mission = m_MissionNow;
    if (!mission) return;
    mission->Close();
    m_MissionNow = nullptr;
    m_BetweenMissions = true;
    m_MissionLeft = mission;
    // Other missions stay in the map, inactive, and are shown again as they were left.
    if (!mission->m_CloseDestroy) return;

    m_MissionDic.erase(mission->GetMissionName());
    DestroyNodeOf(mission);
    // Pop-ups that were opened now hang under the pop-up layer, no longer under the mission's
    // node, so they have to be destroyed separately. Those that never moved are not in m_PopDic
    // and are skipped.
    for (const auto& pop : mission->m_Pops) {
        if (std::erase(m_PopDic, pop) > 0) DestroyNodeOf(pop);
    }
}

// Every frame, as a tween or a delay of the closed mission may still start something.
void MissionManager::LateUpdate() {
    if (!m_BetweenMissions) return;
    if (WindowManager::Instance().IsAnyOpen<Window_Chat>()) Chat()->Close();
    Guide::Instance().Suspend();
}

// What was under way goes on only in the very scene that it belongs to.
void MissionManager::SettleStory(MissionName opening) {
    // Leaving Mission2 and reopening it resumes; opening Mission3 instead abandons. A mission
    // destroyed on closing is gone from the map, so reopening it also counts as a new scene.
    const bool returning = m_MissionLeft && m_MissionLeft == m_MissionDic[opening];
    if (const auto chat = WindowManager::Instance().FindWindow<Window_Chat>())
        returning ? chat->Resume() : chat->Abandon();
    returning ? Guide::Instance().Resume() : Guide::Instance().Abandon();
}

// Each list is emptied before its nodes are destroyed, so a later open finds no entry and makes a
// new object.
void MissionManager::ClearAll() {
    for (const auto& [name, pop] : std::exchange(m_BagPopDic, {})) DestroyNodeOf(pop);
    for (const auto& [name, mission] : std::exchange(m_MissionDic, {})) DestroyNodeOf(mission);
    for (const auto& pop : std::exchange(m_PopDic, {})) DestroyNodeOf(pop);
}

void MissionManager::OpenPanel(PanelBase& panel) {
    // The panel is listed at once, even if it appears only when the screen is black.
    m_PanelCloseStacks.emplace_back(panel);
    ChangePanel(panel, [&panel] { panel.Open(); });
}

void MissionManager::ClosePanel() {
    if (const auto panel = TakeLast(m_PanelCloseStacks)) ChangePanel(*panel, [panel] { panel->Close(); });
}

// Closes from the top down and without the black transition.
void MissionManager::CloseAllPanel() {
    while (!m_PanelCloseStacks.empty()) {
        if (const auto panel = TakeLast(m_PanelCloseStacks)) panel->Close();
    }
}

void MissionManager::OpenPop(PopBase& pop) {
    // True only for the first opening, so a pop-up enters m_PopDic once.
    if (pop.GetNode().Parent() != m_PopPanel.Get()) {
        m_PopDic.emplace_back(pop);
        pop.GetNode().SetParent(m_PopPanel.Get());
    }
    BringToTop(pop);
}

void MissionManager::OpenBagPop(const std::string& bagPopName) {
    Ref<BagPopBase>& pop = m_BagPopDic[bagPopName];
    if (!pop) {
        pop = m_BagPopTemplates.Make<BagPopBase>(bagPopName, nullptr);
        if (!pop) return;
        // The item's name is passed on so that the pop-up can report to the bag when it closes.
        pop->Init({bagPopName});
        pop->GetNode().SetParent(m_PopPanel.Get());
    }
    BringToTop(*pop);
}

void MissionManager::BringToTop(PopBase& pop) {
    // Removing it first keeps an open pop-up from being listed twice: with A and B open, opening A
    // again gives B, A.
    std::erase(m_OpenedPops, &pop);
    m_OpenedPops.emplace_back(pop);
    RefreshBackdrop();
    pop.Open();
}

// One framed pop-up anywhere in the list turns the frame on, but the size is that of the topmost.
// Null entries go first, because the lines below follow the references.
void MissionManager::RefreshBackdrop() {
    std::erase_if(m_OpenedPops, [](const Ref<PopBase>& pop) { return !pop; });
    if (m_OpenedPops.empty()) return UIRoot::Instance().HidePops();
    const bool framed = std::ranges::any_of(m_OpenedPops, [](const Ref<PopBase>& pop) { return pop->m_ShowFg; });
    UIRoot::Instance().ShowPops(framed, m_OpenedPops.back()->GetNode().Size());
}

void MissionManager::ClosePop() {
    if (m_OpenedPops.empty()) return;
    // It leaves the list before Close runs, as closing a bag pop-up may destroy it.
    if (const auto pop = TakeLast(m_OpenedPops)) pop->Close();
    RefreshBackdrop();
}

void MissionManager::CloseAllPop() {
    // The loop runs over a list of its own, so whatever Close changes in m_OpenedPops cannot
    // disturb it.
    for (const auto& pop : std::exchange(m_OpenedPops, {})) {
        if (pop) pop->Close();
    }
    RefreshBackdrop();
}

void MissionManager::DestroyBagPop(const std::string& name) {
    if (const auto entry = m_BagPopDic.extract(name)) DestroyNodeOf(entry.mapped());
}

}  // namespace lantern
