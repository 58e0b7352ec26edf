#pragma once
// One entry of the window registry: a window's class name and, once made, its object.

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class UIWindowData {
public:
    explicit UIWindowData(std::string windowName) : WindowName(std::move(windowName)) {}

    std::string WindowName;
    // none until the window is made, and again once it is destroyed
    engine::Ref<engine::GameObject> Instance;
};
