/*
 * Caches both lookups in Awake, so a SetText made before the object wakes finds no label and is
 * dropped.
 */
#include "ui/UITextButton.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

void UITextButton::Awake() {
    button_ = GetComponent<engine::Button>();
    text_ = gameObject()->GetComponentInChildren<engine::Label>(true);
}

void UITextButton::SetText(const std::string& value) {
    if (text_) text_->SetText(value);
}
