/*
 * Fills a plate with a supply box's name and price and passes the use button on to that box.
 * RegisterTemplate also installs the hook that makes a plate for a box, and the box then works it
 * through the small Plate adapter. Open lets the box decide first and shakes the price row only
 * after a refusal. The shake moves the row away from costHome_, so StopShake has to put it back
 * before the plate is refilled or a new home position is read.
 */
#include "ui/BoxDialog.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "characters/BoxChar.h"
#include "characters/CharManager.h"
#include "characters/MainChar.h"
#include "core/STRING.h"
#include "data/records/MonsterInfo.h"
#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"

namespace {

// The supply box's hold on its plate.
class Plate final : public BoxChar::Dialog {
public:
    explicit Plate(BoxDialog* dialog) : dialog_(dialog) {}
    void Show(bool shown) override {
        // Looked up again on each call, since the plate can go back to the pool while the box
        // still holds this adapter.
        if (BoxDialog* dialog = dialog_.get()) dialog->SetActive(shown);
    }
    void SetAsLastSibling() override {
        if (BoxDialog* dialog = dialog_.get()) dialog->transform()->SetAsLastSibling();
    }
    void Use() override {
        if (BoxDialog* dialog = dialog_.get()) dialog->Open();
    }
    void Release() override {
        if (BoxDialog* dialog = dialog_.get()) dialog->RemovePooly();
        // With the reference dropped, a second Release finds no plate and does nothing.
        dialog_.Reset();
    }

private:
    engine::PoolRef<BoxDialog> dialog_;
};

// Null when there is no main character or it is of another type, so callers test the result.
MainChar* Player() { return dynamic_cast<MainChar*>(CharManager::MainCharInst()); }

std::string Whole(float value) { return std::to_string(engine::Mathf::RoundToInt(value)); }

}  // namespace

BoxDialog* BoxDialog::Create(BoxChar* box) {
    BoxDialog* dialog = Take<BoxDialog>("BoxDialog");
    if (dialog) dialog->Set(box);
    return dialog;
}

void BoxDialog::Set(BoxChar* box) {
    // A plate taken from the pool may have been given back in mid-shake; this returns its price
    // row home before the new box's data goes in.
    StopShake();
    // Hidden for every box first, so a plate last used on a paid box does not carry its old price
    // to a free one. Only the Box_SP branch below turns the row on again.
    if (RectCost) RectCost->gameObject()->SetActive(false);
    OwnerBoxChar = box;
    MonsterData = box ? box->MonsterData() : nullptr;
    if (!box) return;
    SetDialog(box->Trans, {0.0f, box->Height(), 0.0f});
    if (MonsterData && MonsterData->MonsterType == eMonsterType::Box_SP) {
        if (RectCost) RectCost->gameObject()->SetActive(true);
        UpdateCost(MonsterData->OpenCostType, MonsterData->OpenCostValue);
    }
    if (Name) {
        UIBuilder::SetText(Name.get(), MonsterData ? STRING::Get(MonsterData->Name()) : std::string());
        if (engine::RectTransform* rect = MyRect()) {
            // The label's text must already be set, as its preferred width decides the plate's. A
            // name 70 wide gives 70 + 30 = 100, raised to the minimum of 120; one 150 wide gives
            // 180. The height is kept.
            rect->SetSizeDelta({std::max(Name->preferredWidth() + kNamePadding, kMinWidth), rect->sizeDelta().y});
        }
    }
}

void BoxDialog::UpdateCost(eOpenCostType type, float value) {
    // Undoes whatever the previous price left behind: an AD price, for example, turns its own icon
    // on and the amount off.
    if (IconCost) IconCost->gameObject()->SetActive(false);
    if (IconAd) IconAd->gameObject()->SetActive(false);
    if (CostValue) CostValue->gameObject()->SetActive(true);
    const auto cost = [this](const char* sprite, const std::string& amount) {
        UIBuilder::ShowSprite(IconCost.get(), sprite, false);
        UIBuilder::SetText(CostValue.get(), amount);
    };
    switch (type) {
        case eOpenCostType::Gold: cost("ICON_STAT_GOLDDROP", Whole(value)); break;
        case eOpenCostType::Health: cost("ICON_STAT_HEALTH", Whole(value)); break;
        case eOpenCostType::Ammo: {
            const MainChar* player = Player();
            // An ammo price is counted in magazines, so a magazine of 30 and a value of 1.5 show
            // 45. Without a player the amount shown is 0.
            const float magazine = player ? static_cast<float>(player->MaxMagAmmo()) : 0.0f;
            cost("ICON_STAT_AMMO", Whole(magazine * value));
            break;
        }
        case eOpenCostType::Grenade: cost("HUD_BUTTON_GRENADE", Whole(value)); break;
        case eOpenCostType::AD:
            // An advertisement has no amount, so its icon stands alone in the row.
            if (IconAd) IconAd->gameObject()->SetActive(true);
            if (CostValue) CostValue->gameObject()->SetActive(false);
            break;
    }
}

