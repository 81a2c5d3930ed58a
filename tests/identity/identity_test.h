#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "identity/cloud/cos_mgr.h"
#include "identity/identity_settings.h"
#include "replay/player.h"
#include "support/identity_servers.h"
#include "support/temp_dir.h"

namespace lantern {

inline const PersonalIdentity kAdult{"林美文", "11000019900307001X"};
inline const PersonalIdentity kMinor{"小云", "110000201206020012"};
// The name of this device's identity record in the store.
inline const std::string kTkId = "41edc61cfa4ee374821ab0e8881b0207";
inline const std::string kRecord = "ap-chengdu/main/user/" + kTkId + ".txt";

// A mainland developer build with nothing in its scene, played against the loopback servers. Whatever the test does, no
// secret may reach the log.
class IdentityTest : public testing::Test {
protected:
    // What the device has been asked to do.
    struct Phone {
        bool hasTapTap = false;
        bool isLoading = false;
        int loadingShown = 0;
        std::vector<std::string> calls;   // "METHOD ARGUMENT"
        std::vector<std::string> events;  // the key of each cloud failure that was reported
    };

    ~IdentityTest() override;

    // Quits if need be, and starts on the same data folder. `adjust` runs before the scene loads.
    void Launch(const Action& adjust = {});
    void Reinstall();
    void StartCloud(CosMgr::CosProjectName project = CosMgr::CosProjectName::other,
                    CosMgr::CosRegionType region = CosMgr::CosRegionType::CN);

    // Plays until the condition holds; throws after a minute of game time.
    void Await(const std::function<bool()>& condition);
    bool Logged(const std::string& text) const;
    static int CountRequests(const LoopbackServer& server, const std::string& path);

    IdentityServers m_Servers;
    TempDir m_DataDir;
    ApplicationSetup m_Setup;
    Phone m_Phone;

private:
    mutable std::mutex m_LogMutex;
    std::string m_Log;

protected:
    std::optional<Player> m_Player;
};

}  // namespace lantern
