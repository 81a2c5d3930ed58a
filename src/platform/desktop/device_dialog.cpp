/*
 * Turns a template into a dialog over the game and carries the player's answer back to the code
 * that opened it. Open instantiates the template, stores the handler, fills the slots and then
 * spaces the buttons, in that order because an empty slot is switched off and a button that is off
 * takes no place in the row. Later Answer ends the dialog, while Report can pass on several
 * answers from the same one. AdCard needs no player, as its countdown gives the answer.
 */
#include "platform/desktop/device_dialog.h"

#include <cmath>

#include "engine/base/platform_log.h"
#include "engine/base/time.h"
#include "engine/io/resources.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace lantern {
namespace {

constexpr float kButtonGap = 28;
constexpr int kAdSeconds = 3;
constexpr double kSpinDegreesPerSecond = 200;

}  // namespace

void DeviceDialog::Describe(Schema<DeviceDialog>& schema) {
    schema.Field("m_Slots", &DeviceDialog::m_Slots)
        .Field("m_ButtonRow", &DeviceDialog::m_ButtonRow)
        .Method("Answer", &DeviceDialog::Answer)
        .Method("Report", &DeviceDialog::Report);
}

DeviceDialog* DeviceDialog::Open(const std::string& templateName, const std::vector<std::string>& texts,
                                 AnswerHandler onAnswer) {
    const TemplatePtr source = Resources::Load<Template>(templateName);
    Node* root = source ? source->Instantiate() : nullptr;
    DeviceDialog* dialog = root ? root->GetComponent<DeviceDialog>() : nullptr;
    if (!dialog) {
        PlatformLog::Warning("The device has no dialog " + templateName);
        return nullptr;
    }
    root->KeepAcrossSceneLoads();
    dialog->m_OnAnswer = std::move(onAnswer);
    dialog->Fill(texts);
    dialog->SpreadButtons();
    RebuildLayout(*root);
    return dialog;
}

// The handler is moved out before it runs, so a second Answer finds none and the opener hears of
// the end once.
void DeviceDialog::Answer(int answer) {
    Dismiss();
    if (const AnswerHandler handler = std::exchange(m_OnAnswer, nullptr)) handler(answer);
}

void DeviceDialog::Report(int answer) {
    if (m_OnAnswer) m_OnAnswer(answer);
}

// Leaves m_OnAnswer uncalled, so an opener that dismisses its own dialog gets no answer from it.
void DeviceDialog::Dismiss() {
    GetNode().SetActive(false);
    GetNode().Destroy();
}

// An empty text counts as a missing one and hides its slot, and texts beyond the last slot are
// ignored.
void DeviceDialog::Fill(const std::vector<std::string>& texts) {
    for (std::size_t index = 0; index < m_Slots.size(); ++index) {
        const std::string text = index < texts.size() ? texts[index] : "";
        for (Text* label : m_Slots[index]->GetComponentsInChildren<Text>()) label->SetText(text);
        m_Slots[index]->SetActive(!text.empty());
    }
}

void DeviceDialog::SpreadButtons() {
    if (!m_ButtonRow) return;
    std::vector<Node*> buttons = m_ButtonRow->Children();
    std::erase_if(buttons, [](const Node* button) { return !button->IsActiveSelf(); });
    // Centres the row on 0, counting in places: three buttons start at -1 and two at -0.5. With a
    // width of 100 the step is 128, so three stand at -128, 0 and 128.
    float place = (1 - static_cast<float>(buttons.size())) / 2;
    for (Node* button : buttons) button->SetAnchoredPosition({place++ * (button->Size().x + kButtonGap), 0});
}

void AdCard::Describe(Schema<AdCard>& schema) {
    schema.Extends<DeviceDialog>().Field("m_Countdown", &AdCard::m_Countdown).Field("m_Lanterns", &AdCard::m_Lanterns);
}

Routine AdCard::CountDown() {
    // Shows 3, 2 and 1 for a second each, so the answer comes after three seconds. A card with
    // fewer lanterns still counts to the end.
    for (int second = 0; second < kAdSeconds; ++second) {
        m_Countdown->SetText(std::to_string(kAdSeconds - second));
        if (second < std::ssize(m_Lanterns)) m_Lanterns[second]->SetActive(true);
        co_await RealSeconds(1);
    }
    Answer(kWatched);
}

void Spinner::Update() {
    // The remainder is taken while the angle is still a double, as a float would turn coarse after
    // a long run. At 2 seconds, 400 degrees become 40, and the node is set to -40.
    GetNode().SetRotation(static_cast<float>(-std::fmod(Time::SinceStartup() * kSpinDegreesPerSecond, 360)));
}

}  // namespace lantern
