#pragma once
// UIWindow: the base of every screen and popup.
//
// A window is shown exactly while its object is active itself. Popups form a linked stack:
// TopWindow is its head and each popup's PreWindow is the popup it covered. While any
// popup is up the windows under it are hidden (deactivated), except a static window, and
// the one directly below an overlay popup. ShowPopupFunc is told when the first popup
// opens (true) and when the last one closes (false).
//
// Every window reference here reads as none once its window is destroyed, so destroying
// windows (a scene change) empties the stack without further bookkeeping.

#include <functional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "ui/BaseUI.h"

class UIWindow : public BaseUI {
public:
    using Action = std::function<void()>;

    // set on the template
    bool IsPopup = false;    // takes part in the popup stack
    bool IsOverlay = false;  // opened over a popup, leaves that popup visible
    bool IsStatic = false;   // never hidden by popups, never listed as shown
    bool IsLockEsc = false;  // while this is the top popup, the back key does nothing
    // Windows draw (and take touches) above those of a lower order, and among equal orders
    // in the order they were made; the popup stack does not change it.
    int SortingOrder = 0;
    static constexpr int kOverlayOrder = 100;  // the busy overlay, over every ordinary window
    static constexpr int kToastOrder = 200;    // toasts and tooltips, over the busy overlay too
    // The sound id played when the shown window closes, by any path; none when empty. The
    // windows with a close button sound kCloseSound.
    std::string CloseSound;
    static constexpr const char* kCloseSound = "BT_CLOSE_SOUND";

    // the popup that was on top when this popup opened
    engine::Ref<UIWindow> PreWindow;
    // run once, and cleared, when the window closes
    Action CloseAction;

    // the popup stack, shared by all windows
    static engine::Ref<UIWindow> TopWindow;
    static std::function<void(bool)> ShowPopupFunc;
    // Every shown window that is not static, in the order they were shown; each at most
    // once. Entries of destroyed windows read as none and are skipped.
    static std::vector<engine::Ref<UIWindow>> ShowWins;

    void Init() override;

    // run once, right after the window manager made the window from its template
    virtual void InitCreate() {}
    // refresh asked for by the window's list cells
    virtual void UpdateWin() {}
    virtual void Show();
    void Show(bool show);
    virtual void CloseAndAction(Action closeAction);
    virtual void Close();
    // the last step of Show
    virtual void OnShow() {}
    // the hiding step of Close
    virtual void OnClose();
    virtual bool IsShow() const;
    virtual float GetXPos() const;
    virtual float GetYPos() const;
    virtual void Command(int cmd, int param);
    virtual engine::Routine _ItemIsInvisible(int number);

    void SetPos(float x, float y);
    void SetZPos(float z);
    // the first popup of the chain this popup belongs to
    UIWindow* FirstWindow();
    // Lays out every layout group under the window now, not at the end of the frame.
    void RebuildLayoutGroups();
    // Every label under the window rebuilds its text mesh now.
    void ForceMeshUpdate();

    static void ClearShowWins();
    // the window manager's window of class T (defined in ui/UIWindowManager.h)
    template <typename T>
    static T* GetThis();

private:
    void HideCoveredWindows();
    static bool IsListed(const UIWindow* window);
    static void Unlist(const UIWindow* window);
};
