#pragma once
// Screen: the size of what the game draws into, in pixels, as the platform reports it.
// The window back-end sets it when the drawable size changes; an off-screen frame has the
// size it was made with. Everything that measures the screen (camera aspect, UI scaling,
// touch positions) reads it here at the time of the call. Main thread only.

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    // dots per inch of the display; 96 when the platform does not tell
    static float dpi();
    static bool fullScreen();

    // platform side
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetFullScreen(bool value);

    // Back to 1280x720 at 96 dots per inch, windowed; also run by Runtime::ResetForTests.
    static void Reset();

    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    static constexpr float kDefaultDpi = 96.0f;
};

}  // namespace engine
