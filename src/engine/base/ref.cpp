/*
 * Throws for a `Ref` that is dereferenced without a live target.
 */
#include "engine/base/ref.h"

#include <stdexcept>

namespace lantern {

void ThrowMissingReference() {
    throw std::runtime_error("A reference is not set, or its object has been destroyed");
}

}  // namespace lantern
