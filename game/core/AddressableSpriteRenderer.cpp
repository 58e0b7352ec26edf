/*
 * Swaps an image's placeholder name for the table's sprite on waking, and does nothing outside a
 * running game, without an image or with an empty name.
 */
#include "core/AddressableSpriteRenderer.h"

#include <string>

#include "data/SPRITE_INFO.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/ui/Image.h"

void AddressableSpriteRenderer::Awake() {
    if (!engine::ObjectRegistry::Get().running()) return;
    engine::Image* image = GetComponent<engine::Image>();
    if (!image || image->sprite().empty()) return;
    const std::string name = image->sprite();
    SPRITE_INFO::SetSprite(image, name, false);
}
