/*
 * Makes a uniquely named folder under the system's temporary directory, and removes it with its
 * contents when the object goes.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <stdexcept>

namespace lantern {

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "ninth-lantern-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
    m_Path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

}  // namespace lantern
