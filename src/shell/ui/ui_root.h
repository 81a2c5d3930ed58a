#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "shell/scene_instance.h"
#include "shell/ui/screen_fit.h"
#include "shell/ui/text_id.h"
#include "shell/ui/window_base.h"

namespace lantern {

class Canvas;
class Guide;
class Image;
class RectClip;
class Text;

// The canvas that everything is drawn on: its layers, the black cover, the captions and the backdrop of pop-ups.
// The layers fill the picture, which is 640 high and from 1136 to 1420 wide; any screen beyond it stays black.
class UIRoot : public SceneInstance<UIRoot> {
public:
    static void Describe(Schema<UIRoot>& schema);

    // Starts the managers and opens the title, once the data is ready.
    void Init();

    // A message that drifts up and fades.
    void ShowFloatingText(TextID textId, bool restart);
    void ShowFloatingText(const std::string& text, bool restart);

    // The caption at the top, by text id: for 3 seconds, or for an item half as long.
    void ShowTop(const std::string& id);
    void ShowTopItem(const std::string& id);
    void HideTop();

    void ShowLoading(bool showLoadIcon = true);
    void ShowTransLoading();
    void CloseLoading(bool fade);
    void ShowBlack(bool rightNow, Action finishCallBack = {});
    void HideBlack(bool rightNow, Action finishCallBack = {});

    void ShowPops(bool maskEnable, Vec2 size);
    void HidePops();
    void Btn_ClosePop();

    void ShowMissionMask(bool shown);

    // Give a node the full-screen size or scale, now and after every resize. A missing node is passed over.
    void KeepFullScreenSize(const Ref<Node>& node);
    void KeepFullScreenScale(const Ref<Node>& node);

    float ScreenAspect() const { return m_Fit.aspect; }
    Vec3 FullScreenScale() const { return m_Fit.fullScreenScale; }
    Vec2 FullScreenSize() const { return m_Fit.fullScreenSize; }

    Canvas& GetCanvas() const { return *m_Canvas; }
    Node& MissionPanel() const { return *m_MissionPanel; }
    Node& PopPanel() const { return *m_PopPanel; }
    Node& WindowPanel(Depth depth) const { return *m_WindowPanels.at(static_cast<std::size_t>(depth)); }

    void Awake() override;
    void OnScreenResized() override { FitScreen(); }

private:
    void FitScreen();
    void ApplyFit();
    void BuildTweens();
    void ShowCaption(const std::string& id, float seconds);
    void ShowCover(float alpha);
    void TakeCover(bool blocksInput);

    Ref<Node> m_Picture;
    Ref<Image> m_LoadingBg;
    Ref<Image> m_LoadingSign;
    Ref<Image> m_FloatingBg;
    Ref<Text> m_FloatingText;
    Ref<Image> m_TopMaskBg;
    Ref<Text> m_TopText;
    Ref<Node> m_MissionPanel;
    Ref<Node> m_PopPanel;
    std::array<Ref<Node>, 3> m_WindowPanels;
    Ref<Image> m_PopCloseMask;
    Ref<Image> m_PopFg;
    Ref<Node> m_PopScaleTrans;
    Ref<Image> m_AllMaskImage;
    Ref<Guide> m_Guide;

    Ref<Canvas> m_Canvas;
    Ref<RectClip> m_PopCutOutMask;
    ScreenFit m_Fit;
    std::vector<Ref<Node>> m_FullSized;
    std::vector<Ref<Node>> m_FullScaled;
    bool m_FloatingWaits = false;  // a message came before Init

    Tween m_LoadingSignTweener;
    Tween m_CloseLoadingTweener;
    Tween m_CloseBlackTweener;
    Tween m_PopScaleTweener;
    Tween m_FloatingTweener;
};

}  // namespace lantern
