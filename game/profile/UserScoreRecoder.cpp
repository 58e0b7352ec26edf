/*
 * Keeps the shortest clear time and converts it to milliseconds.
 */
#include "profile/UserScoreRecoder.h"

#include "engine/base/Mathf.h"

bool UserScoreRecoder::SetClearTime(float value) {
    // The negated test refuses NaN as well.
    if (!(value > 0.0f)) return false;
    if (ClearTime > 0.0f && !(value < ClearTime)) return false;
    ClearTime = value;
    return true;
}

// 83.456 s becomes 83456.
std::int64_t UserScoreRecoder::GetClearTime() const { return engine::Mathf::RoundToInt(ClearTime * 1000.0f); }
