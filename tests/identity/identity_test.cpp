/*
 * Plays the game against loopback servers while decorators around the device's Java bridge and
 * analytics write what they see into the fixture's Phone record. Launch builds a player whose
 * prepare step installs those decorators. Tests then advance it through Await and look at the
 * record, the log and the servers' request lists. The decorators and the log sink refer to fixture
 * members, so the player must not outlive them.
 */
#include "identity_test.h"

#include <algorithm>

#include "core/build_setting.h"
#include "platform/desktop/logged_reporting.h"
#include "platform/device.h"
#include "support/folders.h"

namespace lantern {
namespace {

// Keeps the loading dialog off the screen, so that a test can act while a request is under way.
template <class Phone>
class WatchedJava : public JavaBridge {
public:
    WatchedJava(std::shared_ptr<JavaBridge> device, Phone& phone) : m_Device(std::move(device)), m_Phone(phone) {}

    JavaObject New(const std::string& className) override { return m_Device->New(className); }
    JavaValue GetStatic(const std::string& className, const std::string& field) override {
        return m_Device->GetStatic(className, field);
    }
    JavaValue CallStatic(const std::string& className, const std::string& method,
                         const JavaArguments& arguments) override {
        // These static calls are noted and still forwarded, whereas the calls that Call intercepts
        // by name do not reach the wrapped device.
        if (className == "com.kestrin.taptap.TapTapLogin") Note(method, arguments);
        return m_Device->CallStatic(className, method, arguments);
    }
    JavaValue Call(const JavaObject& object, const std::string& method, const JavaArguments& arguments) override {
        if (method == "isAppInstalled") return m_Phone.hasTapTap;
        if (method == "requestPermissions" || method == "ShowWeb") {
            Note(method, arguments);
        } else if (method.ends_with("ProgressDialog")) {
            m_Phone.isLoading = method.starts_with("show");
            // The flag adds 1 when a dialog is shown and 0 otherwise, so hiding one leaves the
            // count alone.
            m_Phone.loadingShown += m_Phone.isLoading;
        } else {
            return m_Device->Call(object, method, arguments);
        }
        return {};
    }

private:
    void Note(const std::string& method, const JavaArguments& arguments) {
        m_Phone.calls.push_back(arguments.empty() ? method : method + " " + JavaCast<std::string>(arguments[0]));
    }

    std::shared_ptr<JavaBridge> m_Device;
    Phone& m_Phone;
};

// Notes the cloud client's failures.
class WatchedAnalytics : public LoggedAnalytics {
public:
    explicit WatchedAnalytics(std::vector<std::string>& events) : m_Events(events) {}

    void OnEvent(const std::string& eventId, const AnalyticsParameters& parameters) override {
        if (eventId == "cos_exc") m_Events.push_back(parameters.at(0).first);
    }

private:
    std::vector<std::string>& m_Events;
};

}  // namespace

IdentityTest::~IdentityTest() {
    // The player goes first, so that the log searched below also holds the lines written while it
    // shuts down.
    m_Player.reset();
    EXPECT_FALSE(Logged(IdentityServers::kSecretKey));
    EXPECT_FALSE(Logged(IdentityServers::kStoreSecret));
}

void IdentityTest::Launch(const Action& adjust) {
    m_Setup.dataDir = m_DataDir.Path();
    m_Setup.contentDir = FixtureDir("identity");
    m_Setup.logSink = [this](LogLevel, const std::string& line) {
        const std::scoped_lock lock(m_LogMutex);
        m_Log += line + '\n';
    };
    // The action is captured by copy because the argument may be a temporary that ends with the
    // call to Launch.
    const auto prepare = [this, adjust] {
        auto& build = Kestrin::Core::BuildSetting::Setting();
        build.db = build.kDeveloperMark;
        build.isOverseas = false;
        m_Servers.Configure();
        Device& device = Device::Instance();
        device.java = std::make_shared<WatchedJava<Phone>>(device.java, m_Phone);
        device.analytics = std::make_shared<WatchedAnalytics>(m_Phone.events);
        // Runs after the defaults above, so a test can override them, for instance by setting
        // isOverseas to true.
        if (adjust) adjust();
    };
    m_Player.emplace(PlayerOptions{.setup = m_Setup, .prepare = prepare});
}

void IdentityTest::Reinstall() {
    m_Player.reset();
    // The player is gone by now, so its files are not deleted under it. The folder itself stays,
    // and Launch uses it again.
    for (const auto& entry : std::filesystem::directory_iterator(m_DataDir.Path())) remove_all(entry);
    Launch();
}

void IdentityTest::StartCloud(CosMgr::CosProjectName project, CosMgr::CosRegionType region) {
    CosMgr::Instance().Init(project, m_DataDir.Path() / "kestrin", region);
}

void IdentityTest::Await(const std::function<bool()>& condition) {
    for (int waits = 0; !condition(); ++waits) {
        // 1200 waits of 0.05 s make 60 s. The condition is tested once more after the last wait
        // before this throws.
        if (waits == 1200) throw ReplayError("what was awaited never came");
        m_Player->Wait(0.05f);
    }
}

bool IdentityTest::Logged(const std::string& text) const {
    const std::scoped_lock lock(m_LogMutex);
    return m_Log.find(text) != m_Log.npos;
}

int IdentityTest::CountRequests(const LoopbackServer& server, const std::string& path) {
    return static_cast<int>(std::ranges::count(server.Requests(), path, &LoopbackServer::Request::path));
}

}  // namespace lantern
