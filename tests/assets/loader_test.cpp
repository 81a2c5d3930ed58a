#include "loader_test.h"

#include <gmock/gmock.h>

#include "assets/asset_utility.h"
#include "assets/load_operations.h"
#include "core/build_setting.h"
#include "engine/audio/audio_source.h"
#include "engine/io/resources.h"
#include "engine/io/text_asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "platform/asset_delivery.h"

namespace lantern::Kestrin::Asset {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Names = std::vector<std::string>;

// Asking too early is harmless: before the loader starts, and before the bundle is loaded, the
// result is empty.
TEST_F(LoaderTest, TheFiveBundlesLoadOnTheNextFrameAndGiveTypedAssets) {
    using enum AssetBundleNames;
    AssetBundleManager& manager = AssetBundleManager::Instance();
    EXPECT_FALSE(manager.LoadAsset<Template>(prefabs, "Door"));
    StartLoader();
    EXPECT_FALSE(manager.LoadAsset<Template>(prefabs, "Door"));
    EXPECT_TRUE(TakeError("==AB 资源[prefabs]还未加载!"));

    int completions = 0;
    manager.LoadAssetBundleAsync(AssetBundleManager::AllBundleNames(), [&] { ++completions; });
    // The callback must not run inside the call, even for local files; it comes once for the whole
    // list, not once per bundle.
    EXPECT_EQ(completions, 0);
    RunFrames();
    ASSERT_EQ(completions, 1);

    const auto table = manager.LoadAsset<TextAsset>(gamedatas, "LanguageText");
    const auto picture = manager.LoadAsset<Sprite>(textures, "DoorPicture");
    const auto bell = manager.LoadAsset<AudioClip>(sounds, "bell");
    const auto door = manager.LoadAsset<Template>(prefabs, "Door");
    ASSERT_TRUE(table && picture && bell && door);
    EXPECT_THAT(table->Text(), HasSubstr("Verschlossen."));
    EXPECT_NEAR(bell->Length(), 0.25, 0.001);

    // The template refers to a sprite and a clip that live in other bundles, so the copy shows
    // that those references were resolved.
    const Node& copy = *door->Instantiate();
    EXPECT_EQ(copy.GetComponent<Image>()->GetSprite()->Size(), picture->Size());
    EXPECT_EQ(copy.GetComponent<AudioSource>()->Clip(), bell);
    EXPECT_TRUE(copy.GetComponent<AudioSource>()->IsPlaying());

    // A request through another bundle's name gives the very same clip, while the wrong type or an
    // empty name gives nothing.
    EXPECT_EQ(manager.LoadAsset<AudioClip>(others, "bell"), bell);
    EXPECT_FALSE(manager.LoadAsset<Sprite>(sounds, "bell"));
    EXPECT_FALSE(manager.LoadAsset<Sprite>(textures, ""));
    EXPECT_TRUE(TakeError("==加载的资源名称为[空]"));

    // Case is ignored here as well. The clip can no longer be found by name although the variable
    // bell is still in scope.
    Asset::Unload("SOUNDS", true);
    EXPECT_FALSE(Asset::GetAssetBundle("sounds") || FindAsset<AudioClip>("bell"));
}

TEST_F(LoaderTest, EveryAssetOfTheGamesOwnBundlesLoads) {
    // The fixture has already started over the small content, so the new folder needs a restart to
    // count.
    m_Setup.contentDir = GameContentDir();
    Restart();
    StartLoader();
    Asset::LoadABAsync(AssetBundleManager::AllBundleNames());
    ASSERT_TRUE(RunUntil([] { return !Asset::IsAnyLoading(); }));
    EXPECT_TRUE(Asset::HasAb("others"));

    for (const auto& [bundle, kind] : {std::pair{"gamedatas", EntryKind::Text},
                                       {"textures", EntryKind::Sprite},
                                       {"sounds", EntryKind::Sound},
                                       {"prefabs", EntryKind::Template}}) {
        ASSERT_TRUE(Asset::HasAb(bundle)) << bundle;
        const auto names = Asset::GetAssetBundle(bundle)->Names(kind);
        // Without this an empty bundle would pass, because the loop below would have nothing to
        // check.
        EXPECT_FALSE(names.empty()) << bundle;
        for (const std::string_view name : names)
            EXPECT_TRUE(Asset::LoadAsset(kind, bundle, std::string(name))) << name;
    }
}

// The list holds a duplicate and an empty name, yet its callback runs once, when the shared load
// of "sounds" ends.
TEST_F(LoaderTest, CallersShareOneRequestAndAreAnsweredInOrder) {
    StartLoader();
    Names answers;
    const auto answer = [&](const char* who) -> Action { return [&answers, who] { answers.push_back(who); }; };
    Asset::LoadABAsync("Sounds", answer("first"));
    Asset::LoadABAsync(Names{"sounds", "", "sounds"}, answer("list"));
    Asset::LoadABAsync(Names{}, answer("empty"));
    Asset::LoadABAsync(Names{""}, answer("blank"));
    // The name is listed as soon as it has been asked for, before a frame has run.
    EXPECT_THAT(Asset::GetLoadedABNames(), ElementsAre("sounds"));
    RunFrames();
    Asset::LoadABAsync("sounds", answer("late"));
    // Lists with nothing to load are answered at once and so overtake "first"; "late" finds the
    // bundle loaded and is also answered within its call.
    EXPECT_THAT(answers, ElementsAre("empty", "blank", "first", "list", "late"));
    // The request's node must be gone once it has answered.
    EXPECT_TRUE(AssetUtility::GetGroup("[AssetRequest]").Children().empty());
}

TEST_F(LoaderTest, ABundleThatCannotBeOpenedEndsEveryWaitAndCanBeAskedForAgain) {
    StartLoader();
    // The second round shows that a failure leaves nothing behind that would block or silently
    // answer a new request.
    for (int round = 0; round < 2; ++round) {
        bool handedOver = false;
        Asset::LoadABAsync("lost");
        // Becomes true only if the callback ran and was handed nothing, so a callback that never
        // comes fails the test too.
        Asset::LoadAssetAsync<TextAsset>("lost", "x", [&](const auto& asset) { handedOver = !asset; });
        EXPECT_FALSE(Load("lost"));
        EXPECT_TRUE(handedOver);
        EXPECT_TRUE(TakeError("==AssetBundle [lost] 未能加载成功!"));
        EXPECT_TRUE(TakeError("lost"));
    }
}

TEST_F(LoaderTest, TheNameMapSplitsAtTheLastUnderscoreAndSkipsWhatIsMalformed) {
    const std::string older(32, '1'), newer(32, '2');
    // Holds a valid entry, an empty one, one without an underscore, one whose ending is too short
    // for an MD5, and the first name again with a newline after it.
    Resources::OverrideText("abmd5", "a_b_" + older + ",,bare,short_123,a_b_" + newer + "\n");
    // The override alone changes nothing; Parse has to read it.
    EXPECT_FALSE(AssetConfig::GetAbConfig("a_b"));
    AssetConfig::Parse();
    EXPECT_EQ(AssetConfig::ABNameMap()->size(), 1u);
    // Of two entries for one name the later wins, and the newline is not part of its MD5.
    EXPECT_EQ(AssetConfig::GetAbConfig("a_b")->Md5, newer);
    EXPECT_EQ(AssetUtility::GetAbPath("a_b").filename(), "a_b_" + newer + "\n");
    // A name without a valid entry falls back to the bare file name.
    EXPECT_EQ(AssetUtility::GetAbPath("short").filename(), "short");
    EXPECT_TRUE(Logged("\"bare\"") && Logged("\"short_123\""));
}

// Answers each request with the pack it was built with, in place of the platform's delivery
// service.
class FakeDelivery : public AssetDelivery {
public:
    explicit FakeDelivery(AssetPack pack) : m_Pack(std::move(pack)) {}
    void Retrieve(const std::string&, std::function<void(const AssetPack&)> onDone) override {
        // Posting lets Retrieve return before the answer arrives. The task copies onDone, whose
        // reference may not last that long, but holds a bare pointer to this object, which
        // therefore has to live until the task has run.
        Dispatcher::Post([this, onDone] { onDone(m_Pack); });
    }

private:
    AssetPack m_Pack;
};

TEST_F(LoaderTest, AnAppBundleLoadsFromItsPackAndWithoutOneEndsEmptyHanded) {
    Core::BuildSetting::Setting().isAppBundle = true;
    // The number comes back in the error below, and with no folder given there is nothing to load
    // from.
    AssetDelivery::Current() = std::make_shared<FakeDelivery>(AssetPack{6, {}});
    StartLoader();
    EXPECT_TRUE(TakeError("==Couldn't load google bundle pack : 6"));
    EXPECT_FALSE(Load("sounds"));
    EXPECT_TRUE(TakeError("[sounds] 未能加载成功!"));

    // The new name exists nowhere in the build, so a successful load can come only from the pack's
    // folder.
    copy(AssetUtility::GetAbPath("sounds"), m_DataDir / "only_in_the_pack");
    AssetDelivery::Current() = std::make_shared<FakeDelivery>(AssetPack{0, m_DataDir.Path()});
    StartLoader();
    EXPECT_TRUE(Load("only_in_the_pack"));
}

TEST_F(LoaderTest, TheGameShipsATransparentSpriteForOneThatIsMissing) {
    StartLoader();
    auto& image = Node::Create("Frame").AddComponent<Image>();
    auto& doomed = Node::Create("Doomed").AddComponent<Image>();
    Asset::LoadAssetAsync<Sprite>("textures", "no such picture", image);
    Asset::LoadAssetAsync<Sprite>("textures", "no such picture", doomed);
    // The load is still under way here; its end has to cope with an image that no longer exists.
    doomed.GetNode().DestroyNow();
    RunFrames();
    ASSERT_TRUE(image.GetSprite());
    // A missing sprite is replaced by a transparent one, so the frame shows nothing instead of a
    // plain box.
    EXPECT_EQ(image.GetSprite()->Name(), "KestrinMask_a");
    EXPECT_EQ(image.GetSprite()->AlphaAt({0.5f, 0.5f}), 0);
}

// A test body is no coroutine, so the waiting needs a routine of its own. It holds just a pointer:
// the operation must outlive it, which Await ensures by returning after the routine has ended.
Routine WaitFor(LoadOperationBase* operation) {
    co_await *operation;
}

TEST_F(LoaderTest, AnAwaitedOperationCallsBackOnce) {
    StartLoader();
    ASSERT_TRUE(Load("prefabs") && Load("textures") && Load("sounds"));
    int calls = 0;
    LoadAssetOperation asset(Asset::GetAssetBundle("sounds")->LoadAsync(EntryKind::Sound, "bell"),
                             [&](auto) { ++calls; });
    // No frame has passed since the request, so nothing has been done yet.
    EXPECT_EQ(asset.GetPrograss(), 0);
    Await(WaitFor(&asset));
    EXPECT_TRUE(asset.GetAsset<AudioClip>() && !asset.GetAsset<Sprite>());

    LoadLevelOperation level("Door", LoadSceneMode::Additive, [&] { ++calls; });
    Await(WaitFor(&level));
    EXPECT_TRUE(Scene::Instance().Find("Door"));
    // One call from each of the two operations; resuming the awaiting routine must not trigger a
    // second.
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace lantern::Kestrin::Asset
