#pragma once

#include <optional>

#include "engine/io/asset.h"

namespace lantern {
class BundleFile;
}

// The read-only assets of the build, at hand from the start with no bundle to load. Main thread only.
namespace lantern::Resources {

// Null when there is no such resource.
std::shared_ptr<const Asset> Load(EntryKind kind, std::string_view name);

template <class T>
std::shared_ptr<const T> Load(std::string_view name) {
    return std::static_pointer_cast<const T>(Load(T::kKind, name));
}

std::optional<std::string> LoadText(std::string_view name);

// Where they are kept; null for an application without content.
std::shared_ptr<const BundleFile> File();

// Puts other text under a name for the rest of the run, or with nothing hides the name: a test's own settings.
void OverrideText(const std::string& name, std::optional<std::string> text);

}  // namespace lantern::Resources
