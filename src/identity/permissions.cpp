#include "identity/permissions.h"

#include <algorithm>

namespace lantern {

const PermissionItem* PermissionCfg::Find(const std::string& key) const {
    const auto covers = [&](const PermissionItem& item) { return std::ranges::count(item.permission, key) > 0; };
    const auto found = std::ranges::find_if(permissionItems, covers);
    return found == permissionItems.end() ? nullptr : &*found;
}

PermissionEvent::Token PermissionEvent::Add(Handler handler) {
    Token token = std::make_shared<const Handler>(std::move(handler));
    Change([&](Handlers& handlers) { handlers.push_back(token); });
    return token;
}

void PermissionEvent::Remove(const Token& token) {
    Change([&](Handlers& handlers) { std::erase(handlers, token); });
}

bool PermissionEvent::Raise(const std::string& permission) const {
    const auto handlers = m_Handlers.load();
    for (const Token& handler : *handlers) (*handler)(permission);
    return !handlers->empty();
}

void PermissionEvent::Change(const std::function<void(Handlers&)>& edit) {
    auto seen = m_Handlers.load();
    for (;;) {
        const auto changed = std::make_shared<Handlers>(*seen);
        edit(*changed);
        if (m_Handlers.compare_exchange_weak(seen, changed)) return;
    }
}

}  // namespace lantern
