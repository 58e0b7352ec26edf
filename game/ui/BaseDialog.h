#pragma once
// BaseDialog: the base of UI pieces that follow a world object on screen, spawned from the
// pool under the window manager's dialog layer. The window manager asks every live dialog
// to follow its owner (UpdateDialog); the kinds of dialog build on this base.
//
// A dialog follows its owner every frame while it is active (OnUpdate, and again once every
// update has run, so a camera or an owner moved later in the frame is followed in the same
// frame), is placed at once when it is shown (SetActive), and comes out of Init (so out of
// SetDialog) at scale 1, as a dialog reused from the pool must.

#include "engine/base/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "ui/BaseUI.h"
#include "world/ObjectPool.h"

class BaseDialog : public BaseUI {
public:
    // the world object followed; none leaves the dialog where it is
    engine::Ref<engine::Transform> Owner;
    // added to the owner's world position before it is brought to the screen
    engine::Vector3 Offset;

    void Init() override;
    void SetActive(bool active) override;
    // Init, then follows owner (none: stays where it is) at offset, placed there at once.
    void SetDialog(engine::Transform* owner, const engine::Vector3& offset);
    // Moves the dialog to its owner's place on screen.
    virtual void UpdatePos();
    bool IsShown() const;

    // the window manager's dialog layer; none without the manager
    static engine::Transform* Layer();
    // A dialog of that template from the pool, under the dialog layer at local zero; none
    // without the layer or a pool.
    template <class T>
    static T* Take(std::string_view name) {
        engine::Transform* layer = Layer();
        return layer ? ObjectPool::Spawn<T>(name, layer) : nullptr;
    }

protected:
    // every frame while active; the base follows the owner
    virtual void OnUpdate();
    void Update() override;
    void LateUpdate() override;
};
