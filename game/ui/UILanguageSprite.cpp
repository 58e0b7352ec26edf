/*
 * Joins Key and the option language into a sprite name and puts that sprite on the object's image.
 */
#include "ui/UILanguageSprite.h"

#include "core/UtilStrings.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "profile/USER.h"
#include "ui/UIBuilder.h"

engine::Image* UILanguageSprite::image() {
    // Kept once found; while there is no image, each call looks again and UpdateSprite does
    // nothing.
    if (!image_) image_ = GetComponent<engine::Image>();
    return image_.get();
}

std::string UILanguageSprite::SpriteName() const {
    return engine::Format("{0}_{1}", Key, Util::GetLanguageFlag(USER::Data().Option.Language));
}

void UILanguageSprite::UpdateSprite() {
    if (engine::Image* target = image()) UIBuilder::ShowSprite(target, SpriteName(), true);
}
