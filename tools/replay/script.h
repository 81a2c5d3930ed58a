#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lantern {

class Player;

// Lines for a player to act out, in the language of docs/replay.md. A line that is wrong, or that does not hold, throws
// a ReplayError that names it.
class Script {
public:
    // `source` is what errors call the script.
    explicit Script(std::string_view text, const std::string& source = "script");
    static Script FromFile(const std::filesystem::path& file);

    void Run(Player& player) const;

private:
    struct Line {
        std::string label;
        std::function<void(Player&)> action;
    };

    std::vector<Line> m_Lines;
};

}  // namespace lantern
