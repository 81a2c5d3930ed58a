/*
 * Edits one line of text from focus, key, text and composition events, and shows it through a
 * Text. Typing, deleting and SetText all go through Replace, which applies the limit, moves the
 * caret and tells the listeners. Positions count characters while the string is cut in bytes, so
 * they are converted first. The handlers only change state; Show passes it on when the field is
 * enabled and in each LateUpdate.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/characters.h"
#include "engine/ui/text.h"

namespace lantern {
namespace {

constexpr double kBlinkSeconds = 1;

// Without the cast, the bytes of characters beyond ASCII would be negative where char is signed,
// and would count as control bytes.
bool IsControl(char byte) {
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f';
}

}  // namespace

void InputField::Describe(Schema<InputField>& schema) {
    schema.Field("text", &InputField::m_Text)
        .Field("textComponent", &InputField::m_TextComponent)
        .Field("placeholder", &InputField::m_Placeholder)
        .Field("characterLimit", &InputField::m_CharacterLimit)
        .Field("onValueChanged", &InputField::m_OnValueChanged)
        .Field("onEndEdit", &InputField::m_OnEndEdit)
        .Method("SetText", &InputField::SetText);
}

void InputField::SetText(const std::string& text) {
    Replace(0, CountCharacters(m_Text), text);
}

void InputField::SetTextComponent(Ref<Text> text) {
    m_TextComponent = std::move(text);
}

void InputField::OnEnable() {
    Show();
}

void InputField::LateUpdate() {
    Show();
    if (m_Focused) Input::SetTypingArea(GetNode().WorldBounds());
}

void InputField::OnDisable() {
    EndEditing();
}

void InputField::OnPointerDown(const PointerEvent& pointer) {
    // The shown text includes the composition, so a position in it would not fit m_Text until the
    // composition is over.
    if (m_TextComponent && m_Composition.empty()) MoveCaret(m_TextComponent->CaretNearest(pointer.position));
}

void InputField::OnFocus() {
    m_Focused = true;
    MoveCaret(CountCharacters(m_Text));
}

void InputField::OnKey(Key key) {
    if (!m_Composition.empty()) return;  // the keys are the input method's
    switch (key) {
        // At the start both ends are 0, so nothing is removed and no listener is called.
        case Key::Backspace: return Replace(std::max(m_Caret - 1, 0), m_Caret, {});
        case Key::Delete: return Replace(m_Caret, m_Caret + 1, {});
        case Key::Left: return MoveCaret(m_Caret - 1);
        case Key::Right: return MoveCaret(m_Caret + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(CountCharacters(m_Text));
        case Key::Return:
        case Key::Escape: return EndEditing();
        default: return;
    }
}

void InputField::OnText(const std::string& text) {
    m_Composition.clear();
    Replace(m_Caret, m_Caret, text);
}

void InputField::OnBlur() {
    // EndEditing can lead here twice, through the router and by its own call. Clearing the flag
    // first makes the end of editing count once, and listeners already find the field unfocused.
    if (!std::exchange(m_Focused, false)) return;
    m_Composition.clear();
    Input::SetTypingArea(std::nullopt);
    m_OnEndEdit.Invoke();
}

// Puts `text` in place of the characters from `first` up to `end`: with "cat", 1, 2 and "o" the
// text becomes "cot" and the caret stands at 2.
void InputField::Replace(int first, int end, const std::string& text) {
    const std::string before = m_Text.substr(0, BytesOfCharacters(m_Text, first));
    const std::string after = m_Text.substr(BytesOfCharacters(m_Text, end));
    std::string middle = text;
    std::erase_if(middle, IsControl);
    // Only the inserted part is cut: with a limit of 5 and 3 characters staying, 2 of the new ones
    // fit.
    if (m_CharacterLimit > 0)
        middle.resize(BytesOfCharacters(middle, m_CharacterLimit - CountCharacters(before + after)));

    const std::string old = std::exchange(m_Text, before + middle + after);
    // The caret is moved before the listeners run, so one that calls SetText starts from a
    // consistent state and its caret is not overwritten afterwards.
    MoveCaret(first + CountCharacters(middle));
    if (m_Text != old) m_OnValueChanged.Invoke();
}

void InputField::MoveCaret(int character) {
    m_Caret = std::clamp(character, 0, CountCharacters(m_Text));
    // Restarts the blink, so the caret is lit right after each move.
    m_CaretMovedAt = Time::SinceStartup();
}

void InputField::EndEditing() {
    EventRouter& router = EventRouter::Instance();
    // Another node's focus is left alone.
    if (router.Focus() == &GetNode()) router.SetFocus(nullptr);
    OnBlur();  // the router does not call a disabled handler
}

void InputField::Show() {
    if (m_Placeholder) m_Placeholder->SetEnabled(m_Text.empty() && m_Composition.empty());
    if (!m_TextComponent) return;
    // Tags must stay ordinary characters, or the caret's index would not match what is shown.
    m_TextComponent->SetRichText(false);
    m_TextComponent->SetWrap(false);
    // The composition is inserted into a copy only: "ab" with the caret at 1 and "x" being
    // composed shows "axb", with the caret after the x, while m_Text stays "ab".
    m_TextComponent->SetText(std::string(m_Text).insert(BytesOfCharacters(m_Text, m_Caret), m_Composition));
    const bool lit = m_Focused && std::fmod(Time::SinceStartup() - m_CaretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    m_TextComponent->SetCaret(lit ? std::optional(m_Caret + CountCharacters(m_Composition)) : std::nullopt);
}

}  // namespace lantern
