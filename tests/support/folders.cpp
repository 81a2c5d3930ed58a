/*
 * Builds the paths of packed content, fixtures and test files from two folders that the build
 * passes in as macros, without checking that they exist.
 */
#include "support/folders.h"

namespace lantern {

namespace fs = std::filesystem;

fs::path GameContentDir() {
    return fs::path(LANTERN_PACKED_DIR) / "content";
}

fs::path DeveloperContentDir() {
    return fs::path(LANTERN_PACKED_DIR) / "developer";
}

fs::path FixtureDir(const char* name) {
    return fs::path(LANTERN_PACKED_DIR) / "fixtures" / name;
}

fs::path TestFile(const char* path) {
    return fs::path(LANTERN_TESTS_DIR) / path;
}

}  // namespace lantern