void BoxDialog::Open() {
    BoxChar* box = OwnerBoxChar.get();
    MainChar* player = Player();
    if (!box || !player || !MonsterData) return;
    // The box settles whether it opens; true means it did and nothing more is needed here.
    if (box->Use(*player)) return;
    // a paid box the player cannot pay for stays shut, its price shaking
    if (MonsterData->MonsterType == eMonsterType::Box_SP && RectCost && gameObject()->activeInHierarchy()) {
        // Has to precede the read of the row's position. On a second press during a shake, the
        // displaced position would otherwise become the new home and the row would creep away with
        // repeated presses.
        StopShake();
        costHome_ = RectCost->anchoredPosition();
        shake_ = StartCoroutine(_Shake(1.0f, {2.0f, 2.0f}, 10, 90.0f));
    }
}

engine::Routine BoxDialog::_Shake(float duration, engine::Vector2 strength, int vibrato, float randomness) {
    // vibrato turns a second, each away from the last within randomness degrees, fading out
    const float step = 1.0f / static_cast<float>(std::max(vibrato, 1));
    float angle = engine::Random::Range(0.0f, 360.0f);
    // A vibrato of 10 makes each step 0.1 seconds, so a one-second shake moves the row about ten
    // times. The step's lower bound of 1 on vibrato keeps the division off zero.
    for (float t = 0.0f; t < duration; t += step) {
        // The swing shrinks in a straight line: a strength of 2 reaches 2 units at the start and 1
        // unit halfway through.
        const float fade = 1.0f - t / duration;
        const float radians = angle * 0.0174533f;
        RectCost->SetAnchoredPosition(costHome_ + engine::Vector2(std::cos(radians) * strength.x * fade,
                                                                  std::sin(radians) * strength.y * fade));
        // Half a turn plus or minus the random part. With randomness 90, a move at 0 degrees is
        // followed by one between 90 and 270, on the other side of home.
        angle += 180.0f + engine::Random::Range(-randomness, randomness);
        co_await engine::WaitForSeconds{step};
        // The row may have been destroyed during the wait, so it is tested again before the next
        // write.
        if (!RectCost) co_return;
    }
    RectCost->SetAnchoredPosition(costHome_);
    shake_ = {};
}

void BoxDialog::StopShake() {
    // costHome_ is meaningful only while a shake runs; restoring it at other times would put the
    // row at an outdated position.
    if (!shake_.IsRunning()) return;
    StopCoroutine(shake_);
    shake_ = {};
    if (RectCost) RectCost->SetAnchoredPosition(costHome_);
}

void BoxDialog::RegisterTemplate() {
    engine::Resources::RegisterTemplate("BoxDialog", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        // With the pivot at bottom centre, the plate widens equally to both sides when Set fits it
        // to a name, and its lower edge stays on the followed point.
        rect->SetPivot({0.5f, 0.0f});
        rect->SetSizeDelta({kMinWidth, 66.0f});
        auto* dialog = root.AddComponent<BoxDialog>();
        UIBuilder::AddImage(UIBuilder::Fill(root, "Plate"), UIArt::Panel, engine::Color(0.173f, 0.2f, 0.314f, 0.94f), true)
            ->SetRaycastTarget(false);
        engine::RectTransform* name = UIBuilder::Fill(root, "Name", 8.0f, 32.0f, 8.0f, 4.0f);
        dialog->Name = UIBuilder::AddLabel(name, 20, engine::Color(0.957f, 0.945f, 0.91f, 1.0f), engine::TextAnchor::MiddleCenter);
        // Kept on one line, which is what the width fitting in Set counts on.
        dialog->Name->SetWrap(false);
        engine::RectTransform* cost = UIBuilder::Rect(root, "RectCost", {0.5f, 0.0f}, {100.0f, 28.0f}, {0.0f, 5.0f});
        dialog->RectCost = cost;
        UIBuilder::AddImage(cost, UIArt::Panel, engine::Color(0.106f, 0.122f, 0.18f, 0.9f), true)->SetRaycastTarget(false);
        engine::RectTransform* icon = UIBuilder::Rect(*cost->gameObject(), "IconCost", {0.0f, 0.5f}, {24.0f, 24.0f}, {6.0f, 0.0f});
        dialog->IconCost = UIBuilder::AddImage(icon, {}, engine::Color::white(), false);
        dialog->IconCost->SetRaycastTarget(false);
        engine::RectTransform* ad = UIBuilder::Rect(*cost->gameObject(), "IconAd", {0.5f, 0.5f}, {40.0f, 24.0f});
        dialog->IconAd = UIBuilder::AddTableImage(ad, "ICON_AD", engine::Color::white(), false);
        dialog->IconAd->SetRaycastTarget(false);
        engine::RectTransform* value = UIBuilder::Fill(*cost->gameObject(), "CostValue", 32.0f, 0.0f, 8.0f, 0.0f);
        dialog->CostValue = UIBuilder::AddLabel(value, 20, engine::Color(1.0f, 0.788f, 0.2f, 1.0f), engine::TextAnchor::MiddleCenter);
    });
    BoxChar::GetHooks().CreateDialog = [](BoxChar& box) -> std::unique_ptr<BoxChar::Dialog> {
        BoxDialog* dialog = Create(&box);
        // Without a plate the box receives null rather than an adapter with nothing behind it.
        if (!dialog) return nullptr;
        return std::make_unique<Plate>(dialog);
    };
}
