#pragma once
// LvUpDialog: the level-up badge that rises over a character at each level-up: a gold burst
// with the new level on it and the "level up" ribbon. It pops in, holds for 1.5 s of game
// time, lifts away at double speed while the level fades out over 0.5 s, and then goes back
// to its pool by itself. The sequence runs on the window manager, so it finishes whatever
// happens to the dialog's own object meanwhile, and touches the dialog only while it is
// still in the life it was played in.

#include <string>
#include <string_view>

#include "engine/object/PoolRef.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/BaseDialog.h"

class BaseChar;

class LvUpDialog final : public BaseDialog {
public:
    static constexpr float kHold = 1.5f;
    static constexpr float kLevelFade = 0.5f;
    static constexpr float kEndSpeed = 2.0f;

    // set on the template: the badge's art, played as its clips "start" and "end"
    engine::Ref<engine::RectTransform> Anim;
    engine::Ref<engine::CanvasGroup> AnimGroup;
    engine::Ref<engine::Label> Level;
    // the ribbon's words, in the language of the moment
    engine::Ref<engine::Label> Caption;

    // A badge with level over c's top at that scale, already playing; none without c, the
    // dialog layer or a pool.
    static LvUpDialog* Create(BaseChar* c, int level, float scale);
    void Play();
    // "start" pops the art in, "end" lifts it away and fades it; speed shortens the clip
    void PlayAnim(std::string_view clip, float speed);
    const std::string& Clip() const { return clip_; }

    // the pool template "LvUpDialog"
    static void RegisterTemplate();

private:
    static engine::Routine _Play(engine::PoolRef<LvUpDialog> self);
    void KillAnim();

    std::string clip_;
    engine::Tween animMove_;
    engine::Tween animFade_;
    engine::Tween levelFade_;
};
