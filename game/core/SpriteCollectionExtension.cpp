/*
 * Links sprites to the collection cache: SetSprite looks the collection up through the manager and
 * hands it to the sprite, Reset detaches it, and both accept a null sprite.
 */
#include "core/SpriteCollectionExtension.h"

#include "core/SpriteCollectionManager.h"
#include "engine/sprites/CollectionSprite.h"

bool SpriteCollectionExtension::SetSprite(engine::CollectionSprite* sprite, const std::string& scName,
                                          const std::string& spriteName) {
    if (!sprite) return false;
    SpriteCollectionManager* collections = SpriteCollectionManager::Inst();
    if (!collections) return false;
    return sprite->SetSprite(collections->Find(scName, true), spriteName);
}

void SpriteCollectionExtension::Reset(engine::CollectionSprite* sprite) {
    if (sprite) sprite->Detach();
}
