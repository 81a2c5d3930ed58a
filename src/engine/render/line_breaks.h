#pragma once

#include <string_view>
#include <vector>

#include "engine/render/text_layout.h"

namespace lantern {

enum class LineBreak { Never, Allowed, Forced };

// Whether a line may end after each character.
std::vector<LineBreak> FindLineBreaks(std::u32string_view text, TextScript script);

// The script that kana or hangul in the text give away, or else the one expected.
TextScript DetectScript(std::u32string_view text, TextScript expected);

}  // namespace lantern
