/*
 * Lets a window test build windows to order and then see what the manager did with them. A test
 * calls Register first, so that the name has a template when the manager opens it, and reads the
 * outcome through Window, Shown, Blurred and the order of the strings in hooks. The manager and
 * the game control are shared between tests, so GameCtrl is reset both before and after each one.
 */
#pragma once
// A headless runtime with the window manager, a main camera with its blur, and window
// templates whose flags each test chooses. TestWindow records its hooks.

#include <functional>
#include <string>
#include <vector>

#include "core/GameCtrl.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBlur.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "support/RuntimeFixture.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowManager.h"

namespace window_test {

class TestWindow : public UIWindow {
public:
    std::vector<std::string> hooks;
    // a close that does nothing, as a popup that may not close yet
    bool refuseClose = false;

    // Recorded before the base call, so that a hook set off by the base would come after it in the
    // list.
    void OnAwake() override {
        hooks.push_back("OnAwake");
        UIWindow::OnAwake();
    }
    // This hook and the three below only record: the base versions do not run for a TestWindow.
    void OnEnabled() override { hooks.push_back("OnEnabled"); }
    void OnDisabled() override { hooks.push_back("OnDisabled"); }
    void InitCreate() override { hooks.push_back("InitCreate"); }
    void OnShow() override { hooks.push_back("OnShow"); }
    void Close() override {
        if (!refuseClose) UIWindow::Close();
    }
};

struct Flags {
    bool popup = false;
    bool overlay = false;
    bool isStatic = false;
    bool lockEsc = false;
    bool savedActive = true;
};

class WindowFixture : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        GameCtrl::Reset();
        UIWindowManager::RegisterTemplate();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        blur_ = camera->AddComponent<engine::CameraBlur>();
        // Starts off, so Blurred() is false until something turns the blur on.
        blur_->SetEnabled(false);
    }
    void TearDown() override {
        GameCtrl::Reset();
        RuntimeFixture::TearDown();
    }

    // A template "UI/Windows/<name>" with a TestWindow and a button child "Button".
    static void Register(const std::string& name, Flags flags) {
        // The flags are captured by value, because the builder can run after Register has
        // returned.
        engine::Resources::RegisterTemplate("UI/Windows/" + name, [flags](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            auto* window = root.AddComponent<TestWindow>();
            window->IsPopup = flags.popup;
            window->IsOverlay = flags.overlay;
            window->IsStatic = flags.isStatic;
            window->IsLockEsc = flags.lockEsc;
            engine::GameObject* button = engine::GameObject::Create("Button");
            button->transform()->SetParent(root.transform(), false);
            button->AddComponent<engine::Button>();
            // Set last, once the children and components are in place.
            root.SetActive(flags.savedActive);
        });
    }

    static UIWindowManager* Manager() { return UIWindowManager::Inst(); }
    static TestWindow* Window(const std::string& name) {
        return dynamic_cast<TestWindow*>(UIWindowManager::Find(name));
    }
    // The window must exist and be a TestWindow, as Window gives null otherwise.
    static bool Shown(const std::string& name) { return Window(name)->IsShow(); }

    bool Blurred() const { return blur_ && blur_->enabled(); }

    engine::Ref<engine::CameraBlur> blur_;
};

}  // namespace window_test
