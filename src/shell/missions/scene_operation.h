#pragma once

#include "engine/scene/component.h"

namespace lantern {

// What missions and pop-ups need of a step of the story. A kind's Describe says `Extends<SceneOperation>()`, so that
// templates may list it as one.
class SceneOperation : public Component {
public:
    // Takes on the look that its saved value calls for.
    virtual void Init() = 0;
    // 1 once it is done.
    virtual int Value() const = 0;
};

}  // namespace lantern
