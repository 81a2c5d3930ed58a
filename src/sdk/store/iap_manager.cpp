/*
 * Loads the product catalogue of the channel, starts the device's store with it and reports each
 * purchase to the handler that asked for it. Init() must find a catalogue before the store starts,
 * and purchases are accepted only after the store has reported ready. BuyProduct() remembers the
 * id and the handler; the store's answer is matched to a product, made into an IAPResult and
 * delivered by BuyResult(). All lookups read m_Config, and the pointers they return point into it.
 */
#include "sdk/store/iap_manager.h"

#include <algorithm>
#include <span>

#include <fmt/core.h>

#include "core/log.h"
#include "core/storage/json_util.h"
#include "engine/io/resources.h"
#include "platform/device.h"
#include "sdk/ksdk.h"
#include "sdk/platform_flags.h"

namespace lantern {
namespace {

using K_SDK::Platform;
using Kestrin::Core::JsonUtil;

const char* MessageOf(ErrorType type) {
    switch (type) {
        case ErrorType::Not_Init: return "内购未初始化成功";
        case ErrorType::User_Canceled: return "用户取消购买";
        case ErrorType::TimeOut: return "购买超时,自动取消";
        default: return "未知错误";
    }
}

// Only Bought uses the constructor that looks up the amount of gold; the other outcomes carry an
// error and its message.
IAPResult ResultOf(int id, PurchaseOutcome outcome) {
    switch (outcome) {
        case PurchaseOutcome::Bought: return IAPResult(id);
        case PurchaseOutcome::Cancelled: return {id, ErrorType::User_Canceled};
        case PurchaseOutcome::TimedOut: return {id, ErrorType::TimeOut};
        default: return {id, ErrorType::Other};
    }
}

// A view, not a copy: it is valid only while the config it was given lives unchanged. Without a
// catalogue it is empty, so the lookups need no check of their own.
std::span<const IAPItem> Products(const std::optional<IAPConfig>& config) {
    return config ? config->iAPConfig : std::span<const IAPItem>();
}

// Searches from the front, so among duplicates the earliest product wins. Null when none matches.
template <class Value>
const IAPItem* FirstWith(std::span<const IAPItem> products, Value IAPItem::*member, const Value& value) {
    const auto found = std::ranges::find(products, value, member);
    return found != products.end() ? &*found : nullptr;
}

}  // namespace

// Needs the loaded catalogue for the amount. An id that is not in it turns the whole result into
// an error, even after a purchase.
IAPResult::IAPResult(int id) : ID(id) {
    if (const IAPItem* item = IAPManager::Instance()->GetIAPItemByID(id)) {
        BuyNum = item->BuyNum;
    } else {
        *this = IAPResult(id, ErrorType::Other);
    }
}

IAPResult::IAPResult(int id, ErrorType type) : ID(id), errorMsg(MessageOf(type)), errorType(type) {}

IAPResult::IAPResult(int id, std::string eMsg) : ID(id), errorMsg(std::move(eMsg)), errorType(ErrorType::Other) {}

// A catalogue that is already loaded is not read again, but the store is started again. Without
// one the store is not started.
void IAPManager::Init() {
    if (m_Config || LoadCatalogue()) StartStore();
}

// A channel "abc" reads "KSDK/IAP/abc/IAPConfig". A missing resource is an ordinary case and only
// warns, whereas text that cannot be parsed is logged as an error; both return false.
bool IAPManager::LoadCatalogue() {
    const bool isPhone = Platform::IsAndroid() || Platform::IsiOS();
    const std::string path = isPhone ? "KSDK/IAP/" + KSDK::ChannelName() + "/IAPConfig" : "KSDK/IAP/IAPConfig";
    const std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        Log::w("渠道 [" + KSDK::ChannelName() + "] 未配置内购商品表,跳过内购初始化");
        return false;
    }
    Log::i("==当前加载的内购配置[" + path + "]");
    m_Config = JsonUtil::FromJson<IAPConfig>(*text, path);
    Log::i("==IAPconfig:" + JsonUtil::ToJson(m_Config));
    if (!m_Config) {
        Log::e("=============[ 内购 ] 配置文件错误!=================");
        return false;
    }
    Log::w("=============[ 内购 ] 配置初始成功=================");
    return true;
}

