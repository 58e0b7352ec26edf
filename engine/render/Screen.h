#pragma once
// Screen: the size in pixels of what the game draws on, the window's drawable size (or the
// off-screen frame when headless). The window backend sets it when it opens and on every
// resize; it starts at 1280 x 720, the game's landscape reference.

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    // Sizes below 1 pixel are taken as 1, so every ratio of the two stays finite.
    static void SetSize(int width, int height);

    // Back to 1280 x 720; also run by Runtime::ResetForTests.
    static void Reset();

    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
};

}  // namespace engine
