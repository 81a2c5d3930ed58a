#pragma once

#include <string>
#include <vector>

#include "pack/expression.h"

namespace lantern::Packing {

// Writes out what a template says in short: pieces, `repeat`, `each`, expressions and gathered lists.
class Expander {
public:
    Expander(const YamlFiles& files, Diagnostics& diagnostics) : m_Files(files), m_Diagnostics(diagnostics) {}

    // The plain objects that `object` stands for. A child that is wrong is reported and left out.
    std::vector<YamlValue> Expand(YamlValue object, const Variables& variables);

    // False once anything has been left out.
    bool IsComplete() const { return m_Complete; }

private:
    std::vector<YamlValue> ExpandAll(const YamlValue& objects, const Variables& variables);
    std::vector<Variables> Rounds(YamlValue& object, const Variables& variables) const;
    std::vector<YamlValue> ExpandOnce(YamlValue object, const Variables& variables);
    std::vector<YamlValue> ExpandPiece(const YamlValue& use, const std::optional<YamlValue>& arguments);
    YamlValue Substitute(YamlValue value, const Variables& variables) const;
    YamlValue Gather(const YamlValue& fileName) const;

    const YamlFiles& m_Files;
    Diagnostics& m_Diagnostics;
    std::vector<std::string> m_OpenPieces;
    bool m_Complete = true;
};

}  // namespace lantern::Packing
