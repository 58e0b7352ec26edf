#pragma once
// BgFrame: the four border walls around a stage's field, tiled sprites of the frame
// collection. The side walls are drawn on the frame layer, over the field; the top and
// bottom walls stand among the objects at the sorting order of their line. The side walls reach addHeight above the field's top edge,
// matching the camera's room above the field; the top wall can be left out for a map that
// opens its top. A scene singleton, made from "Prefab/BgFrame" when the scene has none.
//
// Template: children "L", "R", "T" and "B" with CollectionSprites; T and B are turned a
// quarter round, so their tiled height is their length along the field.

#include <string>

#include "core/Singleton.h"
#include "engine/base/Rect.h"
#include "engine/object/Ref.h"
#include "engine/sprites/CollectionSprite.h"

class BgFrame final : public Singleton<BgFrame> {
public:
    static constexpr const char* kCollection = "SC_Map_Frame";

    // left, right, top and bottom walls (set on the template)
    engine::Ref<engine::CollectionSprite> L;
    engine::Ref<engine::CollectionSprite> R;
    engine::Ref<engine::CollectionSprite> T;
    engine::Ref<engine::CollectionSprite> B;

    // Walls of `width` around rect showing the frame sprite spriteName.
    void Set(const engine::Rect& rect, const std::string& spriteName, float width, float addHeight, bool disableTop);

    static void RegisterTemplate();
};
