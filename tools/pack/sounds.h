#pragma once

#include <vector>

#include "pack/source_tree.h"
#include "pack/workshop.h"

namespace lantern::Packing {

// Names every clip in `clips`, and gives the jobs that fill them with Ogg Vorbis.
std::vector<Job> PlanSounds(const SourceTree& tree, Entries& clips);

}  // namespace lantern::Packing
