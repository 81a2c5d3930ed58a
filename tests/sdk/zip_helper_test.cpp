/*
 * Packs and unpacks real archives in the test's data folder and compares the resulting files by
 * path and content. Archives are built with libzip, so that they can hold names and sizes a normal
 * folder would not give, and one packed by the helper is read by the system's unzip as an
 * independent check. The asynchronous calls report through callbacks that arrive while the test
 * keeps running the app.
 */
#include "sdk/zip_helper.h"

#include <map>

#include <fmt/core.h>
#include <zip.h>

#include "engine/io/files.h"
#include "support/app_test.h"

namespace lantern::K_SDK {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

class ZipHelperTest : public AppTest {
protected:
    // An archive in which every entry holds its own name.
    std::string MakeArchive(const std::vector<std::string>& names) {
        std::string path = m_DataDir / "made.zip";
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const std::string& name : names) {
            // With a last argument of 0, libzip neither copies nor frees the buffer and reads it
            // only in zip_close, so the names must live until then.
            const auto index =
                zip_file_add(archive, name.c_str(), zip_source_buffer(archive, name.data(), name.size(), 0), 0);
            // Storing without compression keeps the contents readable in the archive, which the
            // test of a damaged entry relies on.
            zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        }
        EXPECT_EQ(zip_close(archive), 0);
        return path;
    }

    // Turns the asynchronous job into a plain result. The optional tells a job that has not
    // answered yet from one that failed; both end as false here.
    bool Unpack(const std::string& archive, const std::string& filter = {}) {
        std::optional<bool> result;
        ZipHelper::AsyncUnZip(
            archive, m_Target, [&](bool success, const std::string&) { result = success; }, filter);
        return RunUntil([&] { return result.has_value(); }) && *result;
    }

    // Maps each file's path relative to the target to its bytes. Folders are left out, and the
    // target itself must exist or the iterator throws.
    Files Unpacked() const {
        Files files;
        for (const auto& entry : fs::recursive_directory_iterator(m_Target)) {
            if (entry.is_regular_file()) files[entry.path().lexically_relative(m_Target)] = *ReadWholeFile(entry);
        }
        return files;
    }

    const fs::path m_Target = m_DataDir / "target";
};

TEST_F(ZipHelperTest, JobsRunSideBySideAndUnzipReadsTheResult) {
    // Covers a larger file, one in a subfolder and an empty one. The .DS_Store added below must
    // not reach the archive, as the final comparison has no place for it.
    const Files files{{"Setting", std::string(9000, 's')}, {"kestrin/kestrin.data", "{}"}, {"nothing", ""}};
    for (const auto& [name, bytes] : files) ASSERT_FALSE(WriteFileAtomically(m_DataDir / "saves" / name, bytes));
    ASSERT_FALSE(WriteFileAtomically(m_DataDir / "saves/.DS_Store", "junk"));
    fs::create_directory(m_DataDir / "empty");

    std::map<std::string, bool> results;
    // All three jobs are started before any is awaited. The trailing slash of saves/ must still
    // lead to saves.zip beside the folder.
    for (const char* folder : {"saves/", "empty", "missing"}) {
        ZipHelper::AsyncZip(m_DataDir / folder, "", [&results, folder](bool success) { results[folder] = success; });
    }
    ASSERT_TRUE(RunUntil([&] { return results.size() == 3; }));
    EXPECT_EQ(results, (std::map<std::string, bool>{{"saves/", true}, {"empty", true}, {"missing", false}}));

    const std::string command =
        fmt::format("unzip -q '{}' -d '{}'", (m_DataDir / "saves.zip").string(), m_Target.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    // An archive of an empty folder is valid and adds nothing to the target.
    EXPECT_TRUE(Unpack(m_DataDir / "empty.zip"));
    EXPECT_EQ(Unpacked(), files);
}

TEST_F(ZipHelperTest, UnpackingSkipsRenamesReplacesAndFilters) {
    const std::string archive = MakeArchive({"__MACOSX/a", "b/.DS_Store", "inner.zip", "b/Android", "c..d"});
    // The two dots inside c..d are part of a plain name, so it is not refused as a path that leads
    // upwards.
    ASSERT_TRUE(Unpack(archive, "c.."));
    EXPECT_EQ(Unpacked(), (Files{{"c..d", "c..d"}}));

    ASSERT_FALSE(WriteFileAtomically(m_Target / "c..d", "older"));
    ASSERT_TRUE(Unpack(archive));
    // Three entries are skipped. Each entry holds its original name, so b/ZipAndroid containing
    // b/Android shows the rename, and c..d no longer holds the older text.
    EXPECT_EQ(Unpacked(), (Files{{"b/ZipAndroid", "b/Android"}, {"c..d", "c..d"}}));
}

TEST_F(ZipHelperTest, ANameThatLeadsOutsideFailsTheWholeJob) {
    const std::string outside = m_DataDir / "outside";
    for (const std::string& name : std::vector<std::string>{"../outside", "a/../../outside", "..\\outside", outside}) {
        // The harmless entry comes first in the archive, yet it must not be left in the target
        // either: one bad name spoils the whole job.
        EXPECT_FALSE(Unpack(MakeArchive({"harmless", name}))) << name;
        EXPECT_TRUE(TakeError("==解压错误:"));
    }
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_TRUE(Unpacked().empty());
}

TEST_F(ZipHelperTest, ASmallArchiveCannotFillTheMemory) {
    const std::string zeros = m_DataDir / "zeros";
    ASSERT_FALSE(WriteFileAtomically(zeros, ""));
    // Growing the file fills it with zeros, 257 MiB in all, which deflate shrinks to a small
    // fraction of that.
    fs::resize_file(zeros, 257 << 20);
    const std::string path = m_DataDir / "bomb.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    zip_file_add(archive, "zeros", zip_source_file(archive, zeros.c_str(), 0, 0), 0);
    zip_set_file_compression(archive, 0, ZIP_CM_DEFLATE, 1);
    ASSERT_EQ(zip_close(archive), 0);

    ZipHelper::UnZip(path, m_Target, [](bool success, const std::string&) { EXPECT_FALSE(success); });
    EXPECT_TRUE(TakeError("unpacks to too much"));
    EXPECT_TRUE(Unpacked().empty());
}

TEST_F(ZipHelperTest, ADamagedEntryIsNotWritten) {
    const std::string archive = MakeArchive({"save"});
    std::string bytes = *ReadWholeFile(archive);
    // The entry's name is directly followed by its contents, giving savesave. Changing the fifth
    // byte turns the contents into cave and leaves name and length alone, so only the checksum can
    // reveal it.
    bytes[bytes.find("savesave") + 4] = 'c';
    ASSERT_FALSE(WriteFileAtomically(archive, bytes));

    std::string reason;
    ZipHelper::UnZip(archive, m_Target, [&](bool, const std::string& message) { reason = message; });
    EXPECT_EQ(reason, "CRC error");
    EXPECT_TRUE(TakeError(reason));
    EXPECT_TRUE(Unpacked().empty());
}

}  // namespace
}  // namespace lantern::K_SDK
