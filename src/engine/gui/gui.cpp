/*
 * Turns calls for developers' controls into ImGui items, inside the frame that GuiContext opens at
 * the first control of a pass. A control gets the context through ForControl, pushes its font and
 * colours for a scope, finds its place and issues the item. Gui places by rectangle, through the
 * shared matrix, while GuiLayout lets ImGui's cursor run down a window. Screen areas that should
 * keep taps from the game are gathered in the context's covered list, which Covers searches after
 * the pass.
 */
#include "engine/gui/gui.h"

#include <cmath>

#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "engine/base/utf8.h"
#include "engine/gui/gui_context.h"
#include "engine/render/rich_text.h"

namespace lantern {
namespace {

constexpr float kPadding = 3;
constexpr float kCaptionShare = 0.72f;

// The geometric mean of the two axes: a matrix that stretches by 4 across and 1 down scales text
// by 2.
float TextScale(const Transform& matrix) {
    return std::sqrt(Length(matrix.xAxis) * Length(matrix.yAxis));
}

// Runs when its scope ends, so that ImGui's stacks stay balanced whatever the content throws.
class Finally {
public:
    explicit Finally(void (*end)()) : m_End(end) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() { m_End(); }

private:
    void (*m_End)();
};

// The font and colours of a style, for as long as one control is drawn.
class Styled {
public:
    Styled(const GuiStyle& style, std::string_view richText) : context(GuiContext::ForControl()) {
        const std::u32string characters = RichText::Parse(richText).characters;
        text = EncodeUtf8(characters);
        // Use also notes characters and sizes that the atlas lacks, so it gets the text without
        // tags. It may give null, for which ImGui pushes its default font.
        ImGui::PushFont(context.fonts.Use(style.fontSize * TextScale(context.matrix), characters));
        ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(style.textColor));
        ImGui::PushStyleColor(ImGuiCol_Button, ToImGui(style.background));
        ImGui::PushStyleColor(ImGuiCol_FrameBg, ToImGui(style.background));
    }

    GuiContext& context;
    std::string text;  // without its tags

private:
    Finally m_Pop{[] {
        // The 3 must match the number of colours that the constructor pushes.
        ImGui::PopStyleColor(3);
        ImGui::PopFont();
    }};
};

// Puts ImGui's cursor at a rectangle, and gives where on the screen that is.
Rect Place(const GuiContext& context, const Rect& rect) {
    const Rect scaled = context.matrix.Bounds(rect);
    // The cursor is relative to the current window and its scrolling, so inside a scroll view the
    // same rectangle lands elsewhere on the screen. The corner is rounded to whole pixels; the
    // size is not.
    ImGui::SetCursorPos({std::round(scaled.min.x), std::round(scaled.min.y)});
    const Vec2 corner = FromImGui(ImGui::GetCursorScreenPos());
    return {corner, corner + scaled.Size()};
}

Rect PlaceAndCover(GuiContext& context, const Rect& rect) {
    const Rect placed = Place(context, rect);
    const ImDrawList& list = *ImGui::GetWindowDrawList();
    // Only the part within the current clip rectangle counts as covered, so what is scrolled out
    // of a view takes no taps. The caller still gets the whole rectangle.
    context.covered.push_back(
        placed.Intersection({FromImGui(list.GetClipRectMin()), FromImGui(list.GetClipRectMax())}));
    return placed;
}

void PaintText(const Rect& rect, const std::string& text, const GuiStyle& style) {
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.AddRectFilled(ToImGui(rect.min), ToImGui(rect.max), ImGui::GetColorU32(ToImGui(style.background)));
    // Padding is in screen pixels and does not follow the matrix: a rectangle 100 wide wraps its
    // text at 94.
    const float wrap = rect.Size().x - 2 * kPadding;
    const Vec2 size = FromImGui(ImGui::CalcTextSize(text.c_str(), nullptr, false, wrap));
    const Vec2 corner = style.centered ? rect.Center() - size / 2.0f : rect.min + kPadding;
    list.AddText(nullptr, 0, ToImGui(corner), ImGui::GetColorU32(ImGuiCol_Text), text.c_str(), nullptr, wrap);
}

// ImGui keeps a scroll position of its own, which gives way when the caller's is not the one it was last given.
Vec2 Scrolled(const std::string& id, Vec2 size, Vec2 scroll, ImGuiWindowFlags flags, const Action& content) {
    // Fetched before BeginChild, while the parent window is current, so the reads and writes below
    // all go to the parent's storage.
    ImGuiStorage& storage = *ImGui::GetStateStorage();
    const ImGuiID keyX = ImGui::GetID(id.c_str());
    const ImGuiID keyY = keyX + 1;
    // With (0, 30) stored, a caller that passes (0, 30) back leaves ImGui free to scroll by wheel
    // or drag, while one that passes (0, 0) moves the view to the top. Nothing stored reads as 0.
    if (scroll != Vec2(storage.GetFloat(keyX), storage.GetFloat(keyY))) ImGui::SetNextWindowScroll(ToImGui(scroll));
    ImGui::BeginChild(id.c_str(), ToImGui(size), false, flags);
    // ImGui wants EndChild whatever BeginChild returned, so its result is not looked at.
    const Finally end(ImGui::EndChild);
    scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    storage.SetFloat(keyX, scroll.x);
    storage.SetFloat(keyY, scroll.y);
    content();
    return scroll;
}

void ContinueRow(GuiContext& context) {
    // The first control of a row finds 0 and starts a line, and later ones find 1 or more and stay
    // on it. Outside a row the count is negative and is not raised.
    if (context.rowLength >= 0 && context.rowLength++ > 0) ImGui::SameLine();
}

// Call it straight after the control, since ImGui's hover test is about the last item.
void ShowTooltip(const GuiContent& content) {
    if (content.tooltip.empty() || !ImGui::IsItemHovered()) return;
    const Styled styled({}, content.tooltip);
    // The text goes in as an argument, so that a percent sign in it is not read as a format.
    ImGui::SetTooltip("%s", styled.text.c_str());
}

}  // namespace

