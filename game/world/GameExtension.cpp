/*
 * Passes a list of ids to an atlas one by one.
 */
#include "world/GameExtension.h"

#include "core/Atlas.h"

void GameExtension::AddIds(Atlas* atlas, std::span<const std::string> ids) {
    if (!atlas) return;
    for (const std::string& id : ids) atlas->AddId(id);
}
