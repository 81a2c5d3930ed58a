/*
 * Plays a purchase through with a dialog in place of a payment. Start keeps the products and the
 * listener, and Buy looks the product up, opens the sheet and turns its answer into an outcome.
 * The listener is called through the Dispatcher rather than straight from Buy or the sheet.
 */
#include "platform/desktop/practice_store.h"

#include <algorithm>

#include "engine/base/dispatcher.h"
#include "platform/desktop/device_dialog.h"

namespace lantern {
namespace {

constexpr int kConfirmed = 1;

}  // namespace

void PracticeStore::Start(std::vector<StoreProduct> products, Listener listener) {
    m_Products = std::move(products);
    m_Listener = std::move(listener);
    Dispatcher::Post(m_Listener.ready);
}

void PracticeStore::Buy(const std::string& storeId) {
    // The earlier sheet closes without reporting an outcome. Clearing m_Sheet matters for the last
    // check in Buy, which would otherwise take the old sheet for a new one.
    if (m_Sheet) std::exchange(m_Sheet, nullptr)->Dismiss();
    // Holds copies of the callback and the id, because the sheet answers after Buy has returned.
    const auto finish = [finished = m_Listener.purchaseFinished, storeId](PurchaseOutcome outcome) {
        Dispatcher::Post([=] { finished(storeId, outcome); });
    };
    if (const StoreProduct* product = Find(storeId)) {
        // Without gold the text is empty, which makes the dialog hide that slot.
        const std::string gold = product->gold > 0 ? "× " + std::to_string(product->gold) : "";
        m_Sheet = DeviceDialog::Open("Device_Store", {gold, product->listPrice}, [finish](int answer) {
            finish(answer == kConfirmed ? PurchaseOutcome::Bought : PurchaseOutcome::Cancelled);
        });
    }
    // Reached with no sheet for an unknown id as well as for a missing template.
    if (!m_Sheet) finish(PurchaseOutcome::Failed);
}

std::string PracticeStore::DisplayPrice(const std::string& storeId) const {
    const StoreProduct* product = Find(storeId);
    return product ? product->listPrice : "";
}

// The pointer leads into m_Products, so it holds until Start replaces the list.
const StoreProduct* PracticeStore::Find(const std::string& storeId) const {
    const auto found = std::ranges::find(m_Products, storeId, &StoreProduct::storeId);
    return found != m_Products.end() ? &*found : nullptr;
}

}  // namespace lantern
