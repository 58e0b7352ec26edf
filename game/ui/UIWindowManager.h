#pragma once
// UIWindowManager: the persistent window manager. It keeps the registry of the windows the
// game may open (WindowType), makes each window from its template "UI/Windows/<name>" the
// first time it is asked for (as a child of the manager, placed among the other windows by
// its SortingOrder, so it draws above every window of a lower order), shows and closes windows, runs the
// popup hook (pause, hidden UINode, camera blur, physics sync), dispatches the back key
// (Escape, on release) and clears windows, dialogs and effects at a scene change.
//
// Windows are found by class name; only registered names can be found (an unregistered
// one logs a warning and gives none). A window that is destroyed reads as none and is made
// anew on its next look-up.

#include <cassert>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/DontDestroy.h"
#include "engine/base/Log.h"
#include "engine/base/StringHash.h"
#include "engine/base/TypeName.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowData.h"

class UIWindowManager final : public DontDestroy<UIWindowManager> {
public:
    using Action = std::function<void()>;
    using Predicate = std::function<bool()>;

    // set on the template
    engine::Ref<engine::Transform> UINode;    // hidden while any popup is up
    engine::Ref<engine::Transform> UIDialog;  // the layer of world-anchored dialogs and banners

    // the registry, one entry per window name in WindowType order
    std::vector<UIWindowData> DataList;
    // the scene's back-key block test and back action (when no popup is up)
    Predicate BlockEscFunc;
    Action EscAction;

    // whether UINode / UIDialog is active; false when missing
    bool EnabledUI() const;
    void SetEnabledUI(bool enabled);
    bool EnabledDialog() const;
    void SetEnabledDialog(bool enabled);

    // registry and windows
    void CreateData();
    engine::GameObject* CreateWindow(std::string_view path);
    UIWindow* FindWindow(std::string_view windowName);
    template <typename T>
    T* FindWindow();
    UIWindow* FindMadeWindow(std::string_view windowName) const;
    void ShowWindow(std::string_view windowName);
    template <typename T>
    T* ShowWindow();
    void CloseWindow(std::string_view windowName);
    // Plays a window's close sound unless one already played this frame: closing several
    // windows at once sounds once.
    void PlayCloseSound(std::string_view id);
    template <typename T>
    void CloseWindow();

    // static forms on the one manager
    static UIWindow* Find(std::string_view windowName);
    // Shows the window of that name; a window without a template is logged once.
    static UIWindow* Show(std::string_view windowName);
    template <typename T>
    static T* Find();
    template <typename T>
    static T* Show();
    // Shows the window, then sets its close action (after Show, whose first activation
    // clears it).
    template <typename T>
    static T* Show(UIWindow::Action closeAction);
    template <typename T>
    static void Close();
    template <typename T>
    static bool IsShow();
    // The window when it has been made (and is not destroyed); never makes it.
    template <typename T>
    static T* FindMade();
    template <typename T>
    static void UpdateWin();
    // Destroys the window at the end of the frame; its next look-up makes it anew.
    template <typename T>
    static void Clear();
    // Closes popups from the top down, then calls back. Stops when a close leaves the same
    // popup on top (a popup that refuses to close), so it always ends.
    static void CloseAllPopupWin(Action callback = nullptr);

    // back key
    void SetEscFunc(Predicate blockEscFunc, Action escAction);
    void ResetEscFunc();
    void OnESC();

    // scene-change clearing
    // Stops the manager's routines (a pending close-all ends without its callback), clears
    // windows, dialogs and effects and shows UINode again. The popup hook is not called.
    void ClearUI();
    // Destroys every window at once; the popup stack reads empty afterwards.
    void ClearWindow();
    // Gives every piece under the dialog layer back to the pool (a piece inside another piece
    // stays in it), destroys what remains.
    void ClearDialog();
    // Removes every live effect under the manager.
    void ClearEffect();
    // Every live dialog under the dialog layer follows its owner.
    void UpdateDialog();

    // Registers the manager's template "Prefab/UIWindowManager": a canvas root with the
    // nodes UINode and UIDialog.
    static void RegisterTemplate();

protected:
    void OnAwake() override;
    void Update() override;
    void LateUpdate() override;

private:
    // Puts a window just made among the others by its sorting order.
    static void PlaceBySortingOrder(UIWindow& made);
    void ShowPopup(bool show);
    engine::Routine CloseAllRoutine(Action callback);

    std::unordered_map<std::string, std::size_t, engine::StringHash, std::equal_to<>> index_;
    // ClearUI calls so far: a close-all whose own step cleared the UI stops there
    int clearCount_ = 0;
    int closeSoundFrame_ = -1;
};

template <typename T>
T* UIWindowManager::FindWindow() {
    UIWindow* window = FindWindow(engine::TypeName<T>());
    if (!window) return nullptr;
    T* typed = dynamic_cast<T*>(window);
    assert(typed && "a registered window's template must carry the window class of its name");
    return typed;
}

template <typename T>
T* UIWindowManager::ShowWindow() {
    T* window = FindWindow<T>();
    if (window) window->Show();
    return window;
}

template <typename T>
void UIWindowManager::CloseWindow() {
    if (T* window = FindWindow<T>()) window->Close();
}

template <typename T>
T* UIWindowManager::Find() {
    UIWindowManager* manager = Inst();
    return manager ? manager->FindWindow<T>() : nullptr;
}

template <typename T>
T* UIWindowManager::Show() {
    UIWindowManager* manager = Inst();
    return manager ? manager->ShowWindow<T>() : nullptr;
}

template <typename T>
T* UIWindowManager::Show(UIWindow::Action closeAction) {
    T* window = Find<T>();
    if (window) {
        window->Show();
        window->CloseAction = std::move(closeAction);
    }
    return window;
}

template <typename T>
void UIWindowManager::Close() {
    if (UIWindowManager* manager = Inst()) manager->CloseWindow<T>();
}

template <typename T>
bool UIWindowManager::IsShow() {
    T* window = Find<T>();
    return window && window->IsShow();
}

template <typename T>
T* UIWindowManager::FindMade() {
    UIWindowManager* manager = Inst();
    return manager ? dynamic_cast<T*>(manager->FindMadeWindow(engine::TypeName<T>())) : nullptr;
}

template <typename T>
void UIWindowManager::UpdateWin() {
    if (T* window = Find<T>()) window->UpdateWin();
}

template <typename T>
void UIWindowManager::Clear() {
    if (T* window = Find<T>()) engine::Destroy(window->gameObject());
}

template <typename T>
T* UIWindow::GetThis() {
    return UIWindowManager::Find<T>();
}
