/*
 * Stamps a buff with its table row and the game time, so its age is worked out on demand and
 * nothing counts down.
 */
#include "world/BuffData.h"

#include <utility>

#include "data/BUFF_INFO.h"
#include "engine/runtime/Time.h"

BuffData BuffData::Create(std::string_view buffID, float duration, std::vector<OptionData> options) {
    BuffData data;
    data.Data = BUFF_INFO::Get(buffID);
    data.Duration = duration;
    data.Options = std::move(options);
    data.StartTime = engine::Time::time();
    return data;
}

bool BuffData::IsDuration() const {
    return engine::Time::time() <= StartTime + Duration;
}
