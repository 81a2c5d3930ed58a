#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lantern {

// The canvas on which the identity module's pop-ups open, in front of the game.
class AuthenticationRoot : public Component {
public:
    static void Describe(Schema<AuthenticationRoot>& schema);

    // Switches a root's own event system off when the scene has another.
    static void YieldEventSystem(Node* eventSystem);

    void SetBgColorBack() { m_MaskBg->SetColor(kBlack); }
    void SetBgColorHalfBack() { m_MaskBg->SetColor(kBlack.WithAlpha(0.4f)); }
    void SetBgColorClear() { m_MaskBg->SetColor(kClear); }

    // The whole canvas, not just this component.
    void Destroy() { GetNode().Destroy(); }

    void Awake() override;
    void Update() override { YieldEventSystem(m_EventSystem.Get()); }

private:
    Ref<Image> m_MaskBg;
    Ref<Node> m_EventSystem;
};

// A short message that floats up and fades.
class AuthenticationToast : public Component {
public:
    static void Describe(Schema<AuthenticationToast>& schema);
    static void Show(const std::string& msg);

    void Start() override;

private:
    std::string m_Msg;
    Ref<Node> m_FloatingTrans;
    Ref<Image> m_FloatingBg;
    Ref<Text> m_FloatingText;
};

}  // namespace lantern
