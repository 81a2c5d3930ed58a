#include "devtools/components.h"

#include "devtools/harnesses/cos_test.h"
#include "devtools/harnesses/test_scene.h"
#include "devtools/panel/develope_manager.h"
#include "devtools/panel/log_viewer.h"
#include "engine/scene/component_registry.h"

namespace lantern {

void RegisterDevtools(ComponentRegistry& registry) {
    registry.Add<CosTest>("CosTest");
    registry.Add<Kestrin::Develope::DevelopeManager>("DevelopeManager");
    registry.Add<LogViewer>("LogViewer");
    registry.Add<TestScene>("TestScene");
}

}  // namespace lantern
