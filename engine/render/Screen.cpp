#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

struct Size {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
};

Size& Current() {
    static Size size;
    static const bool hooked = [] {
        Runtime::AddResetHook(&Screen::Reset);
        return true;
    }();
    (void)hooked;
    return size;
}

}  // namespace

int Screen::width() { return Current().width; }

int Screen::height() { return Current().height; }

void Screen::SetSize(int width, int height) {
    Current().width = std::max(width, 1);
    Current().height = std::max(height, 1);
}

void Screen::Reset() { Current() = Size{}; }

}  // namespace engine
