#pragma once
// Reads the sound table: sound ids and the clips they play, and plays effects by id.
// An id the table lacks plays nothing and is logged once; an empty id is quietly nothing.

#include <string_view>

#include "data/records/SoundInfo.h"
#include "engine/base/Vector3.h"

namespace engine {
class Transform;
}

class SOUND_INFO {
public:
    static SoundInfoTable* Table();
    static int Total();
    static const SoundInfo* Get(std::string_view id);

    // flat
    static void Play(std::string_view id, float volume = 1.0f);
    // positioned: at a point, or at and following an object
    static void Play(std::string_view id, const engine::Vector3& pos, float volume = 1.0f);
    static void Play(std::string_view id, engine::Transform* parent, float volume = 1.0f);
};
