#pragma once

#include "assets/asset_bundle_manager.h"
#include "assets/asset_config.h"
#include "support/app_test.h"
#include "support/folders.h"

namespace lantern::Kestrin::Asset {

// An application over the small content beside this file.
class LoaderTest : public AppTest {
protected:
    LoaderTest() {
        m_Setup.contentDir = FixtureDir("assets");
        Restart();
    }

    void StartLoader(AssetRequestEnum kind = AssetRequestEnum::Builtin) {
        AssetConfig::Instance().requestType = kind;
        Await(AssetBundleManager::Instance().Init());
    }

    void Await(Routine routine) {
        const RoutineHandle running = AssetBundleManager::Instance().StartRoutine(std::move(routine));
        ASSERT_TRUE(RunUntil([&] { return !running.IsRunning(); }));
    }

    // Whether the bundle is there once its load has ended.
    bool Load(const std::string& name) {
        Await(Asset::LoadAb(name));
        return Asset::HasAb(name);
    }
};

}  // namespace lantern::Kestrin::Asset
