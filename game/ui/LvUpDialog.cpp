/*
 * Takes a badge from the pool, writes the level and caption into it, places it over a character
 * and runs its timed sequence as a coroutine. Create leads to Play, which starts _Play on the
 * window manager; _Play runs the two clips through PlayAnim, then fades the number, and the end of
 * that fade gives the badge back. The art's tweens and the number's fade are held apart, so
 * KillAnim stops the art without touching the number.
 */
#include "ui/LvUpDialog.h"

#include <string>

#include "characters/BaseChar.h"
#include "core/STRING.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "ui/UIBuilder.h"
#include "ui/UIWindowManager.h"
#include "world/ObjectPool.h"

namespace {

constexpr float kStartTime = 0.35f;
constexpr float kEndTime = 0.5f;
constexpr float kEndRise = 40.0f;

}  // namespace

LvUpDialog* LvUpDialog::Create(BaseChar* c, int level, float scale) {
    // Checked before Take, so a call without a character draws nothing from the pool.
    if (!c) return nullptr;
    LvUpDialog* dialog = Take<LvUpDialog>("LvUpDialog");
    if (!dialog) return nullptr;
    UIBuilder::SetText(dialog->Level.get(), std::to_string(level));
    UIBuilder::SetText(dialog->Caption.get(), STRING::Get("txt_dialog_levelup"));
    dialog->SetDialog(c->Trans, c->LocalTop);
    dialog->transform()->SetLocalScale({scale, scale, scale});
    dialog->Play();
    return dialog;
}

void LvUpDialog::Play() {
    UIWindowManager* windows = UIWindowManager::Inst();
    if (!windows) return;
    // The coroutine gets a PoolRef, not a bare pointer: the badge can go back to the pool and be
    // taken again during the wait.
    windows->StartCoroutine(_Play(this));
}

engine::Routine LvUpDialog::_Play(engine::PoolRef<LvUpDialog> self) {
    if (LvUpDialog* dialog = self.get()) {
        if (dialog->AnimGroup) dialog->AnimGroup->SetAlpha(1.0f);
        // A pooled badge can come back with its number at alpha 0 from the last fade; white
        // restores full alpha.
        if (dialog->Level) dialog->Level->SetColor(engine::Color::white());
        dialog->PlayAnim("start", 1.0f);
    }
    co_await engine::WaitForSeconds{kHold};
    // Looked up afresh after the wait; the pointer from before it may belong to an ended life.
    LvUpDialog* dialog = self.get();
    if (!dialog) co_return;
    dialog->PlayAnim("end", kEndSpeed);
    // Without a number there is no fade whose end could despawn the badge, so it goes back here at
    // once.
    if (!dialog->Level) {
        ObjectPool::Despawn(dialog->Trans());
        co_return;
    }
    dialog->levelFade_.Kill();
    dialog->levelFade_ = engine::Tweens::Fade(dialog->Level.get(), 0.0f, kLevelFade).OnComplete([self] {
        if (LvUpDialog* faded = self.get()) ObjectPool::Despawn(faded->Trans());
    });
}

// The clip name is recorded and running tweens are killed even when the art is missing or speed is
// not above 0. A name other than the two below leaves the art where it stands.
void LvUpDialog::PlayAnim(std::string_view clip, float speed) {
    clip_ = std::string(clip);
    KillAnim();
    engine::RectTransform* art = Anim.get();
    engine::CanvasGroup* group = AnimGroup.get();
    if (!art || !group || speed <= 0.0f) return;
    if (clip == "start") {
        art->SetAnchoredPosition({0.0f, 0.0f});
        art->transform()->SetLocalScale({0.3f, 0.3f, 1.0f});
        group->SetAlpha(0.0f);
        // OutBack overshoots full size before settling. At speed 1 the fade takes 0.4 * 0.35 =
        // 0.14 s, so the art is opaque well before the scale ends at 0.35 s.
        animMove_ = engine::Tweens::LocalScale(art->transform(), {1.0f, 1.0f, 1.0f}, kStartTime / speed)
                        .SetEase(engine::Ease::OutBack);
        animFade_ = engine::Tweens::Fade(group, 1.0f, 0.4f * kStartTime / speed);
    } else if (clip == "end") {
        animMove_ = engine::Tweens::AnchorPos(art, {0.0f, kEndRise}, kEndTime / speed).SetEase(engine::Ease::InQuad);
        animFade_ = engine::Tweens::Fade(group, 0.0f, kEndTime / speed);
    }
}

void LvUpDialog::KillAnim() {
    animMove_.Kill();
    animFade_.Kill();
}

void LvUpDialog::RegisterTemplate() {
    engine::Resources::RegisterTemplate("LvUpDialog", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetPivot({0.5f, 0.0f});
        rect->SetSizeDelta({170.0f, 110.0f});
        auto* dialog = root.AddComponent<LvUpDialog>();
        // The clips move and scale this child, not the root, whose scale Create sets and whose
        // place SetDialog sets. Its pivot at the bottom centre makes the pop grow upwards.
        engine::RectTransform* anim = UIBuilder::Rect(root, "Anim", {0.5f, 0.0f}, {170.0f, 110.0f}, {0.0f, 0.0f});
        anim->SetPivot({0.5f, 0.0f});
        dialog->Anim = anim;
        dialog->AnimGroup = anim->gameObject()->AddComponent<engine::CanvasGroup>();
        engine::RectTransform* burst = UIBuilder::Rect(*anim->gameObject(), "Burst", {0.5f, 0.5f}, {80.0f, 80.0f}, {0.0f, 12.0f});
        UIBuilder::AddTableImage(burst, "HUD_LEVELUP_BURST", engine::Color::white(), false)->SetRaycastTarget(false);
        engine::RectTransform* ribbon = UIBuilder::Rect(*anim->gameObject(), "Ribbon", {0.5f, 0.5f}, {160.0f, 40.0f}, {0.0f, -35.0f});
        UIBuilder::AddTableImage(ribbon, "HUD_LEVELUP_RIBBON", engine::Color::white(), false)->SetRaycastTarget(false);
        engine::RectTransform* caption = UIBuilder::Fill(*ribbon->gameObject(), "Caption", 20.0f, 10.0f, 20.0f, 5.0f);
        dialog->Caption = UIBuilder::AddLabel(caption, 18, engine::Color(0.957f, 0.945f, 0.91f, 1.0f),
                                              engine::TextAnchor::MiddleCenter);
        dialog->Caption->SetBestFit(true, 10, 18);
        // the level sits on the burst's disc, outside the art so it fades on its own
        engine::RectTransform* level = UIBuilder::Rect(root, "Level", {0.5f, 0.5f}, {60.0f, 40.0f}, {0.0f, 14.0f});
        dialog->Level = UIBuilder::AddLabel(level, 28, engine::Color::white(), engine::TextAnchor::MiddleCenter);
    });
}
