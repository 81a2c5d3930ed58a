#pragma once

#include <string>
#include <string_view>
#include <system_error>

// What the file helpers share.
namespace lantern::text_file {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

using Reporter = void (*)(std::string_view line);

std::string InDataFolder(std::string_view name);
std::string Describe(const std::string& path, const std::error_code& error);

// The text without a leading byte-order mark. A missing file is empty text; any other failure is reported too.
std::string Read(const std::string& path, Reporter report);
// A missing file is no failure.
void Delete(const std::string& path, Reporter report);

}  // namespace lantern::text_file
