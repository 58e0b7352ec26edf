#pragma once
// BgItemGround: a flat decal on the ground layer (flowers, tracks, puddles), drawn in the
// background layer at its row's order, as a sprite or an animated rig. A decal has no
// collider; the damaging and slowing kinds add their area.

#include "world/BgItem.h"

class BgItemGround : public BgItem {
public:
    void LoadData(const MapItemInfo* data) override;
    void UpdateArea() override {}
};
