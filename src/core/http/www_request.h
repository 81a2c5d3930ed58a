#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace lantern {

// A bare GET with no time-out and no retry, on an object that survives scene loads.
class WWWRequest : public Component {
public:
    void Start() override;

    // Hands over whatever text arrived, even after a failure. With no address nothing is called.
    Routine IRequest(std::string url, std::function<void(const std::string&)> onReadResult);
    // Whether the text that was last handed over came with a failure.
    bool Failed() const { return m_Failed; }

private:
    bool m_Failed = false;
};

}  // namespace lantern
