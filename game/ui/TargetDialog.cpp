/*
 * Moves a marker icon over a target by coroutine: Spawn binds the target and starts a drop that
 * turns into an endless bob, and Despawn replaces that with a rise that ends in the pool. One
 * handle, motion_, holds whichever runs, so two motions never move the icon at once. The root
 * follows the target through the base dialog while the motions shift the icon inside it.
 * Registering the template also fills the target manager's hooks, through which markers are made
 * and dismissed.
 */
#include "ui/TargetDialog.h"

#include <algorithm>
#include <cmath>

#include "characters/TargetManager.h"
#include "core/UtilColor.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIBuilder.h"
#include "world/BaseObject.h"

namespace {

// Fast at first and slow at the end: half of the time gives 0.75 of the way. The clamp keeps a
// late frame from passing the end.
float EaseOut(float f) { return engine::Evaluate(engine::Ease::OutQuad, std::clamp(f, 0.0f, 1.0f)); }

}  // namespace

TargetDialog* TargetDialog::Create() {
    return Take<TargetDialog>("TargetDialog");
}

void TargetDialog::Set(BaseObject* target, const engine::Vector3& offset) {
    if (!target) {
        Owner = nullptr;
        return;
    }
    SetDialog(target->Trans, target->LocalTop + offset);
}

void TargetDialog::Spawn(BaseObject* target, float duration, const engine::Vector3& offset) {
    Set(target, offset);
    // The bob has no end of its own, so a marker spawned again must have its old motion stopped
    // first.
    if (motion_.IsRunning()) StopCoroutine(motion_);
    motion_ = StartCoroutine(_Spawn(duration));
}

void TargetDialog::Despawn(float duration) {
    if (motion_.IsRunning()) StopCoroutine(motion_);
    motion_ = StartCoroutine(_Despawn(duration));
}

// Answers 0, the resting height, when there is no icon or it has no rect.
float TargetDialog::IconY() const {
    engine::Image* icon = Icon.get();
    engine::RectTransform* rect = icon ? icon->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->anchoredPosition().y : 0.0f;
}

void TargetDialog::Show(float y, float alpha) {
    engine::Image* icon = Icon.get();
    if (!icon) return;
    if (auto* rect = icon->gameObject()->GetComponent<engine::RectTransform>()) {
        // Rounded to whole units, so a height of 18.75 is placed at 19.
        rect->SetAnchoredPosition({0.0f, std::round(y)});
    }
    Util::SetAlpha(icon, alpha);
}

engine::Routine TargetDialog::_Spawn(float duration) {
    // the drop and the fade in, then the bob, back and forth for as long as the marker lives
    for (float t = 0.0f; t < duration; t += engine::Time::deltaTime()) {
        const float e = EaseOut(t / duration);
        // Half way through the time e is 0.75: the icon is at 75 * 0.25 = 18.75 and its alpha is
        // 0.3 + 0.7 * 0.75 = 0.825. With a duration of zero the loop is skipped, so nothing is
        // divided by it.
        Show(kDropHeight * (1.0f - e), 0.3f + 0.7f * e);
        co_await engine::NextFrame{};
    }
    Show(0.0f, 1.0f);
    for (bool up = true;; up = !up) {
        for (float t = 0.0f; t < kBobTime; t += engine::Time::deltaTime()) {
            const float e = EaseOut(t / kBobTime);
            // The way down runs the same curve from the top: at e = 0.75 the height is 15 * 0.25 =
            // 3.75, placed at 4.
            Show(kBobHeight * (up ? e : 1.0f - e), 1.0f);
            co_await engine::NextFrame{};
        }
        // The loop stops before it draws its end point, so the exact end height is set here before
        // the direction turns.
        Show(up ? kBobHeight : 0.0f, 1.0f);
    }
}

engine::Routine TargetDialog::_Despawn(float duration) {
    // Height and alpha start from what is on show, so a marker dismissed in mid-drop or mid-bob
    // does not jump. From height 10, e = 0.75 gives 10 + 65 * 0.75 = 58.75.
    const float fromY = IconY();
    const float fromAlpha = Icon ? Icon->color().a : 1.0f;
    for (float t = 0.0f; t < duration; t += engine::Time::deltaTime()) {
        const float e = EaseOut(t / duration);
        Show(fromY + (kDropHeight - fromY) * e, fromAlpha * (1.0f - e));
        co_await engine::NextFrame{};
    }
    Show(kDropHeight, 0.0f);
    // Comes last, once the icon is fully faded, since the object may be handed out again from here
    // on.
    RemovePooly();
}

void TargetDialog::RegisterTemplate() {
    engine::Resources::RegisterTemplate("TargetDialog", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({48.0f, 48.0f});
        auto* dialog = root.AddComponent<TargetDialog>();
        engine::RectTransform* icon = UIBuilder::Rect(root, "Icon", {0.5f, 0.0f}, {40.0f, 40.0f});
        dialog->Icon = UIBuilder::AddTableImage(icon, "HUD_TARGET_MARKER", engine::Color::white(), false);
    });
    TargetManager::Hooks& hooks = TargetManager::GetHooks();
    hooks.SpawnDialog = [](BaseObject& target, float duration, const engine::Vector3& offset) -> engine::Component* {
        TargetDialog* dialog = Create();
        if (dialog) dialog->Spawn(&target, duration, offset);
        return dialog;
    };
    hooks.DespawnDialog = [](engine::Component& dialog, float duration) {
        // The hook passes a plain component; one of another type is left alone.
        if (auto* marker = dynamic_cast<TargetDialog*>(&dialog)) marker->Despawn(duration);
    };
}
