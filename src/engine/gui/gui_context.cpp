/*
 * Runs one GUI pass over the scene's live components and turns what ImGui laid out into the
 * engine's own quads. RunPass opens the pass, but ImGui's context and frame are begun by
 * ForControl only when a control asks for them. BeginFrame brings the fonts up to date and feeds
 * input before NewFrame; EndFrame renders and converts the draw lists. The covered list, the quads
 * and wantsText outlive the pass, for the application to read until the next one.
 */
#include "engine/gui/gui_context.h"

#include <stdexcept>

#include <fmt/core.h>
#include <glm/common.hpp>

#include "engine/application.h"
#include "engine/base/screen.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace lantern {
namespace {

constexpr std::pair<ImGuiKey, Key> kKeys[] = {
    {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right}, {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},        {ImGuiKey_Delete, Key::Delete},    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Enter, Key::Return},
};

ImGuiContext* MakeImGui() {
    ImGuiContext* context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.ConfigInputTextCursorBlink = false;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // The engine's key codes become ImGui's key indices, so FeedInput can set KeysDown through the
    // same map.
    for (const auto& [theirs, ours] : kKeys) io.KeyMap[theirs] = static_cast<int>(ours);
    // Square and hard-edged, so that nearly everything is an upright rectangle.
    ImGuiStyle& style = ImGui::GetStyle();
    style.AntiAliasedLines = style.AntiAliasedFill = false;
    style.ScrollbarRounding = style.WindowBorderSize = style.PopupBorderSize = 0;
    style.WindowPadding = {4, 4};
    style.FramePadding = {8, 1};
    return context;
}

// ImGui writes a rectangle as the triangles 0 1 2 and 0 2 3, clockwise from its top-left corner.
void AppendQuads(const ImDrawList& list, const ImDrawCmd& command, const std::shared_ptr<const Bitmap>& atlas,
                 std::vector<Quad>& quads) {
    const ImDrawVert* vertices = list.VtxBuffer.Data + command.VtxOffset;
    const Vec2 atlasSize(atlas->Size().width, atlas->Size().height);
    for (std::span<const ImDrawIdx> rest(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount);
         rest.size() >= 3;) {
        const ImDrawVert& a = vertices[rest[0]];
        const ImDrawVert& b = vertices[rest[1]];
        const ImDrawVert& c = vertices[rest[2]];
        Quad quad;
        // Two triangles make one upright rectangle only if they share corners a and c, a to b is
        // level and b to c is plumb. Corners (0,0), (10,0), (10,5) give across (10,0) and down
        // (0,5). Anything else goes out as a single triangle, with down measured from a. The size
        // test comes first, as it keeps rest[3] and rest[4] within the span.
        quad.triangle =
            rest.size() < 6 || rest[3] != rest[0] || rest[4] != rest[2] || a.pos.y != b.pos.y || b.pos.x != c.pos.x;
        quad.origin = FromImGui(a.pos);
        quad.across = FromImGui(b.pos) - quad.origin;
        quad.down = FromImGui(c.pos) - FromImGui(quad.triangle ? a.pos : b.pos);
        // A quad has a single colour, so the first vertex speaks for all. ImGui packs red in the
        // lowest byte and alpha in the highest.
        quad.color = Premultiply(a.col & 0xff, a.col >> 8 & 0xff, a.col >> 16 & 0xff, a.col >> 24);
        const ImVec4& clip = command.ClipRect;
        quad.clip = {NearestPixel(clip.x), NearestPixel(clip.y), NearestPixel(clip.z), NearestPixel(clip.w)};
        // Solid fills have the same texture coordinate at every corner, so they need no bitmap.
        // For glyphs, a coordinate of 0.25 in an atlas 512 wide becomes pixel 128.
        if (!quad.triangle && a.uv.x != c.uv.x) {
            quad.bitmap = atlas;
            quad.sourceOrigin = glm::round(FromImGui(a.uv) * atlasSize);
            quad.sourceSize = glm::round(FromImGui(c.uv) * atlasSize) - quad.sourceOrigin;
        }
        rest = rest.subspan(quad.triangle ? 3 : 6);
        quads.push_back(std::move(quad));
    }
}

}  // namespace

