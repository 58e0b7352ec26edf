#include "ui/BaseDialog.h"

#include "core/UtilScreen.h"
#include "engine/object/Transform.h"

void BaseDialog::UpdatePos() {
    if (!Owner) return;
    Util::PlaceOverScreenPoint(MyRect(), Util::WorldToScreenPoint(Owner->position() + Offset));
}

void BaseDialog::SetDialog(engine::Transform* owner, const engine::Vector3& offset) {
    Init();
    Offset = offset;
    Owner = owner;
    UpdatePos();
}
