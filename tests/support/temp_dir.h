#pragma once

#include "scratch_folder.h"

namespace lantern {

// A test's own empty folder, which goes with all it holds when the test does.
class TempDir : public ScratchFolder {
public:
    TempDir() : ScratchFolder("ninth-lantern") {}
};

}  // namespace lantern
