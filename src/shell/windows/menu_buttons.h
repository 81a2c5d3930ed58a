#pragma once

namespace lantern {

// The buttons that the title and the settings have in common.
namespace MenuButtons {

void Like();
void MoreGame();
void Store();

}  // namespace MenuButtons

}  // namespace lantern
