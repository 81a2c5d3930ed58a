#pragma once

// For source files only, as json_util.h is heavy.

#include <optional>
#include <string>

#include "core/storage/json_util.h"
#include "engine/application.h"
#include "engine/io/resources.h"

namespace lantern::K_SDK {

// The record in a text resource; nothing when that is missing or unreadable.
template <class T>
std::optional<T> LoadSetting(const std::string& resource) {
    const std::optional<std::string> text = Resources::LoadText(resource);
    return text ? Kestrin::Core::JsonUtil::FromJson<T>(*text, resource) : std::nullopt;
}

// The one T of the run, read on first use. Without its resource it has its defaults.
template <class T>
T& KeptSetting(const std::string& resource) {
    struct Kept {
        std::optional<T> value;
    };
    std::optional<T>& kept = App().Slot<Kept>().value;
    if (!kept) kept = LoadSetting<T>(resource).value_or(T());
    return *kept;
}

}  // namespace lantern::K_SDK
