#pragma once
// UIItemLanguage: one language of the language window: its name, a button and the check mark
// of the language in use (whose button is then not usable).

#include "engine/base/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

class UIItemLanguage final : public engine::Behaviour {
public:
    // set on the template
    engine::Ref<engine::Label> Value;
    engine::Ref<engine::Button> Btn;
    engine::Ref<engine::RectTransform> Checked;

    void Check(bool checked);

    // A row `name` of 300 x 72 under parent, placed as UIBuilder::Rect places it.
    static UIItemLanguage* Create(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 offset);
};
