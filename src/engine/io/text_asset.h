#pragma once

#include "engine/io/asset.h"

namespace lantern {

// A named UTF-8 text, such as a data table or a settings file.
class TextAsset final : public Asset {
public:
    static constexpr EntryKind kKind = EntryKind::Text;

    TextAsset(std::string name, std::string text) : Asset(std::move(name)), m_Text(std::move(text)) {}

    const std::string& Text() const { return m_Text; }

private:
    std::string m_Text;
};

// A font file of a bundle. Texts are drawn with the fonts of the resources, whatever others are loaded.
class FontAsset final : public Asset {
public:
    static constexpr EntryKind kKind = EntryKind::Font;

    using Asset::Asset;
};

}  // namespace lantern
