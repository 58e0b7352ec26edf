/*
 * Turns window names into live windows and handles popups, the back key and scene clearing around
 * them. CreateData fills DataList and index_ and installs the popup hook, so it has to run before
 * the first look-up; OnAwake sees to that. A look-up goes from the name through index_ to a slot
 * in DataList, which FindWindow fills from the template when it is empty. ClearUI and
 * CloseAllRoutine share clearCount_, by which a running close-all notices that the UI was cleared
 * under it.
 */
#include "ui/UIWindowManager.h"

#include <utility>

#include "core/ExtensionObjects.h"
#include "core/GameCtrl.h"
#include "core/UtilPlatform.h"
#include "core/UtilResources.h"
#include "data/SOUND_INFO.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/LayerMask.h"
#include "engine/object/Objects.h"
#include "engine/physics/PhysicsSync.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/BaseDialog.h"
#include "ui/BaseEffect.h"
#include "ui/WindowType.h"

namespace {

// Frames between two checks for a leftover blur: half a second at 60 frames a second.
constexpr int kBlurRepairFrames = 30;

// The live components T under root (its own object excluded), inactive ones included, held
// as Refs so that destroying one while walking the list is safe.
template <typename T>
std::vector<engine::Ref<T>> Below(engine::Transform* root) {
    std::vector<T*> found;
    root->GetComponentsInChildren(found, true);
    std::vector<engine::Ref<T>> pieces;
    pieces.reserve(found.size());
    for (T* piece : found) {
        // The search also finds components on root itself; they are dropped here so that a caller
        // clearing the list does not clear the node it started from.
        if (piece->gameObject() != root->gameObject()) pieces.emplace_back(piece);
    }
    return pieces;
}

}  // namespace

// ---- nodes

bool UIWindowManager::EnabledUI() const { return UINode && UINode->gameObject()->activeSelf(); }

void UIWindowManager::SetEnabledUI(bool enabled) { Util::SetActive(UINode, enabled); }

bool UIWindowManager::EnabledDialog() const { return UIDialog && UIDialog->gameObject()->activeSelf(); }

void UIWindowManager::SetEnabledDialog(bool enabled) { Util::SetActive(UIDialog, enabled); }

// ---- registry and windows

void UIWindowManager::CreateData() {
    // On a repeated call the windows made so far are destroyed before their slots go, so none is
    // left without an entry.
    for (UIWindowData& data : DataList) {
        if (data.Instance) engine::Destroy(data.Instance.get());
        data.Instance = nullptr;
    }
    DataList.clear();
    index_.clear();
    for (const WindowType::Group& group : WindowType::WinGroups()) {
        for (std::string_view name : group.Windows) {
            // DataList.size() is the slot that the next line fills, so it is read before the entry
            // is added. For a name listed twice, try_emplace keeps the first slot, and look-ups go
            // there.
            index_.try_emplace(std::string(name), DataList.size());
            DataList.emplace_back(std::string(name));
        }
    }
    // The hook is static and can outlive this manager, so it holds a Ref and does nothing once the
    // manager is destroyed.
    UIWindow::ShowPopupFunc = [self = engine::Ref<UIWindowManager>(this)](bool show) {
        if (self) self->ShowPopup(show);
    };
}

engine::GameObject* UIWindowManager::CreateWindow(std::string_view path) {
    engine::GameObject* made = Util::LoadResource(path, transform(), false, true);
    // windows lie on the "UI" layer, which the world's tap picking looks through
    if (made) {
        const int ui = engine::LayerMask::NameToLayer("UI");
        made->SetLayer(ui);
        Extension::SetChildLayer(made->transform(), ui);
    }
    return made;
}

// Returns the window of that name and makes it when its slot is empty, so even a plain question
// can create a window; FindMadeWindow looks without making one. The result is none for an
// unregistered name, a missing template or an object that carries no UIWindow.
UIWindow* UIWindowManager::FindWindow(std::string_view windowName) {
    auto entry = index_.find(windowName);
    if (entry == index_.end()) {
        engine::Log::Warning("not found window data [type=" + std::string(windowName) + "]");
        return nullptr;
    }
    UIWindowData& data = DataList[entry->second];
    if (!data.Instance) {
        data.Instance = CreateWindow("UI/Windows/" + data.WindowName);
        if (!data.Instance) {
            // The slot stays empty, so later look-ups try the template again, while the key with
            // the window's name keeps the warning to one for each window.
            engine::Log::Once(engine::LogLevel::Warning, "window-template:" + data.WindowName,
                              "no template for the window " + data.WindowName + "; it cannot open");
        } else {
            if (UIWindow* window = data.Instance->GetComponent<UIWindow>()) {
                // Placed before InitCreate, so the window's own set-up already runs at its final
                // position among the others.
                PlaceBySortingOrder(*window);
                window->InitCreate();
            }
        }
    }
    return data.Instance ? data.Instance->GetComponent<UIWindow>() : nullptr;
}

