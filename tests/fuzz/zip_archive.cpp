// A cloud backup's archive, unpacked into a folder as a restore does. Beyond not crashing, nothing may be written
// outside the target folder.

#include <filesystem>

#include "fuzz_app.h"
#include "sdk/zip_helper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lantern;
    namespace fs = std::filesystem;
    auto app = fuzz::StartApp({.files = {{"backup.zip", std::string_view(reinterpret_cast<const char*>(data), size)}}});
    const fs::path archive = fuzz::DataDir() / "backup.zip";
    const fs::path target = fuzz::DataDir() / "restored" / "inside";
    fs::create_directories(target);

    K_SDK::ZipHelper::UnZip(archive, target, nullptr);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fuzz::DataDir())) {
        const fs::path& path = entry.path();
        const bool expected =
            path == archive || path == target.parent_path() || path.native().starts_with(target.native());
        if (!expected) fuzz::Fault("the archive wrote " + path.string());
    }
    return 0;
}
