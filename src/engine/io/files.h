#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace lantern {

// Who may read a file that is written.
enum class FileAccess { Ordinary, OwnerOnly };

// The whole file, or nothing when it cannot be read. Neither logs: the caller knows whether that matters.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::error_code& error);

// Replaces the file, making its folder when need be. The bytes go to a temporary file beside it, are flushed to disk
// and only then take its name, so a failure or a crash at any moment leaves the old content or the new.
// Gives the reason when it fails.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                                  FileAccess access = FileAccess::Ordinary);

}  // namespace lantern
