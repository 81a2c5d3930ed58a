#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace lantern {

// Tells every Text how ids become words and which script's forms to use. Call it again whenever the language changes:
// texts that show an id then follow by themselves.
void SetTextLanguage(std::function<std::string(const std::string& id)> translate, TextScript script);

// Words in its node's rectangle: given ones, or those of an id in the present language. What does not fit overflows.
class Text : public Graphic {
public:
    static void Describe(Schema<Text>& schema);

    const std::string& GetText() const;
    void SetText(std::string text);  // and forgets the id
    const std::string& TextId() const { return m_TextId; }
    void SetTextId(std::string id);

    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size) { m_FontSize = size; }
    // Above 0, the text shrinks as far as this to fit.
    void SetMinFontSize(float size) { m_MinFontSize = size; }
    void SetAlignment(TextAnchor alignment) { m_Alignment = alignment; }
    void SetWrap(bool wrap) { m_Wrap = wrap; }
    bool IsRichText() const { return m_RichText; }
    void SetRichText(bool richText) { m_RichText = richText; }

    // Shows only the first characters, each where it stands in the whole, until the text is next set.
    std::optional<int> VisibleCharacters() const { return m_VisibleCharacters; }
    void SetVisibleCharacters(std::optional<int> count) { m_VisibleCharacters = count; }

    // Draws a caret before that character.
    void SetCaret(std::optional<int> character) { m_Caret = character; }
    int CaretNearest(Vec2 worldPoint) const;

    float PreferredWidth() const override;  // with no line wrapped
    float PreferredHeight() const override;
    void Draw(DrawList& list, const Transform& transform, Color color) const override;

private:
    // A layout, with what it was made from.
    struct Cached {
        std::string text;
        TextStyle style;
        Vec2 box{0};
        std::shared_ptr<const TextLayout> layout;
    };

    const std::shared_ptr<const TextLayout>& LayOut(Cached& cached, Vec2 box, float minFontSize = 0) const;
    const std::shared_ptr<const TextLayout>& ShownLayout() const;
    Vec2 TopLeft() const;

    mutable std::string m_Text;
    std::string m_TextId;
    mutable int m_LanguageRevision = 0;  // of the translation in m_Text
    float m_FontSize = 24;
    float m_MinFontSize = 0;
    float m_LineSpacing = 1;
    TextAnchor m_Alignment = TextAnchor::MiddleCenter;
    bool m_Wrap = true;
    bool m_RichText = true;
    std::optional<int> m_VisibleCharacters;
    std::optional<int> m_Caret;
    mutable Cached m_Shown;
    mutable Cached m_Unwrapped;
    mutable Cached m_Wrapped;
};

}  // namespace lantern
