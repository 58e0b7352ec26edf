#pragma once
// UIItemNotification: a count badge (the lobby hub's shop, collection and challenge buttons):
// hidden for a count of 0 or less, otherwise showing the count.

#include "engine/base/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Label.h"

class UIItemNotification final : public engine::Behaviour {
public:
    // set on the template
    engine::Ref<engine::Label> Text;

    void SetCount(int count);

    // A red badge `name` of 44 x 44 under parent, placed as UIBuilder::Rect places it.
    static UIItemNotification* Create(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                                      engine::Vector2 offset);
};
