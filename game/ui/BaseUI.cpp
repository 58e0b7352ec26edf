/*
 * Maps the engine's callbacks onto overridable hooks and remembers one window lookup per piece.
 */
#include "ui/BaseUI.h"

#include "core/UtilResources.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIWindow.h"
#include "world/ObjectPool.h"

UIWindow* BaseUI::ParentWin() {
    if (!parentWinLooked_) {
        // Set before the search, so a miss is remembered too: a piece first asked while outside a
        // window goes on answering null after it is moved under one.
        parentWinLooked_ = true;
        parentWin_ = GetComponentInParent<UIWindow>(true);
    }
    return parentWin_.get();
}

engine::RectTransform* BaseUI::MyRect() const { return GetComponent<engine::RectTransform>(); }

engine::RectTransform* BaseUI::ParentRect() const {
    engine::Transform* parent = transform()->parent();
    return parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
}

void BaseUI::OnAwake() { Init(); }

void BaseUI::Init() { Removed = false; }

void BaseUI::Remove() { Removed = true; }

void BaseUI::RemovePooly() {
    // Remove comes first so that a subclass's cleanup runs before the pool takes the object.
    Remove();
    ObjectPool::Despawn(Trans());
}

void BaseUI::SetActive(bool active) {
    Util::SetActive(gameObject(), active);
}

void BaseUI::Awake() { OnAwake(); }

void BaseUI::OnEnable() { OnEnabled(); }

void BaseUI::OnDisable() { OnDisabled(); }
