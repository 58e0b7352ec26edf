/*
 * Puts a pooled buff icon over an elite enemy. The enemy reaches it through the hook set in
 * RegisterTemplate, which makes the icon and returns a function; calling that function gives the
 * icon back to the pool.
 */
#include "ui/BuffDialog.h"

#include "characters/EnemyChar.h"
#include "engine/object/GameObject.h"
#include "engine/object/PoolRef.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIBuilder.h"

BuffDialog* BuffDialog::Create(EnemyChar* enemy, const std::string& icon) {
    BuffDialog* dialog = Take<BuffDialog>("BuffDialog");
    if (dialog) dialog->Set(enemy, icon);
    return dialog;
}

void BuffDialog::Set(EnemyChar* enemy, const std::string& icon) {
    if (!enemy) return;
    UIBuilder::ShowSprite(Icon.get(), icon, true);
    SetDialog(enemy->Trans, enemy->LocalTop);
}

void BuffDialog::RegisterTemplate() {
    engine::Resources::RegisterTemplate("BuffDialog", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetPivot({0.5f, 0.0f});
        rect->SetSizeDelta({48.0f, 48.0f});
        auto* dialog = root.AddComponent<BuffDialog>();
        engine::RectTransform* icon = UIBuilder::Rect(root, "Icon", {0.5f, 0.0f}, {44.0f, 44.0f});
        dialog->Icon = UIBuilder::AddImage(icon, {}, engine::Color::white(), false);
        dialog->Icon->SetRaycastTarget(false);
    });
    EnemyChar::GetHooks().ShowEliteDialog = [](EnemyChar& enemy, const std::string& icon) -> std::function<void()> {
        // The returned function keeps a pool reference, not a bare pointer, so a late or repeated
        // call finds nothing and does nothing. The same holds when no icon could be made: the
        // enemy still gets a function it can call.
        const engine::PoolRef<BuffDialog> dialog(Create(&enemy, icon));
        return [dialog] {
            if (BuffDialog* shown = dialog.get()) shown->RemovePooly();
        };
    };
}
