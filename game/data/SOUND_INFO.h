#pragma once
// Reads the sound table: sound ids and the clips they play.

#include <string_view>

#include "data/records/SoundInfo.h"

class SOUND_INFO {
public:
    static SoundInfoTable* Table();
    static int Total();
    static const SoundInfo* Get(std::string_view id);
};
