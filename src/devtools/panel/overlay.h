#pragma once

#include <string>

#include "devtools/panel/items.h"

namespace lantern::Kestrin::Develope {

// The tree of panels, and the one of them that is on show. That stays the same while the overlay is closed.
namespace DevGUIRenderer {

// Builds the tree from the registers, once.
void Init();
IDevGUIContainer& root();

IDevGUIContainer* CurrentContainer();
void SetPannel(IDevGUIContainer* container);  // null is ignored

bool IsOpen();
void ToggleVisible(bool isOpen);

void DrawGUI();
// Into the panels' space, and out again.
void SetMatrix();
void BackMatrix();

}  // namespace DevGUIRenderer

namespace DevViewMaker {

// Puts the item into the panel at a path of names with slashes, making the panels that are missing.
void AddContent(const std::string& path, DevItem item);

}  // namespace DevViewMaker

namespace Dev2UITester {

// Adds a button three panels deep, to try the tree with.
void StartTest();

}  // namespace Dev2UITester
}  // namespace lantern::Kestrin::Develope
