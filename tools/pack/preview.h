#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lantern::Packing {

// A picture of one drawing, for its artist to look at.
struct PreviewRequest {
    std::vector<std::filesystem::path> roots;  // when empty, the nearest folder named "content" above the drawing
    std::filesystem::path drawing;
    std::filesystem::path png;
    std::vector<std::string> hide;
    std::vector<std::string> only;
    double scale = 1;
};

// Gives the errors of the drawing and of what it includes; with any of them no picture is written.
std::vector<std::string> Preview(const PreviewRequest& request);

}  // namespace lantern::Packing