UIWindow* UIWindowManager::FindMadeWindow(std::string_view windowName) const {
    auto entry = index_.find(windowName);
    if (entry == index_.end()) return nullptr;
    const UIWindowData& data = DataList[entry->second];
    return data.Instance ? data.Instance->GetComponent<UIWindow>() : nullptr;
}

// Children that are no windows, such as UINode, are passed over. With windows of order 0, 10 and
// 20 at indices 2, 3 and 4, a new one of order 10 moves to index 4: after its equal, before the
// 20. If no window has a higher order, the new one stays last.
void UIWindowManager::PlaceBySortingOrder(UIWindow& made) {
    // the new window is the manager's last child: it goes before the first window of a higher order
    engine::Transform* node = made.transform();
    engine::Transform* parent = node->parent();
    if (!parent) return;
    for (int i = 0, count = parent->childCount(); i < count; ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (child == node) continue;
        const UIWindow* other = child->GetComponent<UIWindow>();
        if (other && other->SortingOrder > made.SortingOrder) {
            node->SetSiblingIndex(i);
            return;
        }
    }
}

void UIWindowManager::ShowWindow(std::string_view windowName) {
    if (UIWindow* window = FindWindow(windowName)) window->Show();
}

// Uses FindWindow, so closing a window that was not made yet makes it first.
void UIWindowManager::CloseWindow(std::string_view windowName) {
    if (UIWindow* window = FindWindow(windowName)) window->Close();
}

UIWindow* UIWindowManager::Find(std::string_view windowName) {
    UIWindowManager* manager = Inst();
    return manager ? manager->FindWindow(windowName) : nullptr;
}

UIWindow* UIWindowManager::Show(std::string_view windowName) {
    UIWindow* window = Find(windowName);
    if (window) window->Show();
    return window;
}

void UIWindowManager::CloseAllPopupWin(Action callback) {
    if (UIWindowManager* manager = Inst()) manager->StartCoroutine(manager->CloseAllRoutine(std::move(callback)));
}

// Closes the top popup, waits frame by frame until it is hidden or destroyed, then takes the next
// one. The callback runs when no popup is left and also when one refuses to close; only a clearing
// of the UI or the loss of the manager drops it.
engine::Routine UIWindowManager::CloseAllRoutine(Action callback) {
    // A close can destroy the manager, so self is tested after it and before the member
    // clearCount_ is read.
    const engine::Ref<UIWindowManager> self(this);
    const int clears = clearCount_;
    for (;;) {
        engine::Ref<UIWindow> closing = UIWindow::TopWindow;
        if (!closing) break;
        closing->Close();
        // A close that cleared the UI (a scene switch) ended this run, without its callback.
        if (!self || clearCount_ != clears) co_return;
        if (UIWindow::TopWindow == closing) break;  // the popup refused to close
        while (closing && closing->IsShow()) co_await engine::NextFrame{};
    }
    if (callback) callback();
}

// ---- back key

void UIWindowManager::SetEscFunc(Predicate blockEscFunc, Action escAction) {
    BlockEscFunc = std::move(blockEscFunc);
    EscAction = std::move(escAction);
}

void UIWindowManager::ResetEscFunc() {
    BlockEscFunc = nullptr;
    EscAction = nullptr;
}

// A press goes to one receiver: the block test can swallow it, otherwise the top popup gets it,
// and EscAction runs only when no popup is up. A popup with IsLockEsc stays open but still uses up
// the press, so nothing behind it reacts.
void UIWindowManager::OnESC() {
    if (BlockEscFunc && BlockEscFunc()) return;
    if (UIWindow* top = UIWindow::TopWindow.get()) {
        if (!top->IsLockEsc) top->Close();
        return;
    }
    if (EscAction) {
        // A copy: the action may install the next scene's hooks.
        const Action action = EscAction;
        action();
    }
}

// ---- scene-change clearing

void UIWindowManager::ClearUI() {
    // Raised before anything is cleared: a CloseAllRoutine whose own Close call led here compares
    // the count when that call returns, and stops.
    ++clearCount_;
    StopAllCoroutines();
    ClearWindow();
    ClearDialog();
    ClearEffect();
    // A destroyed popup does not call the hook that would show UINode again, so it is done here.
    SetEnabledUI(true);
}

