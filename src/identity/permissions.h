#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lantern {

// A group of the device's permissions, as the consent pop-up explains it.
struct PermissionItem {
    static void JsonFields(auto& self, auto field) {
        field("permission", self.permission);
        field("name", self.name);
        field("des", self.des);
        field("icon", self.icon);
    }

    std::vector<std::string> permission;
    std::string name;
    std::string des;
    std::string icon;  // the name of a sprite among the resources
};

// The resource "Cfg/PermissionCfg".
struct PermissionCfg {
    // The first group that covers the permission, or null.
    const PermissionItem* Find(const std::string& key) const;

    static void JsonFields(auto& self, auto field) { field("permissionItems", self.permissionItems); }

    std::vector<PermissionItem> permissionItems;
};

// Handlers that hear a permission's name. Any thread may add and remove them.
class PermissionEvent {
public:
    using Handler = std::function<void(const std::string& permission)>;
    using Token = std::shared_ptr<const Handler>;

    Token Add(Handler handler);
    void Remove(const Token& token);
    // False when nobody listens.
    bool Raise(const std::string& permission) const;

private:
    using Handlers = std::vector<Token>;

    void Change(const std::function<void(Handlers&)>& edit);

    std::atomic<std::shared_ptr<const Handlers>> m_Handlers = std::make_shared<const Handlers>();
};

// The answers to a request for permissions, for a platform that gives them.
struct PermissionCallbacks {
    void onPermissionGranted(const std::string& permission) const { PermissionGranted.Raise(permission); }
    void onPermissionDenied(const std::string& permission) const { PermissionDenied.Raise(permission); }
    void onPermissionDeniedAndDontAskAgain(const std::string& permission) const {
        if (!PermissionDeniedAndDontAskAgain.Raise(permission)) onPermissionDenied(permission);
    }

    PermissionEvent PermissionGranted;
    PermissionEvent PermissionDenied;
    PermissionEvent PermissionDeniedAndDontAskAgain;
};

}  // namespace lantern
