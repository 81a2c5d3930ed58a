/*
 * Turns failures to read, write or open a lock file into a std::system_error that names the path.
 */
#include "pack/files.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/io/files.h"

namespace lantern::Packing {
namespace {

// The default reason takes errno as it stands at the call, so call this before anything else can
// change it.
[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& path,
                       std::error_code reason = {errno, std::generic_category()}) {
    throw std::system_error(reason, fmt::format("cannot {} {}", action, path.string()));
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    auto bytes = ReadWholeFile(path, error);
    if (!bytes) Fail("read", path, error);
    return std::move(*bytes);
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    // A file that cannot be read equals no bytes, so it goes on to be written.
    if (ReadWholeFile(path) == bytes) return;
    if (const auto error = WriteFileAtomically(path, bytes)) Fail("write", path, error);
}

FileLock::FileLock(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    m_File = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_File < 0) Fail("lock", path);
    // A signal can cut the wait short with EINTR; the wait then starts again.
    while (flock(m_File, LOCK_EX) != 0 && errno == EINTR) {
    }
}

FileLock::~FileLock() {
    // Closing the descriptor also gives up the flock; the file itself stays.
    close(m_File);
}

}  // namespace lantern::Packing