GuiContext& GuiContext::Instance() {
    return App().Slot<GuiContext>();
}

GuiContext& GuiContext::ForControl() {
    GuiContext& context = Instance();
    if (!context.m_InPass) throw std::logic_error("GUI controls can only be drawn from OnGUI");
    if (!context.m_InFrame) context.BeginFrame();
    return context;
}

GuiContext::~GuiContext() {
    if (m_ImGui) ImGui::DestroyContext(m_ImGui);
}

void GuiContext::RunPass() {
    covered.clear();
    m_InPass = true;
    Scene::Instance().ForEachLive([this](Component& component) {
        // Reset for each component, so that a matrix set in one OnGUI does not leak into the next.
        matrix = {};
        component.OnGUI();
    });
    m_InPass = false;
    // Read before EndFrame clears m_InFrame. The flag is tested first because without a frame
    // there may be no ImGui context to ask.
    wantsText = m_InFrame && ImGui::GetIO().WantTextInput;
    if (m_InFrame) {
        EndFrame();
    } else {
        drawn.clear();
    }
}

std::string GuiContext::NextId(std::string_view caption) {
    // The number is the control's place in the pass: the third control gets ###2. ImGui hashes
    // from ### on, so a caption may change freely, but a control that appears earlier in the order
    // shifts the identities of those after it.
    return fmt::format("{}###{}", caption, m_Controls++);
}

// ImGui samples states once a frame, so whatever was pressed in this one counts as down until the next.
void GuiContext::FeedInput(ImGuiIO& io) {
    io.MousePos = ToImGui(Screen::ToPixel(Input::PointerPosition()));
    io.MouseDown[ImGuiMouseButton_Left] = Input::PointerHeld() || Input::PointerWasPressed();
    for (const auto& [theirs, ours] : kKeys)
        io.KeysDown[io.KeyMap[theirs]] = Input::KeyHeld(ours) || Input::KeyWasPressed(ours);
    for (const InputEvent& event : Input::Events()) {
        if (const auto* typed = std::get_if<TextTyped>(&event)) io.AddInputCharactersUTF8(typed->text.c_str());
        if (const auto* wheel = std::get_if<WheelTurned>(&event)) {
            io.MouseWheel += wheel->notches.y;
            // ImGui scrolls left for a positive MouseWheelH, hence the turned sign.
            io.MouseWheelH -= wheel->notches.x;
        }
    }
}

void GuiContext::BeginFrame() {
    if (!m_ImGui) m_ImGui = MakeImGui();
    ImGuiIO& io = ImGui::GetIO();
    // The atlas may not change between NewFrame and Render, so what the last frame found missing
    // is added here.
    if (fonts.Stale()) fonts.Rebuild(*io.Fonts);
    io.DisplaySize = ToImGui(Vec2(Screen::PixelSize()));
    // ImGui demands a time step above zero, even when no time has passed.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
    FeedInput(io);
    ImGui::GetStyle().ScrollbarSize =
        std::max({skin.horizontalScrollbar.fixedHeight, skin.horizontalScrollbarThumb.fixedHeight,
                  skin.verticalScrollbar.fixedWidth, skin.verticalScrollbarThumb.fixedWidth, 1.0f});
    ImGui::NewFrame();
    m_InFrame = true;
    m_Controls = 0;
    rowLength = -1;

    // Controls at given places live in one invisible window behind all others.
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    // Without padding, the window's own coordinates equal screen pixels. Begin has read the value
    // by the time it is popped, so later windows get the usual padding.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::Begin("screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBringToFrontOnFocus);
    ImGui::PopStyleVar();
}

void GuiContext::EndFrame() {
    m_InFrame = false;
    ImGui::End();
    ImGui::Render();
    // This frame lacks some glyphs, and the next will have them.
    if (fonts.Stale()) return;
    // Not reached when glyphs are missing, so the previous picture stays up for that pass.
    drawn.clear();
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) AppendQuads(*list, command, fonts.Picture(), drawn);
    }
}

}  // namespace lantern
