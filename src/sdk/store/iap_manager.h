#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/component_singleton.h"
#include "sdk/store/iap_config.h"

namespace lantern {

enum class ErrorType { None, Not_Init, User_Canceled, TimeOut, Other };

// The outcome of one purchase.
struct IAPResult {
    IAPResult() = default;
    explicit IAPResult(int id);  // a success, unless the catalogue has no such product
    IAPResult(int id, ErrorType type);
    IAPResult(int id, std::string eMsg);

    bool isSuc() const { return errorType == ErrorType::None && errorMsg.empty(); }

    int ID = 0;
    int BuyNum = 0;  // gold
    int code = 0;
    std::string errorMsg;
    ErrorType errorType = ErrorType::None;
};

// The game's way to the device's app store, and the keeper of the product catalogue.
class IAPManager : public Kestrin::Core::ComponentSingleton<IAPManager> {
public:
    static constexpr Kestrin::Core::ComponentSingletonAttribute kPlacement{"K_SDK/IAPManager"};

    using PayHandler = std::function<void(bool succeeded, const IAPResult& result)>;

    static void Create() { Instance()->Init(); }

    // Loads the catalogue and starts the store, which is ready some frames later.
    void Init();
    bool IsInit() const;

    // Does nothing until the store is ready. A new purchase takes the place of one under way.
    void BuyProduct(int id, PayHandler paySuccess);
    void BuyResult(const IAPResult& result);
    bool IsPurchasing() const { return m_IsPurchasing; }
    int BuyID() const { return m_BuyID; }

    std::string GetProdectPrice(int id) const;  // empty until the store is ready
    int GetBuyNumByID(int id) const;            // -1 for an unknown product

    const std::optional<IAPConfig>& IAP_Config() const { return m_Config; }
    const IAPItem* GetIAPItemByID(int id) const;
    const IAPItem* GetIAPItemByProductID(const std::string& productId) const;
    const IAPItem* GetIAPItemByCnDescribe(const std::string& describe) const;
    std::vector<IAPItem> GetSubscriptionItems() const;

private:
    bool LoadCatalogue();
    void StartStore();

    std::optional<IAPConfig> m_Config;
    bool m_Inited = false;
    bool m_IsPurchasing = false;
    PayHandler m_OnPaySuccess;
    int m_BuyID = 0;
};

}  // namespace lantern
