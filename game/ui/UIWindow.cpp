#include "ui/UIWindow.h"

#include <algorithm>
#include <utility>

#include "core/UtilLabel.h"
#include "core/UtilResources.h"
#include "data/SOUND_INFO.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Runtime.h"
#include "ui/UIWindowManager.h"

engine::Ref<UIWindow> UIWindow::TopWindow;
std::function<void(bool)> UIWindow::ShowPopupFunc;
std::vector<engine::Ref<UIWindow>> UIWindow::ShowWins;

namespace {

const engine::RegisteredReset resetPopupStack([] {
    UIWindow::TopWindow = nullptr;
    UIWindow::ShowPopupFunc = nullptr;
    UIWindow::ShowWins.clear();
});

}  // namespace

void UIWindow::Init() {
    BaseUI::Init();
    CloseAction = nullptr;
}

void UIWindow::Show() {
    if (IsShow()) return;
    if (IsPopup) {
        if (!TopWindow && ShowPopupFunc) ShowPopupFunc(true);
        if (TopWindow && TopWindow != this) PreWindow = TopWindow;
        TopWindow = this;
        HideCoveredWindows();
    }
    if (!IsStatic && !IsListed(this)) {
        std::erase_if(ShowWins, [](const auto& entry) { return !entry; });
        ShowWins.emplace_back(this);
    }
    // The first activation runs OnAwake (and with it Init) and OnEnabled here.
    Util::SetActive(gameObject(), true);
    OnShow();
}

void UIWindow::Show(bool show) {
    if (show) {
        Show();
    } else {
        Close();
    }
}

void UIWindow::CloseAndAction(Action closeAction) {
    CloseAction = std::move(closeAction);
    Close();
}

void UIWindow::Close() {
    if (IsShow()) {
        if (!CloseSound.empty()) {
            if (UIWindowManager* manager = UIWindowManager::Inst()) {
                manager->PlayCloseSound(CloseSound);
            } else {
                SOUND_INFO::Play(CloseSound);
            }
        }
        // A popup pops the stack only from the top. One still covered by an overlay popup
        // just closes, as a hidden covered popup does, and comes back when the popup
        // above it closes.
        if (IsPopup && TopWindow == this) {
            TopWindow = PreWindow;
            PreWindow = nullptr;
            if (!TopWindow) {
                if (ShowPopupFunc) ShowPopupFunc(false);
                // A copy: the windows' activation hooks may show or close windows.
                const std::vector<engine::Ref<UIWindow>> shown = ShowWins;
                for (const auto& window : shown) {
                    Util::SetActive(window, true);
                }
            } else {
                Util::SetActive(TopWindow, true);
            }
        }
        OnClose();
        if (CloseAction) {
            // Taken out first: the action may set a new one for the next close.
            Action action = std::move(CloseAction);
            CloseAction = nullptr;
            action();
        }
    }
    Unlist(this);
}

void UIWindow::OnClose() { Util::SetActive(gameObject(), false); }

bool UIWindow::IsShow() const { return gameObject()->activeSelf(); }

float UIWindow::GetXPos() const { return transform()->position().x; }

float UIWindow::GetYPos() const { return transform()->position().y; }

void UIWindow::Command(int cmd, int param) {
    (void)cmd;
    (void)param;
}

engine::Routine UIWindow::_ItemIsInvisible(int number) {
    (void)number;
    co_await engine::NextFrame{};
}

void UIWindow::SetPos(float x, float y) {
    engine::Vector3 position = transform()->position();
    transform()->SetPosition({x, y, position.z});
}

void UIWindow::SetZPos(float z) {
    engine::Vector3 position = transform()->position();
    transform()->SetPosition({position.x, position.y, z});
}

void UIWindow::RebuildLayoutGroups() {
    if (engine::RectTransform* rect = MyRect()) Extension::RebuildLayoutGroups(rect);
}

void UIWindow::ForceMeshUpdate() {
    if (engine::RectTransform* rect = MyRect()) Extension::ForceMeshUpdate(rect);
}

UIWindow* UIWindow::FirstWindow() {
    // A popup shown again while covered can close the chain into a loop: stop at the
    // first popup met twice.
    std::vector<const UIWindow*> seen{this};
    UIWindow* first = this;
    while (UIWindow* previous = first->PreWindow.get()) {
        if (std::find(seen.begin(), seen.end(), previous) != seen.end()) break;
        seen.push_back(previous);
        first = previous;
    }
    return first;
}

void UIWindow::ClearShowWins() { ShowWins.clear(); }

void UIWindow::HideCoveredWindows() {
    const std::vector<engine::Ref<UIWindow>> shown = ShowWins;
    for (const auto& window : shown) {
        if (!window) continue;
        if (IsOverlay && window == PreWindow) continue;
        Util::SetActive(window, false);
    }
}

bool UIWindow::IsListed(const UIWindow* window) {
    return std::any_of(ShowWins.begin(), ShowWins.end(), [window](const auto& entry) { return entry == window; });
}

void UIWindow::Unlist(const UIWindow* window) {
    std::erase_if(ShowWins, [window](const auto& entry) { return !entry || entry == window; });
}
