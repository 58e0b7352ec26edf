#pragma once
// The templates of a stage's map: the pooled pieces named after their classes ("BgTile",
// "BgItemGround", "BgItemGroundDot", "BgItemGroundSlow", "BgItemObject"), the frame
// ("Prefab/BgFrame") and the map manager ("Prefab/BgManager").

#include <span>
#include <string_view>

// the pooled pieces' template names
std::span<const std::string_view> MapPoolTemplateNames();
// Registers them all (again: the latest registration wins).
void RegisterMapTemplates();
