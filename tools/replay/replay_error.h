#pragma once

#include <stdexcept>

namespace lantern {

// A script that is wrong, or a line of one that did not hold.
class ReplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace lantern
