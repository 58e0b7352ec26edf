#include "ui/UIWindowWorldMain.h"

#include <cmath>

#include "characters/CharManager.h"
#include "characters/MainChar.h"
#include "characters/MainCharHooks.h"
#include "data/CHAR_LV_INFO.h"
#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/UIBuilder.h"
#include "ui/UICountText.h"
#include "world/GameUtil.h"
#include "world/PlayData.h"
#include "world/PlayDataHooks.h"

namespace {

// the counters' refresh period in frames when no target frame rate is set
constexpr int kDefaultRefreshFrames = 20;

}  // namespace

void UIWindowWorldMain::OnAwake() {
    UIWindow::OnAwake();
    if (Viewers) Viewers->Init(0.0f, "{0:F0}").SetType(UICountText::Type::Symbol);
    if (Like) Like->Init(0.0f, "{0:F0}").SetType(UICountText::Type::Symbol);
    MainCharHooks::Get().UpdateHPBar = [self = engine::Ref<UIWindowWorldMain>(this)](MainChar&) {
        if (self) self->UpdateHP();
    };
    PlayDataHooks::ExpChanged.Add(this, [this] { UpdateLevel(); });
    PlayDataHooks::LevelUp.Add(this, [this](int, int) { UpdateLevel(); });
    UpdateHP();
    UpdateLevel();
    UpdateViewer();
    UpdateLike();
    UpdateButton();
    ButtonUpdateTime = engine::Time::time();
}

void UIWindowWorldMain::OnDestroy() {
    PlayDataHooks::RemoveOwner(this);
}

float UIWindowWorldMain::Ratio(float value, float max) { return max > 0.0f ? engine::Mathf::Clamp01(value / max) : 0.0f; }

void UIWindowWorldMain::UpdateHP() {
    const BaseChar* main = CharManager::MainCharInst();
    if (!main) return;
    if (HP) HP->SetFillAmount(Ratio(static_cast<float>(main->HP), static_cast<float>(main->MaxHP)));
    UIBuilder::SetText(HP_Text.get(), std::to_string(main->HP));
}

void UIWindowWorldMain::UpdateLevel() {
    PlayData* run = PlayData::Inst();
    if (!run) return;
    const auto& record = run->MainCharData;
    UIBuilder::SetText(Level.get(), std::to_string(record.Level()));
    const float fill = Ratio(static_cast<float>(record.Exp()), static_cast<float>(CHAR_LV_INFO::GetNeedExp(record.Level(), 0)));
    if (Exp) Exp->SetFillAmount(fill);
    UIBuilder::SetText(Exp_Text.get(), std::to_string(static_cast<int>(std::trunc(fill * 100.0f))) + "%");
}

float UIWindowWorldMain::GetCountTextPlayTime(float prev, float next) {
    const float gap = std::fabs(next - prev);
    return gap < 1000.0f ? gap / 100.0f : engine::Random::Range(2.0f, 3.0f);
}

void UIWindowWorldMain::UpdateViewer() {
    PlayData* run = PlayData::Inst();
    if (!run || !Viewers) return;
    const auto target = static_cast<float>(run->Viewer());
    if (target != Viewers->Next) Viewers->Set(target, GetCountTextPlayTime(Viewers->Cur, target));
}

void UIWindowWorldMain::UpdateLike() {
    PlayData* run = PlayData::Inst();
    if (!run || !Like) return;
    const auto target = static_cast<float>(run->Like());
    if (target != Like->Next) Like->Set(target, GetCountTextPlayTime(Like->Cur, target));
}

void UIWindowWorldMain::UpdateButton() {
    PlayData* run = PlayData::Inst();
    if (!run || !Button) return;
    const eCreatorButton trophy = GameUtil::GetCreatorButton(run->Viewer());
    const bool shown = static_cast<int>(trophy) > 0;
    Button->gameObject()->SetActive(shown);
    if (shown && ButtonImg) UIBuilder::ShowSprite(ButtonImg.get(), GameUtil::GetCreatorButtonSprite(trophy).value_or(""), false);
}

void UIWindowWorldMain::Update() {
    const int rate = engine::Time::targetFrameRate();
    const int period = rate >= 3 ? rate / 3 : kDefaultRefreshFrames;
    if (engine::Time::frameCount() % period == 0) {
        UpdateViewer();
        UpdateLike();
    }
    if (engine::Time::time() >= ButtonUpdateTime) {
        ButtonUpdateTime += kButtonPeriod;
        UpdateButton();
    }
}
