/*
 * Builds the template of the reload gauge and binds a pooled copy to its owner; the filling and
 * hiding come from GaugeDialog.
 */
#include "ui/ReloadDialog.h"

#include "characters/BaseChar.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"

ReloadDialog* ReloadDialog::Create(BaseChar* owner) {
    ReloadDialog* dialog = Take<ReloadDialog>("ReloadDialog");
    if (dialog) dialog->Set(owner);
    return dialog;
}

// LocalTop cannot be read without an owner, so a null one is bound with a zero offset.
void ReloadDialog::Set(BaseChar* owner) { Bind(owner, owner ? owner->LocalTop : engine::Vector3::zero()); }

void ReloadDialog::RegisterTemplate() {
    engine::Resources::RegisterTemplate("ReloadDialog", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        // A pivot at the bottom centre makes the rect extend upwards from its position.
        rect->SetPivot({0.5f, 0.0f});
        rect->SetSizeDelta({84.0f, 20.0f});
        auto* dialog = root.AddComponent<ReloadDialog>();
        // the gauge sits a little over the head, clear of the helmet
        dialog->Gage = BuildBar(root, {72.0f, 8.0f}, {0.0f, 14.0f}, engine::Color(1.0f, 0.788f, 0.2f, 1.0f));
    });
}
