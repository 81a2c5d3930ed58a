/*
 * Runs the loads of single assets and of scenes, with a callback once they are done. A scene is a
 * template found by name: Single loads it through Scene, Additive instantiates it beside what is
 * there.
 */
#include "assets/load_operations.h"

#include "engine/base/platform_log.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace lantern {
namespace {

bool LoadLevel(const std::string& name, LoadSceneMode mode) {
    const TemplatePtr level = FindAsset<Template>(name);
    if (!level) {
        // An unknown name ends in false and changes no scene.
        PlatformLog::Error("There is no scene named " + name);
    } else if (mode == LoadSceneMode::Single) {
        Scene::Instance().Load(*level);
    } else {
        level->Instantiate();
    }
    return level != nullptr;
}

}  // namespace

bool LoadAssetOperation::IsDown() {
    if (m_Request.IsDone() && m_CallBack) m_CallBack(m_Request.Value());
    return m_Request.IsDone();
}

LoadLevelOperation::LoadLevelOperation(std::string LevelName, LoadSceneMode LoadMode, Action CallBack)
    : m_Request([name = std::move(LevelName), LoadMode] { return LoadLevel(name, LoadMode); }),
      m_CallBack(std::move(CallBack)) {}

bool LoadLevelOperation::IsDown() {
    if (m_Request.IsDone() && m_CallBack) m_CallBack();
    return m_Request.IsDone();
}

}  // namespace lantern
