#pragma once

#include <vector>

#include <imgui.h>

#include "engine/gui/gui.h"
#include "engine/gui/gui_fonts.h"
#include "engine/render/quad.h"

namespace lantern {

inline ImVec2 ToImGui(Vec2 vector) {
    return {vector.x, vector.y};
}
inline ImVec4 ToImGui(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}
inline Vec2 FromImGui(ImVec2 vector) {
    return {vector.x, vector.y};
}

// What the controls share: ImGui's context, which is made when the first control is drawn, and the pass under way.
class GuiContext {
public:
    static GuiContext& Instance();
    // The same, with ImGui's frame begun. Throws outside OnGUI.
    static GuiContext& ForControl();

    ~GuiContext();

    void RunPass();

    // A name for ImGui that is the same in every pass for the control at this place in the order.
    std::string NextId(std::string_view caption = {});

    GuiSkin skin;
    GuiFonts fonts;
    Transform matrix;
    std::vector<Rect> covered;
    std::vector<Quad> drawn;
    bool wantsText = false;
    int rowLength = -1;  // controls so far in a horizontal row; negative outside one

private:
    void BeginFrame();
    void EndFrame();
    void FeedInput(ImGuiIO& io);

    ImGuiContext* m_ImGui = nullptr;
    bool m_InPass = false;
    bool m_InFrame = false;
    int m_Controls = 0;
};

}  // namespace lantern
