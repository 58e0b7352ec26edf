/*
 * Keeps the current platform's name in one static string, which starts as the high-resolution set
 * and is put back to it by the Runtime reset hook.
 */
#include "engine/sprites/SpritePlatform.h"

#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

std::string& CurrentPlatform() {
    static std::string platform(SpritePlatform::HighResolution);
    static const bool hooked = [] {
        Runtime::AddResetHook(&SpritePlatform::Reset);
        return true;
    }();
    (void)hooked;
    return platform;
}

}  // namespace

const std::string& SpritePlatform::Current() { return CurrentPlatform(); }

// The name is stored as given, not checked against the two constants.
void SpritePlatform::SetCurrent(std::string_view platform) { CurrentPlatform().assign(platform); }

void SpritePlatform::Reset() { CurrentPlatform().assign(HighResolution); }

}  // namespace engine
