/*
 * Hangs a rising gauge under a character and fills it for the length of a cast. An enemy gets one
 * from the hook set in RegisterTemplate and works it through the Gauge adapter, while the
 * countdown itself is GaugeDialog's.
 */
#include "ui/CastingDialog.h"

#include <memory>

#include "characters/BaseChar.h"
#include "characters/EnemyChar.h"
#include "engine/object/GameObject.h"
#include "engine/object/PoolRef.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"

namespace {

// The monsters' hold on their gauge: a gauge given back with the scene reads as gone.
class Gauge final : public EnemyChar::CastGauge {
public:
    explicit Gauge(CastingDialog* dialog) : dialog_(dialog) {}
    void Play(float duration) override {
        if (CastingDialog* dialog = dialog_.get()) dialog->Play(duration);
    }
    void Release() override {
        if (CastingDialog* dialog = dialog_.get()) dialog->RemovePooly();
        // Cleared so that a later Play or Release cannot reach a gauge the pool may by then have
        // lent to another monster.
        dialog_.Reset();
    }

private:
    engine::PoolRef<CastingDialog> dialog_;
};

}  // namespace

CastingDialog* CastingDialog::Create(BaseChar* owner) {
    CastingDialog* dialog = Take<CastingDialog>("CastingDialog");
    if (dialog) dialog->Set(owner);
    return dialog;
}

// The point lies 0.2 below the owner's origin, and the template's top-centre pivot makes the bar
// hang down from it.
void CastingDialog::Set(BaseChar* owner) { Bind(owner, {0.0f, -0.2f, 0.0f}); }

void CastingDialog::Remove() {
    // Zeroes the time left, so a gauge given back in mid-cast does not resume that countdown on
    // its next use.
    Stop();
    GaugeDialog::Remove();
}

void CastingDialog::RegisterTemplate() {
    engine::Resources::RegisterTemplate("CastingDialog", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetPivot({0.5f, 1.0f});
        rect->SetSizeDelta({110.0f, 20.0f});
        auto* dialog = root.AddComponent<CastingDialog>();
        dialog->Gage = BuildBar(root, {96.0f, 10.0f}, {0.0f, 0.0f}, engine::Color(0.608f, 0.361f, 1.0f, 1.0f));
    });
    EnemyChar::GetHooks().CreateCastGauge = [](EnemyChar& enemy) -> std::unique_ptr<EnemyChar::CastGauge> {
        CastingDialog* dialog = Create(&enemy);
        if (!dialog) return nullptr;
        return std::make_unique<Gauge>(dialog);
    };
}
