#pragma once

#include "shell/missions/mission_base.h"
#include "shell/ui/text_id.h"  // first, or the compiler takes its members for shadows of the names below

namespace lantern {

// Plays a mission's arrival dialogue and shows its ad, where it has them and they are still due.
void EnterMission(MissionName name);

// The root of one of the nine missions, which differ only in how they are first entered.
template <MissionName kName>
class MissionRoot : public MissionBase {
public:
    void Start() override { EnterMission(kName); }
};

using Mission1 = MissionRoot<MissionName::Mission1>;
using Mission2 = MissionRoot<MissionName::Mission2>;
using Mission3 = MissionRoot<MissionName::Mission3>;
using Mission4 = MissionRoot<MissionName::Mission4>;
using Mission5 = MissionRoot<MissionName::Mission5>;
using Mission6 = MissionRoot<MissionName::Mission6>;
using Mission7 = MissionRoot<MissionName::Mission7>;
using Mission8 = MissionRoot<MissionName::Mission8>;
using Mission9 = MissionRoot<MissionName::Mission9>;

}  // namespace lantern
