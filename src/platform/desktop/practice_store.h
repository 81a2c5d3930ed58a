#pragma once

#include "engine/base/ref.h"
#include "platform/app_store.h"

namespace lantern {

class DeviceDialog;

// An app store that takes no money, and says so. It shows the listed price, and the player confirms or cancels.
class PracticeStore : public AppStore {
public:
    void Start(std::vector<StoreProduct> products, Listener listener) override;
    void Buy(const std::string& storeId) override;
    std::string DisplayPrice(const std::string& storeId) const override;

private:
    const StoreProduct* Find(const std::string& storeId) const;

    std::vector<StoreProduct> m_Products;
    Listener m_Listener;
    Ref<DeviceDialog> m_Sheet;
};

}  // namespace lantern
