/*
 * Keeps a pointer beside its origin while a target is out of the camera's view. Create takes a
 * dialog from the pool, binds both ends and lists it; UpdatePos then decides anew at each call
 * whether to point or to hide, and hands the resulting offset to the base dialog for placing. A
 * target found gone sends the dialog back to its pool in the middle of these calls, so the callers
 * of CheckTarget look at Removed before they go on. The static list is shared by all pointers and
 * edited whenever one is given back or destroyed.
 */
#include "ui/TargetFinderDialog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "characters/BaseChar.h"
#include "characters/CharManager.h"
#include "characters/SpawnManager.h"
#include "core/UtilScreen.h"
#include "engine/base/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "world/BaseObject.h"

TargetFinderDialog* TargetFinderDialog::Create(BaseObject* origin, BaseChar* target, bool isBoss) {
    // Tested before a dialog is taken, so a refused call has nothing to give back.
    if (!origin || !target || !target->IsValid()) return nullptr;
    TargetFinderDialog* dialog = Take<TargetFinderDialog>("TargetFinderDialog");
    if (!dialog) return nullptr;
    // a pointer back from the pool starts a new life
    dialog->Init();
    dialog->Owner = nullptr;
    dialog->OwnerChar = origin;
    // Emptied so that Set sees a change even when this dialog pointed at the same target in its
    // last life. With Main hidden as well, Set treats it as a pointer not yet showing.
    dialog->Target.Reset();
    dialog->ShowMain(false);
    dialog->Set(target, isBoss);
    dialog->SetDialog(origin->Trans, origin->LocalCenter);
    list_.emplace_back(dialog);
    return dialog;
}

void TargetFinderDialog::Remove(const BaseChar* target) {
    for (const engine::Ref<TargetFinderDialog>& entry : list_) {
        TargetFinderDialog* dialog = entry.get();
        if (dialog && dialog->Target.get() == target) {
            dialog->RemovePooly();
            // Giving the dialog back takes it out of list_, which upsets the running loop, so the
            // search must end here.
            return;
        }
    }
}

void TargetFinderDialog::AllClear() {
    // A copy is walked because each RemovePooly takes an entry out of list_ itself.
    const std::vector<engine::Ref<TargetFinderDialog>> all = list_;
    for (const engine::Ref<TargetFinderDialog>& entry : all) {
        if (TargetFinderDialog* dialog = entry.get()) dialog->RemovePooly();
    }
    list_.clear();
}

// A new target is taken up at once. The same target again does something just when the pointer is
// hidden and the target has gone off screen; while it is already pointing, the call changes
// nothing, the boss icon included.
void TargetFinderDialog::Set(BaseChar* target, bool isBoss) {
    const bool changed = Target.get() != target;
    if (changed) Target = target;
    bool on = changed;
    if (!IsPointing()) {
        const bool offScreen = CheckTarget();
        if (Removed) return;
        on = changed || offScreen;
    }
    if (!on) return;
    if (IconBoss) IconBoss->gameObject()->SetActive(isBoss);
    if (IconNormal) IconNormal->gameObject()->SetActive(!isBoss);
    ShowMain(true);
    // Has the last word on showing: it hides Main again when the new target is on screen.
    UpdatePos();
}

bool TargetFinderDialog::IsTargetValid() const {
    const BaseChar* target = Target.get();
    return target && target->IsValid();
}

// False has two meanings, on screen or given back, and Removed tells them apart.
bool TargetFinderDialog::CheckTarget() {
    if (!IsTargetValid()) {
        RemovePooly();
        return false;
    }
    return !Util::IsInCameraView(Target->GetBounds());
}

void TargetFinderDialog::UpdatePos() {
    if (Removed) return;
    BaseObject* origin = OwnerChar.get();
    if (origin && CheckTarget()) {
        const engine::Vector3 d = Target->Center() - origin->Center();
        const float dist = d.magnitude();
        // Origin and target at nearly the same spot have no direction; zero is used in place of a
        // division by almost nothing.
        const engine::Vector3 dir = dist > 0.00001f ? d / dist : engine::Vector3::zero();
        // A target 5 units away puts the pointer 2 units out along the direction; one 1.2 units
        // away puts it on the target's centre.
        Offset = dist >= kReach ? dir * kReach : d;
        if (Arrow) {
            // Zero degrees points up and positive angles turn to the left, hence the minus on x: a
            // target straight to the right gives atan2(-1, 0), which is -90 degrees. The factor
            // turns radians into degrees.
            const float degrees = std::atan2(-dir.x, dir.y) * 57.29578f;
            Arrow->transform()->SetLocalEulerAngles({0.0f, 0.0f, degrees});
        }
        // Rounded to whole metres, so 7.6 reads 8m.
        UIBuilder::SetText(LengthText.get(), std::to_string(engine::Mathf::RoundToInt(dist)) + "m");
        ShowMain(true);
    } else if (!Removed) {
        // Reached with the target on screen or the origin gone. Hiding Main leaves the dialog's
        // own object active, so a later UpdatePos can show the pointer again.
        ShowMain(false);
    }
    if (!Removed) BaseDialog::UpdatePos();
}

