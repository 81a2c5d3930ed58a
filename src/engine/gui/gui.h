#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/ref.h"

// Controls for developers' tools, drawn over the game by calling them from a component's OnGUI. Rectangles are in
// pixels from the top-left corner of the screen, or of the scroll view they are in, with y down.
namespace lantern {

struct Quad;

struct GuiStyle {
    float fontSize = 15;
    Color textColor = kWhite;
    Color background = kClear;
    bool centered = false;
    float fixedWidth = 0;  // 0 to fit
    float fixedHeight = 0;
};

// The styles that all controls share. Both scrollbars and their thumbs are as thick as the thickest of the four.
struct GuiSkin {
    GuiStyle label;
    GuiStyle box{.background = {0.03f, 0.04f, 0.07f, 0.8f}, .centered = true};
    GuiStyle button{.background = {0.2f, 0.26f, 0.38f, 1}, .centered = true};
    GuiStyle toggle{.background = button.background};
    GuiStyle textField{.background = {0.1f, 0.12f, 0.18f, 1}};
    GuiStyle horizontalScrollbar{.fixedHeight = 14};
    GuiStyle horizontalScrollbarThumb;
    GuiStyle verticalScrollbar{.fixedWidth = 14};
    GuiStyle verticalScrollbarThumb;
};

struct GuiContent {
    std::string text;
    std::string tooltip{};
};

// Controls at given places.
namespace Gui {

GuiSkin& Skin();

// Moves and scales the rectangles of later controls. Text is scaled evenly, by the mean, so that it stays legible. Each
// pass starts with the identity.
Transform Matrix();
void SetMatrix(const Transform& matrix);

void Box(const Rect& rect, std::string_view text = {}, const GuiStyle& style = Skin().box);
void Label(const Rect& rect, std::string_view text, const GuiStyle& style = Skin().label);
// True when it was clicked.
bool Button(const Rect& rect, std::string_view text);
// Gives the text as it now stands.
std::string TextField(const Rect& rect, std::string text);
// Gives the scroll position as it now stands.
Vec2 ScrollView(const Rect& rect, Vec2 scroll, Vec2 contentSize, const Action& content);

// Whether a box, window or control lay here in the last pass: the game beneath must not get that tap.
bool Covers(Vec2 pixel);
// Whether a text field has the keyboard.
bool WantsText();

// For the application's frame loop: calls every OnGUI. While none of them draws, that is all it costs.
void RunPass();
// What the last pass drew.
std::span<const Quad> Drawn();

}  // namespace Gui

// Controls that follow one another down a window.
namespace GuiLayout {

// Gives the rectangle at which the window was laid out.
Rect Window(int id, const Rect& rect, std::string_view title, const Action& content);
// Fills the window, but for room for one row of buttons below. Gives the scroll position as it now stands.
Vec2 ScrollView(Vec2 scroll, const Action& content);
void Horizontal(const Action& content);

void Label(std::string_view text);
bool Button(const GuiContent& content);
bool Toggle(bool value, const GuiContent& content);

}  // namespace GuiLayout

}  // namespace lantern
