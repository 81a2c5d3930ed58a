#pragma once

#include <functional>
#include <string>

#include "core/component_singleton.h"
#include "core/helpers/dictionary.h"
#include "core/timers/routine_runner.h"

namespace lantern::K_SDK {

// The SDK layer's runner, which also calls named actions every frame.
class DelayCallAction : public Kestrin::Core::ComponentSingleton<DelayCallAction, RoutineRunner> {
public:
    static constexpr Kestrin::Core::ComponentSingletonAttribute kPlacement{"[DelayCallAction]"};

    using UpdateAction = std::function<void(float deltaTime)>;

    // Does nothing: the instance comes with the first Instance.
    static void Create() {}

    // Here a whole number means seconds too.
    void DelayStart(float time, Action callback) { DelayAction(time, std::move(callback)); }
    void NextFrame(Action callback) { StartRoutine(Delay(std::move(callback))); }
    static Routine DelayFloat(float time, Action callback) { return RoutineRunner::Delay(time, std::move(callback)); }
    static Routine Delay(Action callback) { return RoutineRunner::Delay(1, std::move(callback)); }

    // What an action adds or removes counts from the next frame.
    void AddUpdateAction(const std::string& name, UpdateAction action) { m_UpdateActions[name] = std::move(action); }
    void RemoveUpdateAction(const std::string& name) { m_UpdateActions.erase(name); }
    void RemoveAllUpdateAction() { m_UpdateActions.clear(); }
    bool IsRunAction() const { return m_IsRunAction; }

    void Update() override;

private:
    Dictionary<std::string, UpdateAction> m_UpdateActions;
    bool m_IsRunAction = false;
};

}  // namespace lantern::K_SDK
