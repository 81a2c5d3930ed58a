#pragma once

namespace lantern::Packing {

// A rectangle in a drawing's own units, with y down.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

}  // namespace lantern::Packing
