/*
 * Plays part of the walkthrough while the saves can't be written, once for each kind of trouble.
 * The trouble classes act for as long as they live: the constructor brings the trouble about and
 * the destructor ends it. The game must play on, leave the old files whole and save its progress
 * afterwards. A last test covers a save that can't be read.
 */
#include <csignal>
#include <map>

#include <gmock/gmock.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/io/files.h"
#include "shell/saves/save_files.h"
#include "support/walkthrough.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;

// While it lasts, every write to a file breaks off after a few bytes.
class FullDisk {
public:
    static constexpr const char* kComplaint = "File too large";

    explicit FullDisk(const fs::path& /*folder*/) {
        getrlimit(RLIMIT_FSIZE, &m_Limit);
        // Only the soft limit drops to 8 bytes. The hard limit stays, as a process without
        // privileges could not raise it again. The limit holds for the whole process, not just for
        // the saves.
        const rlimit few{8, m_Limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &few);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_Limit);
        std::signal(SIGXFSZ, m_Handler);
    }

private:
    rlimit m_Limit{};
    // Exceeding the limit raises SIGXFSZ, which would end the process by default. Ignored, it lets
    // the write fail with an error instead. As an initializer this runs before the constructor
    // body lowers the limit.
    sighandler_t m_Handler = std::signal(SIGXFSZ, SIG_IGN);
};

// Holds the test to the files' permissions, which root is otherwise above.
class Unprivileged {
public:
    Unprivileged() { setfsuid(kNobody); }  // only root may, and only root needs to
    ~Unprivileged() { setfsuid(geteuid()); }

private:
    static constexpr uid_t kNobody = 65534;
};

class ReadOnlyFolder {
public:
    static constexpr const char* kComplaint = "Permission denied";

    explicit ReadOnlyFolder(fs::path folder) : m_Folder(std::move(folder)) {
        // The permissions must change before the user does, since nobody could not change a folder
        // of root's. The destructor goes the other way round for the same reason.
        fs::permissions(m_Folder, fs::perms{0555});
        m_User.emplace();
    }
    ~ReadOnlyFolder() {
        m_User.reset();
        fs::permissions(m_Folder, fs::perms::owner_all);
    }

private:
    fs::path m_Folder;
    std::optional<Unprivileged> m_User;
};

std::map<fs::path, std::optional<std::string>> FilesIn(const fs::path& folder) {
    std::map<fs::path, std::optional<std::string>> files;
    for (const auto& entry : fs::directory_iterator(folder)) files[entry.path()] = ReadWholeFile(entry.path());
    return files;
}

template <class Trouble>
class BadFolderTest : public testing::Test {
protected:
    BadFolderTest() { m_Game.GetPlayer().AllowError(Trouble::kComplaint); }

    // The expectations of a walk look at the files, so they are left out.
    void PlayUpTo(int hint) {
        // Stops before the step with this hint and remembers the place, so the next call goes on
        // from there. A hint that doesn't come up any more plays the walk to its end.
        for (; m_Next != m_Steps.end() && m_Next->hint != hint; ++m_Next) {
            for (const std::string& line : m_Next->lines) m_Game.Play(line.starts_with("expect") ? "wait 1" : line);
        }
    }

    int m_Complaints = 0;
    Playthrough m_Game{PlayerOptions{.setup = {.logSink = [this](LogLevel, const std::string& message) {
                                         m_Complaints += message.ends_with(Trouble::kComplaint);
                                     }}}};
    const std::vector<WalkStep> m_Steps = Walkthrough();
    std::vector<WalkStep>::const_iterator m_Next = m_Steps.begin();
};

using Troubles = testing::Types<FullDisk, ReadOnlyFolder>;
TYPED_TEST_SUITE(BadFolderTest, Troubles);

TYPED_TEST(BadFolderTest, TheGamePlaysOnAndTheSavesCatchUpLater) {
    const fs::path& folder = this->m_Game.Saves();
    this->PlayUpTo(1104);
    const auto before = FilesIn(folder);
    {
        const TypeParam trouble(folder);
        // The moss needs the shovel, which is found two missions earlier.
        this->PlayUpTo(1306);
    }
    EXPECT_GT(this->m_Complaints, 0);
    // The game has not run since the trouble ended, so this sees what the failed writes left
    // behind. A stray temporary file would count as a difference too.
    EXPECT_EQ(FilesIn(folder), before);

    this->m_Game.Play("restart\ntap BtnContinue\nexpect key CleanM3Moss\nexpect item M1Shovel");
    this->PlayUpTo(1401);
}

using UnreadableSaveTest = BadFolderTest<ReadOnlyFolder>;

TEST_F(UnreadableSaveTest, IsKeptAsideAndNotOverwritten) {
    const fs::path& folder = m_Game.Saves();
    PlayUpTo(1104);
    const auto bag = ReadWholeFile(folder / "BagData");
    // Setting a file aside is a change to its folder, so the folder has to be open to the other
    // user while the file itself is closed.
    fs::permissions(folder, fs::perms::all);
    fs::permissions(folder / "BagData", fs::perms::none);
    {
        const Unprivileged user;
        EXPECT_THAT(SaveFiles::ReadList("BagData", ""), testing::IsEmpty());
    }
    // The file keeps its empty permissions under the new name, so its owner needs the right to
    // read it back.
    fs::permissions(folder / "BagData.damaged", fs::perms::owner_read);
    EXPECT_EQ(ReadWholeFile(folder / "BagData.damaged"), bag);
}

}  // namespace
}  // namespace lantern
