/*
 * Runs the common life of a mission's scene: it is initialised once, brought up to the saved
 * chapter, shown and hidden. MissionManager calls Init after making the scene and Open on each
 * visit. Open reads the chapter from the progress data, so that data has to be loaded first, and
 * InitOperation applies what has been reached since the last visit. The button methods hand their
 * work to MissionManager and GameManager.
 */
#include "shell/missions/mission_base.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "shell/game_manager.h"
#include "shell/missions/mission_manager.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/sound_manager.h"
#include "shell/ui/ui_root.h"
#include "shell/windows/bar.h"

namespace lantern {

void ChapterOperationDatas::Describe(Schema<ChapterOperationDatas>& schema) {
    schema.Field("m_ChapterOperationDatas", &ChapterOperationDatas::m_ChapterOperationDatas);
}

void ChapterLock::Describe(Schema<ChapterLock>& schema) {
    schema.Field("m_Trigger", &ChapterLock::m_Trigger)
        .Field("m_RayCast", &ChapterLock::m_RayCast)
        .Field("m_Color", &ChapterLock::m_Color);
}

void ChapterLocks::Describe(Schema<ChapterLocks>& schema) {
    schema.Field("m_Locks", &ChapterLocks::m_Locks);
}

void MissionBase::Describe(Schema<MissionBase>& schema) {
    schema.Field("m_OperationDatas", &MissionBase::m_OperationDatas)
        .Field("m_ChapterLocks", &MissionBase::m_ChapterLocks)
        .Field("m_CloseDestroy", &MissionBase::m_CloseDestroy)
        .Field("m_Pops", &MissionBase::m_Pops)
        .Field("m_Panels", &MissionBase::m_Panels)
        .Method("Btn_ClosePanel", &MissionBase::Btn_ClosePanel)
        .Method("Btn_GoToMission", &MissionBase::Btn_GoToMission);
}

// The pop-ups get an empty parameter list, so a BagPopBase placed in the scene has no bag item
// name and uses nothing up when it closes.
void MissionBase::Init(MissionName name) {
    m_MissionName = name;
    m_Common = Bar();
    for (const auto& pop : m_Pops) pop->Init({});
    for (const auto& panel : m_Panels) panel->Init();
}

// With nothing applied yet, a chapterIndex of 3 applies entries 0, 1 and 2; a later call with 4
// applies entry 3 alone.
void MissionBase::InitOperation(int chapterIndex) {
    // A saved chapter may lie beyond the last entry, so the end is clamped to the list.
    const int end = std::min(chapterIndex, static_cast<int>(m_OperationDatas.size()));
    for (int index = std::max(m_ChapterIndex, 0); index < end; ++index) {
        const auto chapter = static_cast<std::size_t>(index);
        // The list of locks may be shorter than that of the operations.
        if (chapter < m_ChapterLocks.size()) {
            for (const ChapterLock& lock : m_ChapterLocks[chapter].m_Locks) {
                lock.m_Trigger->SetRaycastTarget(lock.m_RayCast);
                lock.m_Trigger->SetColor(lock.m_Color);
            }
        }
        // Operations come after the locks of their chapter, so where both touch the same image the
        // operation has the last word.
        for (const auto& operation : m_OperationDatas[chapter].m_ChapterOperationDatas) operation->Init();
    }
    m_ChapterIndex = chapterIndex;
}

void MissionBase::Open() {
    // A fresh save has no "Chapter" and counts as 1, which applies entry 0.
    const int chapter = GameDataManager::GetMissionData("Chapter", 1);
    if (chapter != m_ChapterIndex) InitOperation(chapter);
    GetNode().SetAsLastSibling();
    GetNode().SetActive(true);
    if (m_Common) m_Common->RefreshName(*this);
    UIRoot::Instance().CloseLoading(true);
}

void MissionBase::Close() {
    GetNode().SetActive(false);
    // Panels and pop-ups are tracked by the manager, not by the mission, so they have to be closed
    // through it or they would stay listed as open.
    MissionManager::Instance().CloseAllPanel();
    MissionManager::Instance().CloseAllPop();
}

void MissionBase::Btn_ClosePanel() {
    SoundManager::Instance().PlayButtonEffect();
    MissionManager::Instance().ClosePanel();
}

void MissionBase::Btn_GoToMission(int missionIndex) {
    GameManager::Instance().GoTo(missionIndex, true);
}

}  // namespace lantern
