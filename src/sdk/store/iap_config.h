#pragma once

#include <string>
#include <vector>

namespace lantern {

enum class IAPProductType { NonConsumable = 0, Consumable = 1, Subscription = 3 };

// One product of the catalogue. The members that start with CN_ are for the channels of mainland China.
struct IAPItem {
    static void JsonFields(auto& self, auto field) {
        field("ID", self.ID);
        field("Product_ID", self.Product_ID);
        field("BuyNum", self.BuyNum);
        field("Describe", self.Describe);
        field("Price", self.Price);
        field("ProductType", self.ProductType);
        field("SubscriptionTime", self.SubscriptionTime);
        field("CN_Product_ID", self.CN_Product_ID);
        field("CN_Price", self.CN_Price);
        field("CN_BuyNum", self.CN_BuyNum);
        field("CN_Describe", self.CN_Describe);
        field("CN_FirstBuyGiveNum", self.CN_FirstBuyGiveNum);
    }

    int ID = 0;              // the game's own; 1 is the promotion pack
    std::string Product_ID;  // the app store's
    int BuyNum = 0;          // gold
    std::string Describe;
    std::string Price;
    IAPProductType ProductType = IAPProductType::Consumable;
    int SubscriptionTime = 0;
    std::string CN_Product_ID;
    int CN_Price = 0;
    int CN_BuyNum = 0;
    std::string CN_Describe;
    int CN_FirstBuyGiveNum = 0;
};

// The product catalogue.
struct IAPConfig {
    static void JsonFields(auto& self, auto field) { field("iAPConfig", self.iAPConfig); }

    std::vector<IAPItem> iAPConfig;
};

}  // namespace lantern
