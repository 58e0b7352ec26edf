/*
 * Writes the localised text of key to the object's label, found on first use.
 */
#include "ui/UIString.h"

#include "core/STRING.h"
#include "engine/ui/Label.h"

engine::Label* UIString::label() {
    if (!label_) label_ = GetComponent<engine::Label>();
    return label_.get();
}

void UIString::UpdateText() {
    if (engine::Label* text = label()) text->SetText(STRING::Get(key));
}
