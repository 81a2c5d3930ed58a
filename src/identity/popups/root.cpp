#include "identity/popups/root.h"

#include "engine/scene/schema.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_tweens.h"
#include "identity/authentication_flow.h"
#include "identity/popups/identity_pop.h"

namespace lantern {
namespace {

constexpr float kToastMargin = 50;
constexpr float kToastRise = 200;
constexpr float kToastSeconds = 3;
constexpr float kToastFadeSeconds = 2;

}  // namespace

void AuthenticationRoot::Describe(Schema<AuthenticationRoot>& schema) {
    schema.Field("maskBg", &AuthenticationRoot::m_MaskBg).Field("_eventSystem", &AuthenticationRoot::m_EventSystem);
}

void AuthenticationRoot::YieldEventSystem(Node* eventSystem) {
    if (eventSystem && EventSystem::All().size() > 1) eventSystem->SetActive(false);
}

void AuthenticationRoot::Awake() {
    auto* scaler = GetComponent<CanvasScaler>();
    if (!scaler) return;
    const bool isLandscape = Screen::PixelSize().y < Screen::PixelSize().x;
    const Vec2 reference = Screen::kReferenceSize;
    scaler->SetReferenceResolution(isLandscape ? reference : Vec2(reference.y, reference.x));
    scaler->SetMatchWidthOrHeight(isLandscape ? 1.0f : 0.0f);
}

void AuthenticationToast::Describe(Schema<AuthenticationToast>& schema) {
    schema.Field("m_FloatingTrans", &AuthenticationToast::m_FloatingTrans)
        .Field("m_FloatingBg", &AuthenticationToast::m_FloatingBg)
        .Field("m_FloatingText", &AuthenticationToast::m_FloatingText);
}

void AuthenticationToast::Show(const std::string& msg) {
    auto& toast =
        CreateFromResource<AuthenticationToast>("Prefab/FloatingToast", &Authentication_Flow::RootTransform());
    toast.m_Msg = msg;
}

void AuthenticationToast::Start() {
    m_FloatingText->SetText(m_Msg);
    m_FloatingTrans->SetSize(Vec2(m_FloatingText->PreferredWidth(), m_FloatingText->PreferredHeight()) + kToastMargin);

    constexpr float kFadeFrom = kToastSeconds - kToastFadeSeconds;
    Tween::Sequence(*this)
        .Insert(0, TweenLocalY(*m_FloatingTrans, kToastRise, kToastSeconds))
        .Insert(kFadeFrom, TweenAlpha(*m_FloatingBg, 0, kToastFadeSeconds))
        .Insert(kFadeFrom, TweenAlpha(*m_FloatingText, 0, kToastFadeSeconds))
        .OnComplete(*this, [this] { GetNode().Destroy(); });
}

}  // namespace lantern
