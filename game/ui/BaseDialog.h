#pragma once
// BaseDialog: the base of UI pieces that follow a world object on screen, spawned from the
// pool under the window manager's dialog layer. The window manager asks every live dialog
// to follow its owner (UpdateDialog); the kinds of dialog build on this base.

#include "engine/base/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "ui/BaseUI.h"

class BaseDialog : public BaseUI {
public:
    // the world object followed; none leaves the dialog where it is
    engine::Ref<engine::Transform> Owner;
    // added to the owner's world position before it is brought to the screen
    engine::Vector3 Offset;

    // Init, then follows owner (none: stays where it is) at offset, placed there at once.
    void SetDialog(engine::Transform* owner, const engine::Vector3& offset);
    // Moves the dialog to its owner's place on screen.
    virtual void UpdatePos();
};
