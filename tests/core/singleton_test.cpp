/*
 * Checks the two kinds of singleton: plain objects made on first use, and components that live on
 * a scene node. Both run OnSingletonInit once per instance and allow a successor after Dispose.
 * The component kind also adopts one that is already in the scene, and otherwise places its own
 * under a parent node that depends on the type.
 */
#include "core/singleton.h"

#include <future>

#include "core/component_singleton.h"
#include "core/timers/time_mgr.h"
#include "support/app_test.h"

namespace lantern::Kestrin::Core {
namespace {

class Plain : public Singleton<Plain> {
public:
    void OnSingletonInit() override { ++inits; }
    int inits = 0;

private:
    // The constructor is private, so the creator needs this friendship to make the object.
    friend SingletonCreator;
    Plain() = default;
};

struct Unmakeable : Singleton<Unmakeable> {
    explicit Unmakeable(int) {}
};

// Asks for itself while it starts, as the real managers do through their helpers.
struct Service : ComponentSingleton<Service> {
    void Awake() override {
        // Instance is asked for while it is still being made; it must find this same object rather
        // than start a second one, which the count of inits confirms later.
        if (asksOnWaking) Instance();
    }
    void OnSingletonInit() override { ++Instance()->inits; }

    bool asksOnWaking = true;
    int inits = 0;
};

using SingletonTest = AppTest;

TEST_F(SingletonTest, APlainOneIsMadeOnceUntilDisposed) {
    auto elsewhere = std::async(std::launch::async, [] { return &Plain::Instance(); });
    Plain& first = Plain::Instance();
    EXPECT_EQ(elsewhere.get(), &first);

    first.Dispose();
    EXPECT_NE(&Plain::Instance(), &first);
    EXPECT_EQ(first.inits, 1);
    EXPECT_THROW(Unmakeable::Instance(), std::logic_error);
}

TEST_F(SingletonTest, AComponentIsPlacedAtItsPath) {
    Node& sdk = Node::Create("K_SDK");
    EXPECT_EQ(TimeMgr::Instance()->GetNode().Parent(), &sdk);
    EXPECT_FALSE(sdk.SurvivesSceneLoads());

    const Service& service = *Service::Instance();
    EXPECT_EQ(service.GetNode().Path(), "[MonoSingelton]/Service");
    EXPECT_TRUE(service.GetNode().Parent()->SurvivesSceneLoads());
    EXPECT_EQ(service.inits, 1);
}

TEST_F(SingletonTest, AComponentInTheSceneIsAdopted) {
    auto placed = std::make_unique<Service>();
    placed->asksOnWaking = false;
    const Component& component = Node::Create("Anywhere").AddComponent(std::move(placed));
    EXPECT_EQ(Service::Instance(), &component);
    EXPECT_EQ(Service::Instance()->inits, 1);
}

TEST_F(SingletonTest, OnlyDisposeAllowsAnotherComponent) {
    const Ref<Service> first = Service::Instance();
    first->Dispose();
    const Ref<Service> second = Service::Instance();
    RunFrames();
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(Service::Instance(), second.Get());

    // Destroying the node without Dispose leaves the singleton spent: Instance gives null
    // afterwards instead of making a third one.
    second->GetNode().DestroyNow();
    EXPECT_EQ(Service::Instance(), nullptr);
}

}  // namespace
}  // namespace lantern::Kestrin::Core
