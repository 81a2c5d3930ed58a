/*
 * Delivers named events synchronously to subscribers held in an application slot, one list of
 * records per name. Adding appends a record, removing blanks it, and sending walks the list by
 * index. Because callbacks can re-enter any of these, records are erased only when no send of that
 * name is running.
 */
#include "core/event_center.h"

#include <map>
#include <vector>

#include "engine/application.h"
#include "engine/base/platform_log.h"

namespace lantern::K_SDK {
namespace {

// Unsubscribing only empties a record, so that a send under way keeps its place; the last send to end sweeps up.
struct Subscriptions {
    std::vector<EventStruct> records;
    int sendsUnderWay = 0;
};

struct Hub {
    std::map<std::string, Subscriptions> notifyDic;
};

auto& NotifyDic() {
    return App().Slot<Hub>().notifyDic;
}

bool IsStale(const EventStruct& record) {
    // True for a blanked record and for one whose owner is gone; a subscription made with a null
    // owner is therefore never called.
    return !record.regTaget || !record.action;
}

}  // namespace

void EventCenter::AddEvent(Owner regTaget, const std::string& name, Callback action) {
    NotifyDic()[name].records.push_back({std::move(regTaget), std::move(action)});
}

void EventCenter::SetEvent(Owner regTaget, const std::string& name, Callback action) {
    // Blanked rather than cleared, as a send of this name may be walking the list.
    for (EventStruct& record : NotifyDic()[name].records) record = {};
    AddEvent(std::move(regTaget), name, std::move(action));
}

void EventCenter::RemoveEvent(const Owner& regTaget) {
    for (auto& [name, subscriptions] : NotifyDic()) {
        for (EventStruct& record : subscriptions.records) {
            if (record.regTaget == regTaget) record = {};
        }
    }
}

void EventCenter::SendEvent(const std::string& name, const std::any& args) {
    const auto found = NotifyDic().find(name);
    if (found == NotifyDic().end()) return;

    // The references hold during callbacks: a map does not move its entries when others are added,
    // and no entry is removed here.
    auto& [records, sendsUnderWay] = found->second;
    ++sendsUnderWay;
    // The size is read anew each round, so a record added by a callback is reached in this same
    // send.
    for (std::size_t index = 0; index < records.size(); ++index) {
        // Copied because a callback may grow the vector or blank its own record while it runs.
        const EventStruct record = records[index];
        if (!IsStale(record)) RunLogged([&] { record.action(args); });
    }
    // A nested send of the same name brings the count from 2 to 1 and erases nothing, so the outer
    // index stays right.
    if (--sendsUnderWay == 0) std::erase_if(records, IsStale);
}

void EventCenter::AddEvent(Owner regTaget, EventCenterName name, Callback action) {
    AddEvent(std::move(regTaget), EnumName(name), std::move(action));
}

void EventCenter::SetEvent(Owner regTaget, EventCenterName name, Callback action) {
    SetEvent(std::move(regTaget), EnumName(name), std::move(action));
}

void EventCenter::SendEvent(EventCenterName name, const std::any& args) {
    SendEvent(EnumName(name), args);
}

std::string EventCenter::TextOf(const std::any& args) {
    // any_cast needs the exact type, and a string literal is stored in std::any as const char*, so
    // both are tried.
    if (const auto* text = std::any_cast<std::string>(&args)) return *text;
    if (const auto* literal = std::any_cast<const char*>(&args)) return *literal;
    return {};
}

}  // namespace lantern::K_SDK
