#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "identity/popups/identity_pop.h"

namespace lantern {

// Stops a minor outside the allowed time. Its one button ends the game.
class Pop_NonageTip : public SinglePop<Pop_NonageTip> {
public:
    static void Describe(Schema<Pop_NonageTip>& schema);

    // `closeAction` runs when the player may play, or else as the tip closes. A player with no valid identity number
    // counts as a minor.
    static void IfNeedOpen(Node& content, Action closeAction);
    static void IsNotNonageTimeOpen(Node& content, Action closeAction);
    static void Open(Node& content, Action closeAction);

    // 0 for a number that is not valid.
    static int CalculateAge(const std::string& idNumber);

    void OnEnable() override;

private:
    Ref<Button> m_BtnKnow;
};

// Repeats the minors' check whenever the game returns to the foreground.
class NonageChecker : public Component {
public:
    static NonageChecker* Instance();

    void Awake() override;
    void OnApplicationPause(bool paused) override;
};

// Tells of the game's age rating.
class Pop_AgeTip : public IdentityPop {
public:
    static void Describe(Schema<Pop_AgeTip>& schema);

    // With no text it keeps the template's.
    static void Open(Node& content, const std::string& text);

    // Destroys the root as well.
    void Closed();

    void OnEnable() override;

private:
    Ref<Button> m_BtnKnow;
    Ref<Text> m_Text;
};

// Two buttons that both open the notice about minors.
class NonageRequest : public ControlListener {
public:
    static void Describe(Schema<NonageRequest>& schema);

    void OnEnable() override;

private:
    std::string m_Url1;
    Ref<Button> m_Button1;
    Ref<Button> m_Button2;
};

}  // namespace lantern
