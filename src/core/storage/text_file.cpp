#include "core/storage/text_file.h"

#include <filesystem>

#include "engine/application.h"
#include "engine/application_setup.h"
#include "engine/io/files.h"

namespace lantern::text_file {

std::string InDataFolder(std::string_view name) {
    return App().Setup().dataDir.string().append("/").append(name);
}

std::string Describe(const std::string& path, const std::error_code& error) {
    return path + ": " + error.message();
}

std::string Read(const std::string& path, Reporter report) {
    std::error_code error;
    std::string text = ReadWholeFile(path, error).value_or("");
    if (error && error != std::errc::no_such_file_or_directory) report(Describe(path, error));
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

void Delete(const std::string& path, Reporter report) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return;
    std::filesystem::remove(path, error);
    if (error) report(Describe(path, error));
}

}  // namespace lantern::text_file
