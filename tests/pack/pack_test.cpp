/*
 * Packs small content folders and reads back the bundles, tables, fonts and sounds, or the list of
 * errors. Several tests pack more than once within one fixture, whose output and cache folders
 * persist between the runs; what is rewritten or counted as made then shows how far a change
 * reaches. The table and error tests compare exact order as well as content.
 */
#include <hb.h>

#include "core/crypto/digest.h"
#include "pack/files.h"
#include "pack/owned.h"
#include "pack_fixture.h"

namespace lantern::Packing {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::StartsWith;

TEST_F(PackTest, BundlesAreNamedByTheirMd5AndRewrittenOnlyWhenChanged) {
    const auto files = [&] {
        // Pairing each path with its write time makes a file that was rewritten with the same
        // bytes count as changed.
        std::set<std::pair<fs::path, fs::file_time_type>> found;
        for (const auto& entry : fs::directory_iterator(m_Request.out / kBundleFolder)) {
            // The hash is taken from the file's own bytes, so new content always means a new name.
            EXPECT_TRUE(entry.path().string().ends_with('_' + Kestrin::Core::Md5Hex(ReadFile(entry.path()))));
            found.emplace(entry.path(), entry.last_write_time());
        }
        return found;
    };
    Write("credits.txt", "Us");
    Write("settings/KSDK/Setting.json", "{}");
    PackCleanly();
    const auto before = files();
    // Files under settings go to the resources file, and their name loses both that folder and the
    // extension.
    EXPECT_EQ(Resources()->Read(EntryKind::Text, "KSDK/Setting"), "{}");

    Write("credits.txt", "Them", "overlay");
    // The later root wins: its credits.txt replaces the one in the content folder.
    m_Request.roots.push_back(m_Folder / "overlay");
    PackCleanly();
    const auto after = files();
    EXPECT_EQ(after.size(), 5u);
    // Four of the five files keep their name and time. Since there are still only five, the
    // outdated version of the changed bundle has been removed.
    EXPECT_EQ(std::ranges::count_if(after, [&](const auto& file) { return before.contains(file); }), 4);
    EXPECT_EQ(Bundle("others")->Read(EntryKind::Text, "credits"), "Them");

    // No source changes this time, so the pack has to notice by itself that an output file is
    // gone.
    fs::remove(after.begin()->first);
    PackCleanly();
    EXPECT_EQ(files().size(), 5u);
}

TEST_F(PackTest, TablesHaveTheColumnsTheGameReads) {
    Draw("a/art.svg", R"(<rect id="key" class="sprite" width="9" height="9"/>
                         <use id="wen" class="sprite" href="#key" data-name="3001"/>)");
    Write("a/texts.yaml", "3001: {" + Translated("wen") + "}");
    Write("a/dialogue.yaml", "7: [{speaker: 3001, " + Translated("hi") + "}, {" + Translated("so") + "}]");
    // A picture's address is relative to its own folder, so art#key becomes a/art#key. The leading
    // slash in b/hints.yaml starts from the content root instead.
    Write("a/items.yaml", "Key: {kind: Combi, icon: art#key, name: {" + Translated("key") + "}}");
    Write("a/hints.yaml", "1002: {picture: art#key, gold: 2, condition: [A, B]}");
    Write("b/hints.yaml", "1001: {picture: /a/art#key, gold: 1, condition: [C]}");
    PackCleanly();

    // An item's name becomes a row of the language table under the item's key, next to the
    // numbered texts.
    EXPECT_EQ(Table("LanguageText")["Infos"][1],
              R"({"Texts": ["Key", "key1", "key2", "key3", "key4", "key5", "key6", "key7"]})"_json);
    EXPECT_EQ(Table("BagItems"), R"({"Infos": [{"Texts": ["Key", "a/art#key", "3", ""]}]})"_json);
    EXPECT_EQ(Table("Chats"), R"({"Infos": [{"Texts": ["7", "7.1;7.2"]}]})"_json);
    // A dialogue's lines are numbered from its id, as 7.1 and 7.2. The last column holds the
    // speaker, or 0 where the line names none.
    EXPECT_EQ(Table("ChatTexts"), R"({"Infos": [
        {"Texts": ["7.1", "hi1", "hi2", "hi3", "hi4", "hi5", "hi6", "hi7", "3001"]},
        {"Texts": ["7.2", "so1", "so2", "so3", "so4", "so5", "so6", "so7", "0"]}]})"_json);
    // Hints from both folders share one table ordered by ID, so 1002 comes second although its
    // folder comes first.
    EXPECT_EQ(Table("TipConsume")["TipConsume"][1],
              R"({"ID": 1002, "picName": "a/art#key", "useGold": 2, "unlock": false, "condition": "A,B"})"_json);
}

TEST_F(PackTest, WrongTextsAreReported) {
    // In a YAML flow map an unquoted comma ends the value, so the fourth text leaves a stray key
    // "well", which the error explains.
    Write("a/texts.yaml", "1: {" + Translated("a") + "}\n2: {zh: a, en: a, de: a, fr: a, ja: a}\n3: {" +
                              Translated("\U0001F3EE") + "}\n4: {en: Well, well}");
    Write("b/dialogue.yaml", "7:\n  - {speaker: 9, " + Translated("a") + "}");
    // Text ids are shared by all folders, so this 1 collides with the one in a/texts.yaml.
    Write("b/texts.yaml", "1: {" + Translated("b") + "}");
    Write("settings/bad.json", "{\n,}");
    EXPECT_THAT(Errors(), ElementsAre("a/texts.yaml:2: missing translation: ru, ko",
                                      "a/texts.yaml:3: no font has the character U+1F3EE",
                                      StartsWith("a/texts.yaml:4: unknown key 'well' (a text with a comma"),
                                      StartsWith("b/dialogue.yaml:2: unknown speaker 9"),
                                      StartsWith("b/texts.yaml:1: duplicate text id '1'"),
                                      StartsWith("settings/bad.json:2: malformed JSON")));
}

TEST_F(PackTest, FontsKeepWhatTheirLanguageUses) {
    Write("texts.yaml", "1: {zh: 燈, en: a, de: a, ru: я, fr: a, ja: 鍵, ko: 잠}");
    PackCleanly();
    const auto resources = Resources();
    const auto has = [&](std::string_view name, char32_t character) {
        const std::string_view bytes = resources->Read(EntryKind::Font, name).value();
        // Read-only mode makes HarfBuzz use the bytes in place, so the resources file stays open
        // in a local outside this lambda.
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()),
                                                                    HB_MEMORY_MODE_READONLY, nullptr, nullptr));
        const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
        const Owned<hb_set_t, hb_set_destroy> characters(hb_set_create());
        hb_face_collect_unicodes(face.get(), characters.get());
        return hb_set_has(characters.get(), character);
    };
    EXPECT_TRUE(has(kLatinFont, U'я'));
    EXPECT_TRUE(has(kChineseFont, U'燈'));
    // No text above contains this character, so a font also keeps characters beyond those of the
    // written texts.
    EXPECT_TRUE(has(kChineseFont, U'张'));
    EXPECT_TRUE(has(kJapaneseFont, U'鍵'));
    EXPECT_TRUE(has(kKoreanFont, U'잠'));
    // The character occurs only in the Japanese text, so the Korean font must have been cut down
    // to its own language.
    EXPECT_FALSE(has(kKoreanFont, U'鍵'));
}

