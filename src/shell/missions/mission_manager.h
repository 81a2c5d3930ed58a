#pragma once

#include <map>
#include <string>
#include <vector>

#include "shell/missions/mission_base.h"
#include "shell/ui/template_cache.h"

namespace lantern {

// Makes the missions, and keeps the open one with its panels and pop-ups.
class MissionManager : public Component {
public:
    static MissionManager& Instance();

    void Init();

    MissionBase* MissionNow() const { return m_MissionNow.Get(); }
    void OpenMission(MissionName name);
    void CloseMissionNow();
    // Destroys every mission and pop-up that was made, so that the next start builds them afresh.
    void ClearAll();

    void OpenPanel(PanelBase& panel);
    void ClosePanel();
    void CloseAllPanel();

    void OpenPop(PopBase& pop);
    void OpenBagPop(const std::string& bagPopName);
    void ClosePop();
    void CloseAllPop();
    void DestroyBagPop(const std::string& name);

    void LateUpdate() override;

private:
    void BringToTop(PopBase& pop);
    void RefreshBackdrop();
    void SettleStory(MissionName opening);

    Ref<Node> m_MissionPanel;
    Ref<Node> m_PopPanel;
    Ref<MissionBase> m_MissionNow;
    std::map<MissionName, Ref<MissionBase>> m_MissionDic;
    TemplateCache m_MissionPrefabDic;
    TemplateCache m_BagPopTemplates;
    std::vector<Ref<PopBase>> m_PopDic;  // scene pop-ups that have moved to the pop-up layer
    std::map<std::string, Ref<BagPopBase>> m_BagPopDic;
    std::vector<Ref<PopBase>> m_OpenedPops;
    std::vector<Ref<PanelBase>> m_PanelCloseStacks;

    // From closing a mission until one opens, dialogue and tutorial wait out of sight.
    bool m_BetweenMissions = false;
    Ref<MissionBase> m_MissionLeft;
};

}  // namespace lantern
