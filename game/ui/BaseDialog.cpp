/*
 * Keeps a dialog placed over its owner by projecting the owner's world position to the screen
 * whenever the dialog is shown, set up or updated.
 */
#include "ui/BaseDialog.h"

#include "core/UtilScreen.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ui/UIWindowManager.h"

void BaseDialog::Init() {
    BaseUI::Init();
    transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void BaseDialog::SetActive(bool active) {
    BaseUI::SetActive(active);
    if (active) UpdatePos();
}

void BaseDialog::UpdatePos() {
    if (!Owner) return;
    // The offset is added in world space before projection: an owner at (2, 3, 0) with offset (0,
    // 1.5, 0) is projected from (2, 4.5, 0).
    Util::PlaceOverScreenPoint(MyRect(), Util::WorldToScreenPoint(Owner->position() + Offset));
}

bool BaseDialog::IsShown() const { return gameObject()->activeSelf(); }

void BaseDialog::SetDialog(engine::Transform* owner, const engine::Vector3& offset) {
    Init();
    Offset = offset;
    Owner = owner;
    UpdatePos();
}

engine::Transform* BaseDialog::Layer() {
    UIWindowManager* windows = UIWindowManager::Inst();
    return windows ? windows->UIDialog.get() : nullptr;
}

void BaseDialog::OnUpdate() { UpdatePos(); }

void BaseDialog::Update() { OnUpdate(); }

void BaseDialog::LateUpdate() {
    if (!Removed) UpdatePos();
}
