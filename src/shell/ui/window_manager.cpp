/*
 * Keeps one instance for each window name. The first opening makes it from its template, later
 * ones show the same instance again, and since entries stay in m_WindowDic, lookups find hidden
 * windows too.
 */
#include "shell/ui/window_manager.h"

#include "core/boot_object.h"
#include "core/log.h"
#include "shell/ui/ui_root.h"

namespace lantern {

WindowManager& WindowManager::Instance() {
    return BootObject::Hosted<WindowManager>();
}

WindowBase* WindowManager::Open(WindowName name) {
    WindowBase* window = Find(name);
    if (!window) {
        window = m_WindowPrefabDic.Make<WindowBase>(EnumName(name), nullptr);
        // Nothing is stored, so the next call tries the template again.
        if (!window) return nullptr;
        window->GetNode().SetParent(&UIRoot::Instance().WindowPanel(window->GetDepth()));
        // Entered before Init, so that a lookup made from there already finds the window.
        m_WindowDic[name] = window;
        window->Init(name);
    }
    window->Open();
    return window;
}

WindowBase* WindowManager::Find(WindowName name) const {
    const auto found = m_WindowDic.find(name);
    return found == m_WindowDic.end() ? nullptr : found->second.Get();
}

WindowBase* WindowManager::Get(WindowName name) const {
    WindowBase* window = Find(name);
    if (!window) Log::w("不存在已打开窗口：" + EnumName(name));
    return window;
}

void WindowManager::CloseWindow(WindowName name) {
    if (WindowBase* window = Find(name)) return window->Close();
    Log::w("不存在可关闭窗口：" + EnumName(name));
}

}  // namespace lantern
