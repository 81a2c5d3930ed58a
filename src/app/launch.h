#pragma once

#include <memory>

#include "engine/application.h"
#include "engine/application_setup.h"

namespace lantern {

// Wires the libraries into a new application and loads the scene, which is the resource template "Boot". `prepare` runs
// just before that, for a test to put its own services in place. Throws if the content has no such scene.
std::unique_ptr<Application> Launch(ApplicationSetup setup, const Action& prepare = {});

}  // namespace lantern
