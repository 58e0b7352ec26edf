#pragma once
// UILanguageSprite: the image on its object shows the sprite "<Key>_<language code>" of the
// option language (kor, eng, ...: Util::GetLanguageFlag) at its native size, when created and on UpdateSprite
// (after a change of language). A name without a sprite row hides the image (logged once).

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Image;
}

class UILanguageSprite final : public engine::Behaviour {
public:
    // set on the template
    std::string Key;

    void UpdateSprite();
    // the sprite name for the current option language
    std::string SpriteName() const;
    engine::Image* image();

protected:
    void Awake() override { UpdateSprite(); }

private:
    engine::Ref<engine::Image> image_;
};
