#pragma once

#include <vector>

#include "shell/missions/mission_name.h"
#include "shell/missions/panel_base.h"
#include "shell/missions/pop_base.h"

namespace lantern {

class Image;
class Window_Common;

// The steps to initialise on reaching a chapter, in story order.
struct ChapterOperationDatas {
    static void Describe(Schema<ChapterOperationDatas>& schema);

    std::vector<Ref<SceneOperation>> m_ChapterOperationDatas;
};

// How a place to tap looks and answers from some chapter on.
struct ChapterLock {
    static void Describe(Schema<ChapterLock>& schema);

    Ref<Image> m_Trigger;
    bool m_RayCast = false;
    Color m_Color = kWhite.WithAlpha(0);
};

// Those of one chapter.
struct ChapterLocks {
    static void Describe(Schema<ChapterLocks>& schema);

    std::vector<ChapterLock> m_Locks;
};

// The root of a mission's scene.
class MissionBase : public Component {
public:
    static void Describe(Schema<MissionBase>& schema);

    virtual void Init(MissionName name);
    // Applies the chapters below this index that are not applied yet.
    virtual void InitOperation(int chapterIndex);
    virtual void Open();
    virtual void Close();

    void Btn_ClosePanel();
    void Btn_GoToMission(int missionIndex);

    MissionName GetMissionName() const { return m_MissionName; }

    std::vector<ChapterOperationDatas> m_OperationDatas;
    std::vector<ChapterLocks> m_ChapterLocks;
    bool m_CloseDestroy = false;
    std::vector<Ref<PopBase>> m_Pops;
    std::vector<Ref<PanelBase>> m_Panels;

private:
    MissionName m_MissionName = MissionName::Mission1;
    Ref<Window_Common> m_Common;
    int m_ChapterIndex = 0;
};

}  // namespace lantern
