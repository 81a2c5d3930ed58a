/*
 * Lays out and draws a string that is either given or translated from an id. GetText refreshes the
 * translation when the shared language revision has moved on, and LayOut compares its inputs with
 * those of the cached layout. Setters therefore only store values, and the next measurement or
 * drawing picks up the change. Drawing and caret lookup share ShownLayout, so both go by the same
 * lines.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/application.h"
#include "engine/render/draw_list.h"
#include "engine/render/fonts.h"
#include "engine/scene/schema.h"

namespace lantern {
namespace {

constexpr float kCaretWidth = 2;

struct Language {
    std::function<std::string(const std::string&)> translate;
    TextScript script = TextScript::Latin;
    int revision = 0;
};

}  // namespace

void SetTextLanguage(std::function<std::string(const std::string& id)> translate, TextScript script) {
    Language& language = App().Slot<Language>();
    // The first call makes the revision 1, so that 0 in a text can mean not yet translated.
    language = {std::move(translate), script, language.revision + 1};
}

void Text::Describe(Schema<Text>& schema) {
    schema.Extends<Graphic>()
        .Field("text", &Text::m_Text)
        .Field("textId", &Text::m_TextId, "text")
        .Field("fontSize", &Text::m_FontSize)
        .Field("minFontSize", &Text::m_MinFontSize)
        .Field("lineSpacing", &Text::m_LineSpacing)
        .Field("alignment", &Text::m_Alignment)
        .Field("wrap", &Text::m_Wrap)
        .Field("richText", &Text::m_RichText)
        .Method("SetText", &Text::SetText);
}

const std::string& Text::GetText() const {
    if (m_TextId.empty()) return m_Text;
    const Language& language = App().Slot<Language>();
    // Without a translate function the revision is not taken over, so the text is still translated
    // once there is one. A text at 0 with a language at 1 translates and stores 1; the next call
    // finds them equal.
    if (language.translate && std::exchange(m_LanguageRevision, language.revision) != language.revision) {
        m_Text = language.translate(m_TextId);
    }
    return m_Text;
}

void Text::SetText(std::string text) {
    // An empty id makes GetText return m_Text as it is; this also lifts the limit on visible
    // characters.
    SetTextId({});
    m_Text = std::move(text);
}

void Text::SetTextId(std::string id) {
    m_TextId = std::move(id);
    // Forces a translation at the next GetText, even if the language has not changed.
    m_LanguageRevision = 0;
    m_VisibleCharacters.reset();
}

int Text::CaretNearest(Vec2 worldPoint) const {
    return ShownLayout()->CaretNearest(GetNode().WorldToLocal(worldPoint) - TopLeft());
}

// Rounded up, so that a box of just this width does not wrap.
float Text::PreferredWidth() const {
    return std::ceil(LayOut(m_Unwrapped, Vec2(0))->Size().x);
}

float Text::PreferredHeight() const {
    return std::ceil(LayOut(m_Wrapped, {GetNode().Size().x, 0})->Size().y);
}

void Text::Draw(DrawList& list, const Transform& transform, Color color) const {
    if (!GetText().empty()) {
        TextDraw text{.layout = ShownLayout(), .topLeft = TopLeft(), .transform = transform, .color = color};
        text.visibleCharacters = m_VisibleCharacters.value_or(-1);
        if (const Outline* outline = EnabledOutline()) {
            text.outlineColor = outline->GetColor();
            text.outlineWidth = outline->Width();
        }
        list.Add(std::move(text));
    }
    if (m_Caret) {
        const TextLayout& layout = *ShownLayout();
        // The caret may be left over from a longer text: 9 in a text of 5 characters is drawn at
        // 5, after the last.
        const Vec2 top = TopLeft() + layout.CaretPosition(std::clamp(*m_Caret, 0, layout.CharacterCount()));
        const Rect caret{top - Vec2(0, layout.LineHeight()), top + Vec2(kCaretWidth, 0)};
        list.Add(ImageDraw{.sprite = nullptr, .rect = caret, .transform = transform, .color = color});
    }
}

const std::shared_ptr<const TextLayout>& Text::LayOut(Cached& cached, Vec2 box, float minFontSize) const {
    const std::string& text = GetText();
    const TextStyle style{.fontSize = m_FontSize,
                          .minFontSize = minFontSize,
                          .lineSpacing = m_LineSpacing,
                          .alignment = m_Alignment,
                          .wrap = m_Wrap,
                          .richText = m_RichText,
                          .script = App().Slot<Language>().script};
    // Each use has its own cache, as measuring and drawing ask for different boxes and would
    // otherwise keep replacing each other's layout.
    if (!cached.layout || cached.box != box || cached.style != style || cached.text != text) {
        cached = {text, style, box, std::make_shared<TextLayout>(App().Slot<Fonts>(), text, style, box)};
    }
    return cached.layout;
}

const std::shared_ptr<const TextLayout>& Text::ShownLayout() const {
    return LayOut(m_Shown, GetNode().Size(), m_MinFontSize);
}

Vec2 Text::TopLeft() const {
    const Rect rect = GetNode().LocalRect();
    return {rect.min.x, rect.max.y};
}

}  // namespace lantern
