#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace lantern {

class Text;

// Something that the device shows over the game, from a template in content/resources/device. It keeps real time, as
// it is no part of the game.
class DeviceDialog : public Component {
public:
    using AnswerHandler = std::function<void(int answer)>;

    static void Describe(Schema<DeviceDialog>& schema);

    // The texts go to the template's slots in order, and a slot that gets none is left out. Null, after a warning, when
    // the content has no such template.
    static DeviceDialog* Open(const std::string& templateName, const std::vector<std::string>& texts = {},
                              AnswerHandler onAnswer = {});

    // Closes it and tells the opener.
    void Answer(int answer);

    // Tells the opener, and stays.
    void Report(int answer);

    // Closes it without a word.
    void Dismiss();

private:
    void Fill(const std::vector<std::string>& texts);
    void SpreadButtons();

    std::vector<Ref<Node>> m_Slots;  // each is or holds a Text
    Ref<Node> m_ButtonRow;
    AnswerHandler m_OnAnswer;
};

// The card that stands in for an ad. It counts down, lighting a lantern each second, and then answers kWatched.
class AdCard : public DeviceDialog {
public:
    static constexpr int kWatched = 1;

    static void Describe(Schema<AdCard>& schema);

    void Awake() override { StartRoutine(CountDown()); }

private:
    Routine CountDown();

    Ref<Text> m_Countdown;
    std::vector<Ref<Node>> m_Lanterns;
};

// Turns its node for as long as something is awaited.
class Spinner : public Component {
public:
    void Update() override;
};

}  // namespace lantern
