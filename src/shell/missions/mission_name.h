#pragma once

#include "engine/base/enum_names.h"

namespace lantern {

// A member's name is also that of the mission's template, and its number is the mission index.
enum class MissionName { Mission1, Mission2, Mission3, Mission4, Mission5, Mission6, Mission7, Mission8, Mission9 };

constexpr auto EnumNames(MissionName) {
    return std::array{"Mission1", "Mission2", "Mission3", "Mission4", "Mission5",
                      "Mission6", "Mission7", "Mission8", "Mission9"};
}

inline constexpr int kMissionCount = static_cast<int>(EnumNames(MissionName{}).size());

// The first mission for an index that is no mission's.
constexpr MissionName MissionAt(int index) {
    return index >= 0 && index < kMissionCount ? static_cast<MissionName>(index) : MissionName::Mission1;
}

}  // namespace lantern
