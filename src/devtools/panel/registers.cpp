/*
 * Turns the paths that registers give into items of the debug tree. Each helper goes through Add,
 * which puts the register's root folder in front, splits off the last name as the item's own and
 * leaves the folders to DevViewMaker. The registers at the end use these helpers to add play
 * times, the log and the test scene.
 */
#include "devtools/panel/registers.h"

#include <fmt/core.h>

#include "core/helpers/text.h"
#include "devtools/harnesses/test_scene.h"
#include "devtools/panel/develope_manager.h"
#include "devtools/panel/log_viewer.h"
#include "devtools/panel/overlay.h"
#include "engine/base/time.h"
#include "sdk/tools.h"

namespace lantern {

using namespace Kestrin::Develope;

std::string DevelopeButtonRegister::PathCombine(const std::string& subPath) const {
    return foldRoot().empty() ? subPath : foldRoot() + "/" + subPath;
}

// "a/b/c" gives "a/b" and "c". A name without a slash gives an empty folder, as npos plus 1 wraps
// to 0 in both searches.
std::pair<std::string, std::string> DevelopeButtonRegister::SplitPath(const std::string& origin) {
    const std::size_t leaf = origin.rfind('/') + 1;
    const std::string folder = origin.substr(0, leaf);
    return {folder.substr(0, folder.find_last_not_of('/') + 1), origin.substr(leaf)};
}

template <class Item, class... Args>
void DevelopeButtonRegister::Add(const std::string& subPath, Args... args) const {
    const auto [folder, leaf] = SplitPath(PathCombine(subPath));
    DevViewMaker::AddContent(folder, std::make_shared<Item>(leaf, std::move(args)...));
}

void DevelopeButtonRegister::AddLabel(const std::string& subPath, TextSource getText) const {
    Add<DevLabel>(subPath, std::move(getText));
}

void DevelopeButtonRegister::AddDelegateButton(const std::string& subPath, Action onClick) const {
    Add<DevButtonDelegate>(subPath, std::move(onClick));
}

// The path is asked for once here, which fixes the folder and the first name. Later answers change
// only the caption, so the button never moves to another panel.
void DevelopeButtonRegister::AddDelegateButton(const TextSource& getPath, Action onClick) const {
    Add<DevButtonDelegate>(getPath(), std::move(onClick), getPath);
}

void DevelopeButtonRegister::AddDelegateButtonWithLabel(const std::string& subPath, TextSource getText,
                                                        Action onClick) const {
    // The suffix keeps the label's name apart from the button's in the same panel. Without an
    // action only the label is added.
    AddLabel(subPath + "label", std::move(getText));
    if (onClick) AddDelegateButton(subPath, std::move(onClick));
}

void DevelopeButtonRegister::AddInput(const std::string& subPath, DevInput::Handler onInputComplete) const {
    Add<DevInput>(subPath, std::move(onInputComplete));
}

void DevBase_Main::Init() {
    // The text is worked out at each draw, so the time keeps running while the panel is open.
    AddLabel("总游戏时长",
             [] { return "总游戏时长:" + EngineExtensions::_ToDayHourMin(K_SDK::Tools::GameTotalTime()); });
    AddLabel("本次游戏时长", [] { return fmt::format("本次游戏时长:{0}秒", static_cast<int>(Time::SinceStartup())); });
    AddDelegateButton("日志 Log", [] {
        // There may be no viewer in the scene; the overlay closes either way.
        if (auto* viewer = Scene::Instance().FindComponent<LogViewer>()) viewer->Show();
        DevelopeManager::Instance()->Close();
    });
}

void DevTestScene::Init() {
    AddDelegateButton("测试场景 Test scene", [] {
        TestScene::Open();
        DevelopeManager::Instance()->Close();
    });
}

}  // namespace lantern