GuiSkin& Gui::Skin() {
    return GuiContext::Instance().skin;
}

Transform Gui::Matrix() {
    return GuiContext::Instance().matrix;
}

void Gui::SetMatrix(const Transform& matrix) {
    GuiContext::Instance().matrix = matrix;
}

void Gui::Box(const Rect& rect, std::string_view text, const GuiStyle& style) {
    const Styled styled(style, text);
    PaintText(PlaceAndCover(styled.context, rect), styled.text, style);
}

void Gui::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    const Styled styled(style, text);
    // Place, unlike PlaceAndCover, leaves the covered list alone, so a tap on a label still
    // reaches the game.
    PaintText(Place(styled.context, rect), styled.text, style);
}

bool Gui::Button(const Rect& rect, std::string_view text) {
    const Rect placed = PlaceAndCover(GuiContext::ForControl(), rect);
    // A caption too tall for its button would be cut off.
    GuiStyle style = Skin().button;
    // The division undoes the scale that Styled applies. A button 20 high under a scale of 2 is
    // placed 40 high, and 0.72 * 40 / 2 caps the font size at 14.4.
    style.fontSize = std::min(style.fontSize, kCaptionShare * placed.Size().y / TextScale(Matrix()));
    const Styled styled(style, text);
    return ImGui::Button(styled.context.NextId(styled.text).c_str(), ToImGui(placed.Size()));
}

std::string Gui::TextField(const Rect& rect, std::string text) {
    const Styled styled(Skin().textField, text);
    const Vec2 size = PlaceAndCover(styled.context, rect).Size();
    ImGui::SetNextItemWidth(size.x);
    // Centres the line by padding: a field 30 high with an 18 pixel font gets 6 above and below. A
    // field lower than its font gets none, not a negative amount.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {kPadding, std::max(size.y - ImGui::GetFontSize(), 0.0f) / 2});
    ImGui::InputText(styled.context.NextId().c_str(), &text);
    ImGui::PopStyleVar();
    return text;
}

