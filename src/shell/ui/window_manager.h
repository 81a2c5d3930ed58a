#pragma once

#include <algorithm>
#include <map>

#include "shell/ui/template_cache.h"
#include "shell/ui/window_base.h"

namespace lantern {

// Makes, finds and closes the windows.
class WindowManager : public Component {
public:
    static WindowManager& Instance();

    void Init() {}

    // Makes it when need be. Missing when its template is.
    template <class T>
    Ref<T> OpenWindow(WindowName name = T::kName) {
        return As<T>(Open(name));
    }

    // Open or hidden. Missing, with a warning, when it was never made.
    template <class T>
    Ref<T> GetWindow(WindowName name = T::kName) const {
        return As<T>(Get(name));
    }

    // The same without the warning.
    template <class T>
    Ref<T> FindWindow() const {
        return As<T>(Find(T::kName));
    }

    void CloseWindow(WindowName name);

    template <class T>
    bool IsAnyOpen() const {
        return std::ranges::any_of(m_WindowDic, [](const auto& entry) {
            const auto* window = dynamic_cast<const T*>(entry.second.Get());
            return window && window->IsOpen();
        });
    }

private:
    template <class T>
    static T* As(WindowBase* window) {
        return window ? &dynamic_cast<T&>(*window) : nullptr;
    }

    WindowBase* Open(WindowName name);
    WindowBase* Get(WindowName name) const;
    WindowBase* Find(WindowName name) const;

    std::map<WindowName, Ref<WindowBase>> m_WindowDic;
    TemplateCache m_WindowPrefabDic;
};

}  // namespace lantern
