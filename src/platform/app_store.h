#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lantern {

// A product as the game lists it. A real store needs only the id, and keeps prices of its own.
struct StoreProduct {
    std::string storeId;
    std::string listPrice;
    int gold = 0;
};

enum class PurchaseOutcome { Bought, Cancelled, TimedOut, Failed };

// The device's app store. It answers on the main thread, and never before the call that asked has returned.
class AppStore {
public:
    struct Listener {
        std::function<void()> ready;
        std::function<void(const std::string& storeId, PurchaseOutcome outcome)> purchaseFinished;
    };

    virtual ~AppStore() = default;

    virtual void Start(std::vector<StoreProduct> products, Listener listener) = 0;
    virtual void Buy(const std::string& storeId) = 0;
    virtual std::string DisplayPrice(const std::string& storeId) const = 0;
};

}  // namespace lantern
