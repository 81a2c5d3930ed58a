#pragma once

#include <string>

#include "engine/scene/node.h"

namespace lantern {

// Shows the graphics of its node and below it only once a step of the story is done, and hides them again when the
// story starts anew: the title's ninth lantern, lit after the ending. It looks whenever its node opens.
class ShownOnceDone : public Component {
public:
    static void Describe(Schema<ShownOnceDone>& schema);

    void SetKey(std::string key) { m_Key = std::move(key); }

    void OnEnable() override;

private:
    std::string m_Key;  // a progress key
};

}  // namespace lantern
