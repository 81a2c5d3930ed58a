#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/base/dispatcher.h"

namespace lantern {

// The outcome of a load that is carried out at the start of the next frame. Bundles are mapped and their assets decoded
// later, so loads are short, and ending on a fixed frame keeps a run repeatable. Copies share the outcome.
template <class T>
class AsyncResult {
public:
    explicit AsyncResult(std::function<T()> load) {
        Dispatcher::Post([outcome = m_Outcome, load = std::move(load)] { *outcome = load(); });
    }

    bool IsDone() const { return m_Outcome->has_value(); }
    float Progress() const { return IsDone() ? 1.0f : 0.0f; }
    // Empty until it is done.
    T Value() const { return m_Outcome->value_or(T()); }

private:
    std::shared_ptr<std::optional<T>> m_Outcome = std::make_shared<std::optional<T>>();
};

}  // namespace lantern
