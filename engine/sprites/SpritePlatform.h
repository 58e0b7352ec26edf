#pragma once
// Which resolution set of the sprite collections is loaded: "1x" (low quality) or "2x"
// (high quality). Collections read it when they load, so a change takes effect for
// collections loaded afterwards; the quality control sets it once at start-up.

#include <string>
#include <string_view>

namespace engine {

class SpritePlatform {
public:
    static constexpr std::string_view LowResolution = "1x";
    static constexpr std::string_view HighResolution = "2x";

    static const std::string& Current();
    static void SetCurrent(std::string_view platform);

    // Back to the default set ("2x"); also run by Runtime::ResetForTests.
    static void Reset();
};

}  // namespace engine