Vec2 Gui::ScrollView(const Rect& rect, Vec2 scroll, Vec2 contentSize, const Action& content) {
    GuiContext& context = GuiContext::ForControl();
    const Vec2 size = PlaceAndCover(context, rect).Size();
    // The extent goes through the matrix as a vector, as it has a size but no position. ImGui
    // needs it before the child window begins.
    ImGui::SetNextWindowContentSize(ToImGui(context.matrix.ApplyToVector(contentSize)));
    return Scrolled(context.NextId(), size, scroll, ImGuiWindowFlags_HorizontalScrollbar, content);
}

bool Gui::Covers(Vec2 pixel) {
    return std::ranges::any_of(GuiContext::Instance().covered, [&](const Rect& rect) { return rect.Contains(pixel); });
}

bool Gui::WantsText() {
    return GuiContext::Instance().wantsText;
}

void Gui::RunPass() {
    GuiContext::Instance().RunPass();
}

std::span<const Quad> Gui::Drawn() {
    return GuiContext::Instance().drawn;
}

Rect GuiLayout::Window(int id, const Rect& rect, std::string_view title, const Action& content) {
    const Styled styled({}, title);
    const Rect placed = styled.context.matrix.Bounds(rect);
    styled.context.covered.push_back(placed);
    ImGui::SetNextWindowPos(ToImGui(placed.min));
    ImGui::SetNextWindowSize(ToImGui(placed.Size()));
    // ImGui takes the identity from ### onwards, so a window keeps its state when its title
    // changes. Position and size are set anew in each pass from the caller's rectangle.
    ImGui::Begin((styled.text + "###window" + std::to_string(id)).c_str(), nullptr,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoScrollbar);
    // Declared after styled and so destroyed before it: the window ends first, then the font and
    // colours are popped.
    const Finally end(ImGui::End);
    content();
    return rect;
}

Vec2 GuiLayout::ScrollView(Vec2 scroll, const Action& content) {
    GuiContext& context = GuiContext::ForControl();
    float row = 0;
    {
        // Pushed only while measuring, because the height of a row depends on the button's font.
        const Styled button(context.skin.button, {});
        row = ImGui::GetFrameHeightWithSpacing();
    }
    // To ImGui a width of 0 means all that is left, and a negative height means all but that much.
    return Scrolled(context.NextId(), {0, -row}, scroll, ImGuiWindowFlags_None, content);
}

void GuiLayout::Horizontal(const Action& content) {
    GuiContext::ForControl().rowLength = 0;
    const Finally end([] { GuiContext::Instance().rowLength = -1; });
    content();
}

void GuiLayout::Label(std::string_view text) {
    const Styled styled(Gui::Skin().label, text);
    ContinueRow(styled.context);
    // A wrap position of 0 is the right edge of the window's content.
    ImGui::PushTextWrapPos(0);
    ImGui::TextUnformatted(styled.text.c_str());
    ImGui::PopTextWrapPos();
}

bool GuiLayout::Button(const GuiContent& content) {
    const GuiStyle& style = Gui::Skin().button;
    const Styled styled(style, content.text);
    ContinueRow(styled.context);
    const bool clicked =
        ImGui::Button(styled.context.NextId(styled.text).c_str(), {style.fixedWidth, style.fixedHeight});
    ShowTooltip(content);
    return clicked;
}

bool GuiLayout::Toggle(bool value, const GuiContent& content) {
    const Styled styled(Gui::Skin().toggle, content.text);
    ContinueRow(styled.context);
    ImGui::Checkbox(styled.context.NextId(styled.text).c_str(), &value);
    ShowTooltip(content);
    // Pads a narrow toggle to the skin's fixed width, so that toggles in a row line up: one 70
    // wide with a fixed width of 100 gets 30 of empty space. This comes after the tooltip, which
    // would otherwise test the padding for hovering.
    const float spare = Gui::Skin().toggle.fixedWidth - ImGui::GetItemRectSize().x;
    if (spare > 0) {
        ImGui::SameLine(0, 0);
        ImGui::Dummy({spare, 0});
    }
    return value;
}

}  // namespace lantern