TEST_F(PackTest, ARecipeRunsAgainWhenItsScoreChangesAndItsFailureIsReported) {
    // The recipes below call tone without loading this file themselves.
    Write("sounds/kit.sh", "tone() { sox -n out.wav synth 0.05 sine \"$1\"; }");
    // The pitch is read from a separate file, so the sound can change while its recipe stays the
    // same.
    Write("sounds/beep.sound", "tone \"$(cat \"$SOUNDS/beep.pitch\")\"");
    Write("sounds/beep.pitch", "440");
    Write("sounds/click.sound", "tone 900");
    PackCleanly();
    // OggS is the signature that opens an Ogg stream, so the WAV written by the recipe has been
    // encoded.
    EXPECT_TRUE(Bundle("sounds")->Read(EntryKind::Sound, "beep").value().starts_with("OggS"));

    Write("sounds/beep.pitch", "880");
    // One thing is made: the beep. The click does not depend on the pitch and comes from the
    // cache.
    EXPECT_EQ(PackCleanly(), 1u);

    // The last command succeeds, so the failure is noticed only if the recipe stops at the first
    // command that fails. What it printed before that ends up in the error.
    Write("sounds/click.sound", "tone 900; echo broken; false; true");
    EXPECT_THAT(Errors(), ElementsAre("sounds/click.sound:1: the recipe failed: broken"));
}

}  // namespace
}  // namespace lantern::Packing
