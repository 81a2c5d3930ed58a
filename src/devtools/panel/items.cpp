/*
 * Draws the items of the debug panel in immediate mode: a panel gives each of its items a
 * rectangle in a scroll view, and a press is handled inside the same draw call. Link buttons act
 * by changing the current panel in DevGUIRenderer, which shows from the next draw on. Panels are
 * owned downwards through the Next buttons, while Back buttons hold a plain pointer to the panel
 * above.
 */
#include "devtools/panel/items.h"

#include <algorithm>

#include "devtools/panel/overlay.h"
#include "engine/application.h"

namespace lantern {
namespace Kestrin::Develope {
namespace {

constexpr Vec2 kPanelCorner{0, 100};

}  // namespace

// Null is dropped, and so is an item already here, compared by pointer. Two items may share a
// name, and FindChild then returns the one added first.
void DevPannel::AddContent(DevItem item) {
    if (item && std::ranges::count(m_Contents, item) == 0) m_Contents.push_back(std::move(item));
}

IDevGUIRenderer* DevPannel::FindChild(const std::string& nameID) const {
    const auto found = std::ranges::find(m_Contents, nameID, &IDevGUIRenderer::NameID);
    return found == m_Contents.end() ? nullptr : found->get();
}

void DevPannel::DrawGUI(const Rect&) {
    const int count = static_cast<int>(m_Contents.size());
    const Vec2 itemSize(btnWidth, btnHeight);
    const Vec2 contentSize(btnWidth * (count / perColumnShowCount + 1), kPanelSpace.y);
    m_ScrollPos = Gui::ScrollView({kPanelCorner, kPanelCorner + kPanelSpace}, m_ScrollPos, contentSize, [&] {
        for (int index = 0; index < count; ++index) {
            // Fills a column from top to bottom before starting the next. Index 17 is column 1,
            // row 2, which at the default sizes puts its corner at (210, 120).
            const Vec2 cell(index / perColumnShowCount, index % perColumnShowCount);
            const Vec2 corner = cell * (itemSize + static_cast<float>(btnSpacing));
            m_Contents[index]->DrawGUI({corner, corner + itemSize});
        }
    });
}

void BaseDevButton::DrawGUI(const Rect& rect) {
    if (Gui::Button(rect, m_NameID)) OnClick();
}

void DevButtonDelegate::OnClick() {
    if (m_OnClick) m_OnClick();
}

void DevButtonDelegate::DrawGUI(const Rect& rect) {
    BaseDevButton::DrawGUI(rect);
    if (!m_GetName) return;
    const std::string path = m_GetName();
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is the name. A
    // changed name shows from the next draw.
    m_NameID = path.substr(path.rfind('/') + 1);
}

void DevButtonBack::Back() {
    m_PrevPannel ? DevGUIRenderer::SetPannel(m_PrevPannel) : DevGUIRenderer::ToggleVisible(false);
}

void DevButtonNext::Next() {
    DevGUIRenderer::SetPannel(NextPannel());
}

void DevLabel::DrawGUI(const Rect& rect) {
    Gui::Box(rect, {}, DevDrawStyle::Instance().labelBackgroundStyle);
    Gui::Label(rect, Text(), DevDrawStyle::Instance().labelStyle);
}

// Works on copies of the skin's styles, so other boxes and labels keep their look.
DevDrawStyle::DevDrawStyle() : labelStyle(Gui::Skin().label), labelBackgroundStyle(Gui::Skin().box) {
    labelStyle.fontSize = 15;
    labelStyle.centered = true;
    labelStyle.textColor = kWhite;
    labelBackgroundStyle.background = {0, 0, 0.4f, 0.5f};
}

const DevDrawStyle& DevDrawStyle::Instance() {
    return App().Slot<DevDrawStyle>();
}

}  // namespace Kestrin::Develope

void DevInput::DrawGUI(const Rect& rect) {
    // TextField runs first, with the old text, and exchange then stores its result and returns
    // what was there before.
    const std::string before = std::exchange(m_Input, Gui::TextField(rect, m_Input));
    if (m_Input != before && m_OnInputComplete) m_OnInputComplete(m_Input);
}

}  // namespace lantern
