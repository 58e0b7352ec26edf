#pragma once
// The decoration templates that the map extras name ("Objects/<name>"): the map style's
// scenery as a strip along the top edge of the field, seen in the room the camera has above
// the field and behind the top wall. A template spans the first map whose extras name it
// (as the map is laid out: its centre, tiles of 3 units); without the map tables it spans a
// field of 12 x 8 tiles at the origin.

#include <span>
#include <string_view>

// the template names, without the "Objects/" folder
std::span<const std::string_view> DecorationTemplateNames();
// Registers them (again: the latest registration wins).
void RegisterDecorationTemplates();