void IAPManager::StartStore() {
    std::vector<StoreProduct> products;
    // The store gets the general id, price and amount; the CN_ members are not passed on.
    for (const IAPItem& item : Products(m_Config)) products.push_back({item.Product_ID, item.Price, item.BuyNum});

    const auto finished = [this](const std::string& storeId, PurchaseOutcome outcome) {
        // Two products may share a store id, so the one that was asked for comes first.
        const IAPItem* item = GetIAPItemByID(m_BuyID);
        // If products 3 and 7 share a store id and 7 was asked for, m_BuyID gives 7, where the
        // search by store id alone would give 3. That search serves when the answer is for another
        // product than the last one asked for.
        if (!item || item->Product_ID != storeId) item = GetIAPItemByProductID(storeId);
        BuyResult(item ? ResultOf(item->ID, outcome) : IAPResult(m_BuyID, ErrorType::Other));
    };
    Device::Instance().store->Start(std::move(products), {.ready = Guarded(*this, [this] { m_Inited = true; }),
                                                          .purchaseFinished = Guarded(*this, finished)});
}

bool IAPManager::IsInit() const {
    if (!m_Inited) Log::i("----------------- 内购还未初始化成功 -----------");
    return m_Inited;
}

// Until the store is ready this returns at once, and paySuccess is not called. The id and the
// handler are stored before Buy, so they are in place however soon the answer comes.
void IAPManager::BuyProduct(int id, PayHandler paySuccess) {
    if (!IsInit()) return;
    m_OnPaySuccess = std::move(paySuccess);
    m_BuyID = id;
    m_IsPurchasing = true;
    if (const IAPItem* item = GetIAPItemByID(id)) Device::Instance().store->Buy(item->Product_ID);
}

void IAPManager::BuyResult(const IAPResult& result) {
    m_IsPurchasing = false;
    // Taken out before it runs, so the handler may start another purchase without losing the new
    // handler, and a repeated answer finds none and stops here.
    const PayHandler handler = std::exchange(m_OnPaySuccess, nullptr);
    if (!handler) return;
    Log::i(fmt::format("== IAPManager BuyResult productId {0}", result.ID));
    handler(result.isSuc(), result);
}

// An empty string means not ready, no catalogue or an unknown id; only the last is logged as an
// error.
std::string IAPManager::GetProdectPrice(int id) const {
    if (!m_Inited || !m_Config) return "";
    const IAPItem* item = GetIAPItemByID(id);
    if (!item) {
        Log::e("----------------- 获取商品价格错误!");
        return "";
    }
    return Platform::IsEditor() ? item->Price : Device::Instance().store->DisplayPrice(item->Product_ID);
}

// Searches from the back: if id 5 is listed with 100 and later with 200, this gives 200, while
// GetIAPItemByID returns the record with 100. An unknown id gives -1, so check before adding the
// result to a balance.
int IAPManager::GetBuyNumByID(int id) const {
    const auto products = Products(m_Config);
    const auto last = std::ranges::find(products.rbegin(), products.rend(), id, &IAPItem::ID);
    if (last != products.rend()) return last->BuyNum;
    Log::w("==配置表中没有对应的商品ID:" + std::to_string(id));
    return -1;
}

const IAPItem* IAPManager::GetIAPItemByID(int id) const {
    return FirstWith(Products(m_Config), &IAPItem::ID, id);
}

const IAPItem* IAPManager::GetIAPItemByProductID(const std::string& productId) const {
    return FirstWith(Products(m_Config), &IAPItem::Product_ID, productId);
}

const IAPItem* IAPManager::GetIAPItemByCnDescribe(const std::string& describe) const {
    return FirstWith(Products(m_Config), &IAPItem::CN_Describe, describe);
}

// Returns copies in catalogue order, which stay valid on their own; empty without a catalogue.
std::vector<IAPItem> IAPManager::GetSubscriptionItems() const {
    std::vector<IAPItem> subscriptions;
    for (const IAPItem& item : Products(m_Config)) {
        if (item.ProductType == IAPProductType::Subscription) subscriptions.push_back(item);
    }
    return subscriptions;
}

}  // namespace lantern
