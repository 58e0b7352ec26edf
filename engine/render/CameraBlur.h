#pragma once
// CameraBlur: the full-screen blur image effect of a camera, switched on while a popup is up.
// Its enabled flag is the whole of it until the render back-ends draw it.

#include "engine/object/Behaviour.h"

namespace engine {

class CameraBlur : public Behaviour {};

}  // namespace engine
