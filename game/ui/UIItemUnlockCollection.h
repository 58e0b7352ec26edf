#pragma once
// UIItemUnlockCollection: one bonus line of the reward reveal: a stat's icon and "name + value".
// A pooled piece (template "UIItemUnlockCollection"); Remove gives it back.

#include "data/EnumsChar.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class UIItemUnlockCollection final : public engine::Behaviour {
public:
    // set on the template
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Label> Value;

    // A stat without an ability row changes nothing.
    void Set(eOptionType type, float value);
    void Remove();

    // Registers the pooled template "UIItemUnlockCollection": a line of 420 x 56.
    static void RegisterTemplate();
};
