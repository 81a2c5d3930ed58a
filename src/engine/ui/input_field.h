#pragma once

#include <string>

#include "engine/scene/event.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer.h"

namespace lantern {

class Graphic;
class Text;

// One line that the player types, shown through a Text. Editing begins with a press on it and ends with Return,
// Escape, a press elsewhere or its being disabled.
class InputField : public Component, public PointerDownHandler, public TypingHandler {
public:
    static void Describe(Schema<InputField>& schema);

    const std::string& GetText() const { return m_Text; }
    void SetText(const std::string& text);
    void SetTextComponent(Ref<Text> text);
    void SetCharacterLimit(int limit) { m_CharacterLimit = limit; }  // 0 for none
    bool IsFocused() const { return m_Focused; }

    // Their listeners read GetText.
    Event& OnValueChanged() { return m_OnValueChanged; }
    Event& OnEndEdit() { return m_OnEndEdit; }

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnFocus() override;
    void OnKey(Key key) override;
    void OnText(const std::string& text) override;
    void OnComposition(const std::string& text) override { m_Composition = text; }
    void OnBlur() override;

private:
    void Replace(int first, int end, const std::string& text);
    void MoveCaret(int character);
    void EndEditing();
    void Show();

    std::string m_Text;
    Ref<Text> m_TextComponent;
    Ref<Graphic> m_Placeholder;
    int m_CharacterLimit = 0;
    Event m_OnValueChanged;
    Event m_OnEndEdit;
    std::string m_Composition;
    int m_Caret = 0;
    double m_CaretMovedAt = 0;
    bool m_Focused = false;
};

}  // namespace lantern
