#pragma once
// SingletoneWindow<T>: a window class with one window, kept in This. The window manager
// makes it on first use; InitCreate registers it at once and hides it until the manager
// shows it. T is the deriving window class itself.

#include "core/UtilResources.h"
#include "engine/object/Ref.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowManager.h"

template <typename T>
class SingletoneWindow : public UIWindow {
public:
    static inline engine::Ref<T> This;

    static void Create() {
        if (This) return;
        This = UIWindowManager::Find<T>();
        Util::SetActive(This, false);
    }

    void InitCreate() override {
        UIWindow::InitCreate();
        Create();
    }
};