void TargetFinderDialog::Remove() {
    Unlist();
    BaseDialog::Remove();
}

bool TargetFinderDialog::IsPointing() const { return Main && Main->gameObject()->activeSelf(); }

// Covers a pointer destroyed without having gone through Remove.
void TargetFinderDialog::OnDestroy() { Unlist(); }

// Also drops entries whose dialog no longer exists. Calling it twice for one dialog does no harm,
// as the second call finds nothing of it.
void TargetFinderDialog::Unlist() {
    std::erase_if(list_, [this](const engine::Ref<TargetFinderDialog>& entry) {
        return !entry || entry.get() == this;
    });
}

void TargetFinderDialog::ShowMain(bool shown) {
    if (Main) Main->gameObject()->SetActive(shown);
}

void TargetFinderDialog::RegisterTemplate() {
    engine::Resources::RegisterTemplate("TargetFinderDialog", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({72.0f, 72.0f});
        auto* dialog = root.AddComponent<TargetFinderDialog>();
        engine::RectTransform* main = UIBuilder::Rect(root, "Main", {0.5f, 0.5f}, {72.0f, 72.0f});
        dialog->Main = main;
        // the arrow circles the icon, its tip towards the target
        engine::RectTransform* arrow = UIBuilder::Rect(*main->gameObject(), "Arrow", {0.5f, 0.5f}, {72.0f, 72.0f});
        // This rect has the size and centre of Main, and the tip sits at its top edge. Turning the
        // rect therefore carries the tip round the icons, which are not its children and stay
        // upright.
        dialog->Arrow = arrow;
        engine::RectTransform* tip = UIBuilder::Rect(*arrow->gameObject(), "Tip", {0.5f, 1.0f}, {30.0f, 20.0f}, {0.0f, 4.0f});
        UIBuilder::AddTableImage(tip, "HUD_FINDER_ARROW", engine::Color::white(), false)->SetRaycastTarget(false);
        engine::RectTransform* normal = UIBuilder::Rect(*main->gameObject(), "IconNormal", {0.5f, 0.5f}, {40.0f, 40.0f});
        dialog->IconNormal = UIBuilder::AddTableImage(normal, "HUD_FINDER_NORMAL", engine::Color::white(), false);
        dialog->IconNormal->SetRaycastTarget(false);
        engine::RectTransform* boss = UIBuilder::Rect(*main->gameObject(), "IconBoss", {0.5f, 0.5f}, {48.0f, 48.0f});
        dialog->IconBoss = UIBuilder::AddTableImage(boss, "HUD_FINDER_BOSS", engine::Color::white(), false);
        dialog->IconBoss->SetRaycastTarget(false);
        engine::RectTransform* plate = UIBuilder::Rect(*main->gameObject(), "LengthPlate", {0.5f, 0.0f}, {56.0f, 22.0f}, {0.0f, -12.0f});
        UIBuilder::AddImage(plate, UIArt::Panel, engine::Color(0.106f, 0.122f, 0.18f, 0.8f), true)->SetRaycastTarget(false);
        engine::RectTransform* length = UIBuilder::Fill(*plate->gameObject(), "LengthText");
        dialog->LengthText = UIBuilder::AddLabel(length, 18, engine::Color(0.957f, 0.945f, 0.91f, 1.0f), engine::TextAnchor::MiddleCenter);
        // Hidden on the template, so a fresh pointer shows nothing until Set has given it a
        // target.
        main->gameObject()->SetActive(false);
    });
    CharManager::Hooks& registry = CharManager::GetHooks();
    // Pointers asked for by the character registry get the normal icon; the wave spawner's hook
    // below passes its own choice.
    registry.ShowPointer = [](BaseChar& from, BaseChar& to) { Create(&from, &to, false); };
    registry.RemovePointer = [](BaseChar& to) { Remove(&to); };
    SpawnManager::Hooks& spawner = SpawnManager::GetHooks();
    spawner.CreateArrow = [](BaseChar& from, BaseChar& to, bool isBoss) { Create(&from, &to, isBoss); };
    spawner.ClearArrows = [] { AllClear(); };
}