void UIWindowManager::ClearWindow() {
    for (const engine::Ref<UIWindow>& window : Below<UIWindow>(transform())) {
        // A window nested in one destroyed earlier in this loop is gone already; its Ref then
        // reads as none and is skipped.
        if (window) engine::DestroyImmediate(window->gameObject());
    }
    UIWindow::ClearShowWins();
}

void UIWindowManager::ClearDialog() {
    if (!UIDialog) return;
    SetEnabledDialog(true);
    const auto nested = [this](const BaseUI& piece) {
        // Climbs from the piece's parent to the dialog layer; a BaseUI met on the way is the outer
        // piece that this one belongs to.
        for (engine::Transform* t = piece.transform()->parent(); t && t != UIDialog.get(); t = t->parent()) {
            if (t->GetComponent<BaseUI>()) return true;
        }
        return false;
    };
    for (const engine::Ref<BaseUI>& piece : Below<BaseUI>(UIDialog.get())) {
        // a piece inside another (the stat rows of a popup) goes back with it, in its place
        if (piece && !nested(*piece)) piece->RemovePooly();
    }
    // Counting down keeps the remaining indices valid even if a child leaves the list at once.
    for (int i = UIDialog->childCount() - 1; i >= 0; --i) engine::Destroy(UIDialog->GetChild(i)->gameObject());
}

void UIWindowManager::ClearEffect() {
    for (const engine::Ref<BaseEffect>& effect : Below<BaseEffect>(transform())) {
        // Effects already marked as removed are skipped, so none is removed twice.
        if (effect && !effect->Removed) effect->Remove();
    }
}

void UIWindowManager::UpdateDialog() {
    if (!UIDialog) return;
    std::vector<BaseDialog*> dialogs;
    UIDialog->GetComponentsInChildren(dialogs, true);
    for (BaseDialog* dialog : dialogs) {
        if (!dialog->Removed) dialog->UpdatePos();
    }
}

// ---- frame

void UIWindowManager::OnAwake() { CreateData(); }

void UIWindowManager::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) OnESC();
}

void UIWindowManager::PlayCloseSound(std::string_view id) {
    // The first call in a frame records the frame number, and later ones in that frame return
    // here. The start value -1 matches no frame, so the first close is heard.
    if (closeSoundFrame_ == engine::Time::frameCount()) return;
    closeSoundFrame_ = engine::Time::frameCount();
    SOUND_INFO::Play(id);
}

// Acts on frames whose number divides by 30, and not while a popup is on top, because that popup's
// blur is wanted.
void UIWindowManager::LateUpdate() {
    // A blur left on by a popup that went without its close (a cleared scene) is lifted here.
    if (engine::Time::frameCount() % kBlurRepairFrames != 0 || UIWindow::TopWindow) return;
    if (Util::IsCameraBlur()) Util::SetCameraBlur(false);
}

// Sets four states at once and keeps no count of popups. With several stacked, false is therefore
// right only when the last one goes; earlier it would resume the game behind an open popup.
void UIWindowManager::ShowPopup(bool show) {
    SetEnabledUI(!show);
    Util::SetCameraBlur(show);
    GameCtrl::SetPause(show);
    engine::PhysicsSync::SetAutoSyncTransforms(show);
}

// ---- template

void UIWindowManager::RegisterTemplate() {
    engine::Resources::RegisterTemplate("Prefab/UIWindowManager", [](engine::GameObject& root) {
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::RectTransform>()->SetSizeDelta({1280.0f, 720.0f});
        auto* manager = root.AddComponent<UIWindowManager>();
        // Makes a child that covers the whole root: its anchors sit in opposite corners and its
        // size delta adds nothing, so it follows the root's size.
        auto stretched = [&root](const char* name) {
            engine::GameObject* node = engine::GameObject::Create(name);
            node->transform()->SetParent(root.transform(), false);
            auto* rect = node->AddComponent<engine::RectTransform>();
            rect->SetAnchorMin(engine::Vector2::zero());
            rect->SetAnchorMax(engine::Vector2::one());
            rect->SetSizeDelta(engine::Vector2::zero());
            return node->transform();
        };
        // The order of these two calls sets the child order: UINode comes first, UIDialog lies
        // above it, and windows made later are added after both.
        manager->UINode = stretched("UINode");
        manager->UIDialog = stretched("UIDialog");
    });
}
