/*
 * Adds an icon and an end callback to the gauge it inherits. Play stores the callback and starts
 * the gauge, and OnEnd hands the callback its one call.
 */
#include "ui/SPUseDialog.h"

#include "characters/BaseChar.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIBuilder.h"

SPUseDialog* SPUseDialog::Create(BaseChar* owner) {
    SPUseDialog* dialog = Take<SPUseDialog>("SPUseDialog");
    if (dialog) dialog->Set(owner);
    return dialog;
}

void SPUseDialog::Set(BaseChar* owner) {
    // A pooled timer may still hold the callback of an earlier life.
    Callback = nullptr;
    Bind(owner, engine::Vector3::zero());
}

void SPUseDialog::Play(const std::string& icon, float time, std::function<void()> callback) {
    UIBuilder::ShowSprite(Icon.get(), icon + "_M", false);
    // Stored before the gauge starts, so it is in place when the end comes. A second Play replaces
    // a callback still waiting, which is then not called.
    Callback = std::move(callback);
    PlayGauge(time);
}

void SPUseDialog::OnEnd() {
    // taken first: the call may play the timer again
    std::function<void()> callback = std::move(Callback);
    // A moved-from function has no specified content, so it is emptied here, before the call;
    // clearing it afterwards would wipe a callback set by a new Play.
    Callback = nullptr;
    if (callback) callback();
}

void SPUseDialog::RegisterTemplate() {
    engine::Resources::RegisterTemplate("SPUseDialog", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetPivot({0.5f, 1.0f});
        rect->SetSizeDelta({120.0f, 40.0f});
        auto* dialog = root.AddComponent<SPUseDialog>();
        // under the feet: the icon on the left, the emptying gauge beside it
        dialog->Gage = BuildBar(root, {70.0f, 8.0f}, {18.0f, -4.0f}, engine::Color(0.247f, 0.839f, 1.0f, 1.0f));
        engine::RectTransform* icon = UIBuilder::Rect(root, "Icon", {0.5f, 0.5f}, {36.0f, 36.0f}, {-40.0f, -4.0f});
        dialog->Icon = UIBuilder::AddImage(icon, {}, engine::Color::white(), false);
        dialog->Icon->SetRaycastTarget(false);
    });
}
