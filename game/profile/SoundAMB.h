#pragma once
// SoundAMB: the ambience player. It is set up and switched with the music but nothing ever
// plays on it; it keeps its place so that ambience can be added without changing callers.

#include "profile/SoundBase.h"

class SoundAMB final : public SoundBase {};
