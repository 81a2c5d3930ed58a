/*
 * Fills the build settings from a JSON text resource as their application slot is constructed, and
 * hands out that one shared object. Each setter changes it in place and then writes it out whole,
 * so readers see the change at once.
 */
#include "core/build_setting.h"

#include "core/storage/file_util.h"
#include "core/storage/json_util.h"
#include "engine/application.h"
#include "engine/io/resources.h"

namespace lantern::Kestrin::Core {
namespace {

struct BuildSettingState {
    BuildSettingState() {
        const std::string text = Resources::LoadText("BuildSet").value_or("");
        // Missing, empty or unparsable text leaves every field at its default.
        if (!text.empty()) setting = JsonUtil::FromJson<BuildSetting>(text).value_or(BuildSetting());
    }

    BuildSetting setting;
};

}  // namespace

BuildSetting& BuildSetting::Setting() {
    return App().Slot<BuildSettingState>().setting;
}

void BuildSetting::SetIsDB(bool value) {
    // IsDB compares with this exact mark, so a db of 1 does not count as a developer build.
    Setting().db = value ? kDeveloperMark : 0;
    Save();
}

void BuildSetting::SetIsAppBundle(bool value) {
    Setting().isAppBundle = value;
    Save();
}

void BuildSetting::SetCustomArgs(std::string value) {
    Setting().customArgs = std::move(value);
    Save();
}

void BuildSetting::SetPrivacyUrl(std::string value) {
    Setting().privacyUrl = std::move(value);
    Save();
}

void BuildSetting::SetTermsUrl(std::string value) {
    Setting().termsUrl = std::move(value);
    Save();
}

void BuildSetting::Save() {
    FileUtil::WriteFileInProject("/Assets/Resources/BuildSet.txt", JsonUtil::ToJson(Setting()));
}

}  // namespace lantern::Kestrin::Core
