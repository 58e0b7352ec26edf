#pragma once
// The profile's two sound switches as the sound manager reads them. The profile facade
// answers them once it exists; until then they live here, both on, as a new profile's are.

class SoundOption {
public:
    static bool IsSound();
    static bool IsMusic();
    static void SetSound(bool on);
    static void SetMusic(bool on);
    // Both on again; also run by the engine's test reset.
    static void Reset();
};
