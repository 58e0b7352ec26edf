#pragma once
// Where a text block sits in its box: rows upper, middle, lower; columns left, centre, right.

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

}  // namespace engine
