#pragma once

#include <array>
#include <memory>

#include "shell/ui/window_base.h"
#include "shell/windows/menu_buttons.h"

namespace lantern {

class Image;
class Sprite;
class Text;

// The title, which the very first launch passes straight through. A template may leave out the mission panel, its two
// locks, the background and the backdrop.
class Window_Start : public WindowBase {
public:
    static constexpr WindowName kName = WindowName::Window_Start;

    static void Describe(Schema<Window_Start>& schema);

    void Init(WindowName name) override;
    void Open() override;
    void Start() override;

    void RefreshLanguage();
    void RefreshTiTle();
    void RefreshMission(int missionIndex);

    // The main button: continues the game or, after the ending, offers a new one.
    void Btn_OpenMissionPanel();
    void Btn_DeleteInfos();  // begins that new game
    void CloseDelete();

    void Btn_CloseMissionPanel();
    void Btn_MissionNext(int direction);
    void Btn_MissionClick();
    void Btn_DeleteMissionInfo();
    void DeleteSave();  // only the selected mission's older files

    void Btn_Store() { MenuButtons::Store(); }
    void Btn_Like() { MenuButtons::Like(); }
    void Btn_MoreGame() { MenuButtons::MoreGame(); }
    void Btn_SettingClick();
    void Btn_Privacy();

    // For developers.
    void Btn_AddGold();
    void Btn_OpenConsolo();
    void TTTT();  // as if the ending had played

private:
    Ref<Image> m_MissionLock;
    Ref<Image> m_MissionLock1;
    Ref<Node> m_BgTrans;
    Ref<Node> m_MaskTrans;
    Ref<Node> m_MissionSelectPanel;
    int m_SelectIndex = 0;
    int m_NowLanguage = 0;
    Ref<Node> PanelGameOver;
    Ref<Text> DeleteText;
    Ref<Text> YesText;
    Ref<Text> NoText;
    Ref<Image> m_StartTiTle;
    std::array<std::shared_ptr<const Sprite>, 2> StartTiTle;  // the Chinese title, and the other
    bool isMove = false;
    int count = 10;  // taps left until the developer's gold
};

}  // namespace lantern
