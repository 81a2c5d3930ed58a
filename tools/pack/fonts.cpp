/*
 * Gathers the characters of the texts by font, then cuts the CJK fonts down to them. Use may run
 * on many threads and takes a mutex; Plan reads the same map without it, so the last Use must have
 * returned before Plan begins. Plan copies the Latin font whole and gives one job for each CJK
 * face, whose result goes into an entry that Plan has already made.
 */
#include "pack/fonts.h"

#include <set>

#include <glib.h>
#include <hb-subset.h>

#include "engine/io/bundle_file.h"
#include "pack/digest.h"
#include "pack/files.h"
#include "pack/owned.h"

namespace lantern::Packing {
namespace {

constexpr const char* kLatinFile = "/usr/share/fonts/truetype/noto/NotoSerif-Regular.ttf";
constexpr const char* kCjkFile = "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc";

// The faces of the collection have the same characters, each in the shapes of its own language.
struct CjkFace {
    std::string_view font;
    unsigned index;
};
constexpr CjkFace kCjkFaces[] = {{kJapaneseFont, 0}, {kKoreanFont, 1}, {kChineseFont, 2}};

using Face = Owned<hb_face_t, hb_face_destroy>;
using Blob = Owned<hb_blob_t, hb_blob_destroy>;

Face OpenFace(const char* path, unsigned index) {
    const Blob blob(hb_blob_create_from_file_or_fail(path));
    if (!blob) throw std::runtime_error(fmt::format("cannot read the font {}", path));
    // The face takes its own reference to the blob, so the font's bytes outlive the local handle.
    return Face(hb_face_create(blob.get(), index));
}

std::u32string Decode(std::string_view utf8) {
    glong count = 0;
    // This conversion does not check its input, so the text must be valid UTF-8 already; Use sees
    // to that.
    const Owned<gunichar, g_free> characters(g_utf8_to_ucs4_fast(utf8.data(), std::ssize(utf8), &count));
    return {characters.get(), characters.get() + count};
}

// All of GB 2312, for names that the player types and texts that stand in the code.
std::set<char32_t> CommonChinese() {
    std::set<char32_t> characters{U'·', U'—'};
    const Owned<std::remove_pointer_t<GIConv>, g_iconv_close> converter(g_iconv_open("UTF-8", "GB2312"));
    // Tries every pair of a row byte and a cell byte, 87 rows of 94 cells. A pair that stands for
    // no character fails to convert, gives null and is skipped.
    for (int row = 0xA1; row <= 0xF7; ++row) {
        for (int cell = 0xA1; cell <= 0xFE; ++cell) {
            const char code[] = {static_cast<char>(row), static_cast<char>(cell)};
            const Owned<gchar, g_free> utf8(g_convert_with_iconv(code, 2, converter.get(), nullptr, nullptr, nullptr));
            if (utf8) characters.insert(g_utf8_get_char(utf8.get()));
        }
    }
    return characters;
}

std::string Subset(unsigned index, const std::u32string& characters) {
    const Owned<hb_subset_input_t, hb_subset_input_destroy> input(hb_subset_input_create_or_fail());
    for (const char32_t character : characters) hb_set_add(hb_subset_input_unicode_set(input.get()), character);
    // Vertical and regional forms would more than double the size, and are never asked for.
    hb_set_clear(hb_subset_input_set(input.get(), HB_SUBSET_SETS_LAYOUT_FEATURE_TAG));

    const Face subset(hb_subset_or_fail(OpenFace(kCjkFile, index).get(), input.get()));
    if (!subset) throw std::runtime_error(fmt::format("cannot make a subset of {}", kCjkFile));
    const Blob blob(hb_face_reference_blob(subset.get()));
    unsigned size = 0;
    const char* bytes = hb_blob_get_data(blob.get(), &size);
    // The bytes belong to the blob, so they are copied into the string before the blob is
    // released.
    return {bytes, size};
}

}  // namespace

void Fonts::Use(std::string_view text, std::string_view language, const Location& where) {
    if (!g_utf8_validate_len(text.data(), text.size(), nullptr)) throw ContentError(where, "the text is not UTF-8");
    // Any language but "ja" and "ko", the empty one included, counts towards the Chinese font.
    const std::string_view font = language == "ja" ? kJapaneseFont : language == "ko" ? kKoreanFont : kChineseFont;
    const std::lock_guard lock(m_Mutex);
    for (const char32_t character : Decode(text)) {
        // Characters up to '~' are not collected. For the others the first place seen is kept, so
        // a missing character is reported once for each font and not once for each use.
        if (character > U'~') m_Used[font].try_emplace(character, where);
    }
}

std::vector<Job> Fonts::Plan(Entries& fonts) const {
    fonts[std::string(kLatinFont)] = ReadFile(kLatinFile);
    const Owned<hb_font_t, hb_font_destroy> latin(hb_font_create(OpenFace(kLatinFile, 0).get()));
    // Face 0 answers for all three, as they have the same characters.
    const Owned<hb_font_t, hb_font_destroy> cjk(hb_font_create(OpenFace(kCjkFile, 0).get()));
    const auto has = [](const auto& font, char32_t character) {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(font.get(), character, &glyph) != 0;
    };
    // The file's size stands for its version in the job keys, so a font file of another size gives
    // new keys.
    const std::string version = std::to_string(std::filesystem::file_size(kCjkFile));

    std::vector<Job> jobs;
    for (const CjkFace& face : kCjkFaces) {
        std::set<char32_t> wanted = face.font == kChineseFont ? CommonChinese() : std::set<char32_t>();
        wanted.insert({U' ', U'\u3000'});
        if (const auto used = m_Used.find(face.font); used != m_Used.end()) {
            for (const auto& [character, where] : used->second) {
                // A character that only the Latin font has is neither added nor reported, since
                // that font is packed whole.
                if (has(cjk, character)) {
                    wanted.insert(character);
                } else if (!has(latin, character)) {
                    m_Diagnostics.Report({where, "no font has the character U+{:04X}", std::uint32_t{character}});
                }
            }
        }

        // The set is sorted, so the same characters give the same bytes and the same key, in
        // whatever order the threads found them.
        const std::u32string characters(wanted.begin(), wanted.end());
        const std::string_view bytes(reinterpret_cast<const char*>(characters.data()),
                                     characters.size() * sizeof(char32_t));
        Job& job = jobs.emplace_back();
        job.label = fmt::format("the {} font", face.font);
        job.key = Fingerprint({"font 1", version, face.font, bytes});
        job.weight = bytes.size();
        // The job runs after this function has returned, so it carries its own copy of the
        // characters.
        job.make = [index = face.index, characters] { return Subset(index, characters); };
        // The entry is made here and filled on delivery. `fonts` must therefore outlive the jobs,
        // and the reference must stay valid while the later faces add their entries.
        job.deliver = [&font = fonts[std::string(face.font)]](std::string subset) { font = std::move(subset); };
    }
    return jobs;
}

}  // namespace lantern::Packing
