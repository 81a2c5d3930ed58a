/*
 * Reads and replaces whole files with POSIX calls whose failures come back as error codes. Both
 * directions use a descriptor that closes with its scope and a helper that turns errno into an
 * error code. A replacement runs in a fixed order: make the folder, remove the old temporary file,
 * write and flush a new one, then rename it over the target.
 */
#include "engine/io/files.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace lantern {
namespace {

// An open file descriptor, closed with its scope.
class Descriptor {
public:
    explicit Descriptor(int number) : m_Number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(m_Number);
    }

    bool IsOpen() const { return m_Number >= 0; }
    int Number() const { return m_Number; }

private:
    int m_Number;
};

// Call this right after the failing call, before another can change errno. In a return statement
// it runs before the descriptor's destructor, so the close cannot disturb the result.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAndFlush(const std::filesystem::path& path, std::string_view bytes, FileAccess access) {
    // The umask still narrows this: with 022, 0666 becomes 0644.
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    // O_EXCL refuses an existing file, so the mode applies to a new file and not to a leftover
    // with other rights.
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!file.IsOpen()) return LastError();
    while (!bytes.empty()) {
        // A write may take only part of the bytes; the rest goes round again, as does a call that
        // a signal interrupted.
        const ssize_t count = write(file.Number(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return LastError();
        if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return fsync(file.Number()) == 0 ? std::error_code() : LastError();
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return ReadWholeFile(path, ignored);
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::error_code& error) {
    error.clear();
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    std::string bytes;
    std::array<char, 1 << 16> chunk;
    // A failed open skips the loop with its errno intact. An empty file gives an empty string, not
    // nothing.
    while (file.IsOpen()) {
        const ssize_t count = read(file.Number(), chunk.data(), chunk.size());
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) break;
        if (count > 0) bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    error = LastError();
    return std::nullopt;
}

std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, FileAccess access) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (error) return error;

    // The name is always the same, so what a crash leaves behind goes with the next write.
    const std::filesystem::path temporary = path.parent_path() / ("." + path.filename().string() + ".new");
    unlink(temporary.c_str());
    error = WriteAndFlush(temporary, bytes, access);
    if (!error) std::filesystem::rename(temporary, path, error);
    if (error) unlink(temporary.c_str());
    return error;
}

}  // namespace lantern
