/*
 * Counts purchases of a shop row and restarts daily counts. Valid and Invalid run UpdateTime for
 * daily rows, so a mere query can change Count and the stamp.
 */
#include "profile/UserShopLimit.h"

#include "core/UtilTime.h"
#include "engine/base/Mathf.h"
#include "profile/Server.h"

void UserShopLimit::UpdateTime() {
    if (LimitedType != eLimitedType::Daily) return;
    // The stamp is brought to local time before it meets SERVER::Today(); one that cannot be read
    // becomes the default date.
    engine::DateTime last = Util::TicksToDateTime(LastUpdateTime).value_or(engine::DateTime()).ToLocalTime();
    if (last < SERVER::Today()) {
        Count = 0;
        LastUpdateTime = Util::DateTimeToTicks(SERVER::Now());
    }
}

bool UserShopLimit::CountUp() {
    switch (LimitedType) {
        case eLimitedType::Daily:
            UpdateTime();
            // With Max 3 and Count 3 on the same day, this leaves the stamp untouched.
            if (Count >= Max) return false;
            ++Count;
            break;
        // Max is not consulted for None.
        case eLimitedType::None: Count = engine::Mathf::AddClamped(Count, 1); break;
        case eLimitedType::Limit: return false;
    }
    LastUpdateTime = Util::DateTimeToTicks(SERVER::Now());
    return true;
}

bool UserShopLimit::Valid() {
    switch (LimitedType) {
        case eLimitedType::None: return true;
        case eLimitedType::Daily: UpdateTime(); return Count < Max;
        case eLimitedType::Limit: return false;
    }
    return false;
}

bool UserShopLimit::Invalid() {
    switch (LimitedType) {
        case eLimitedType::None: return false;
        case eLimitedType::Daily: UpdateTime(); return Count >= Max;
        case eLimitedType::Limit: return true;
    }
    return false;
}
