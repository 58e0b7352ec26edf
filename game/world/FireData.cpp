/*
 * Loads fire patterns and hands their groups out in turn. FireGroups holds the rows and the
 * current number; FireData adds the weapon row and sound variants, and FireProjectileData uses the
 * groups alone. Setting or switching a pattern clears the groups before adding rows, which also
 * restarts the cycle.
 */
#include "world/FireData.h"

#include <string>

#include "data/FIRE_INFO.h"
#include "data/WEAPON_INFO.h"
#include "data/records/FireInfo.h"
#include "data/records/WeaponInfo.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"

void FireGroups::Clear() {
    fireDic_.clear();
    fireNum_ = 1;
}

void FireGroups::Add(std::string_view fireID) {
    for (const FireInfo* row : FIRE_INFO::Get(fireID)) {
        fireDic_[row->Num()].push_back(row);
    }
}

const FireGroups::Group* FireGroups::Next() {
    // With two groups the number runs 1, 2, then 3, which exceeds the count and wraps to 1.
    if (fireNum_ > Count()) {
        fireNum_ = 1;
    }
    const auto it = fireDic_.find(fireNum_);
    if (it == fireDic_.end()) {
        return nullptr;
    }
    // Reached only when a group was found, so a missing number is not skipped on the next call.
    ++fireNum_;
    return &it->second;
}

std::unique_ptr<FireData> FireData::Create(std::string_view weaponID) {
    auto data = std::make_unique<FireData>();
    data->Set(weaponID);
    return data;
}

void FireData::Set(std::string_view weaponID) {
    data_ = WEAPON_INFO::Get(weaponID);
    Regroup(false);
}

void FireData::EnableXTos(bool enabled) { Regroup(enabled); }

void FireData::Regroup(bool xTos) {
    // Cleared even when there is no weapon row, so an unknown id cannot go on firing the previous
    // weapon's pattern.
    groups_.Clear();
    if (data_ != nullptr) {
        groups_.Add(xTos ? data_->XTosFireID() : data_->FireID());
    }
}

void FireData::SetSoundCount(int soundCount) {
    if (soundCount > 0) {
        soundNum_ = 1;
        soundCount_ = soundCount;
    }
}

bool FireData::Fire(const Group*& list) {
    list = nullptr;
    if (data_ == nullptr) {
        return false;
    }
    if (soundCount_ > 0) {
        // The variant moves on before the group is looked up, so it changes even when no group
        // comes out.
        soundNum_ = soundNum_ + 1 > soundCount_ ? 1 : soundNum_ + 1;
    }
    list = groups_.Next();
    return list != nullptr;
}

int FireData::GetSpawnCount() const {
    int visits = 0;
    int count = 0;
    for (const auto& [num, rows] : FireDic()) {
        // visits is shared by the calls and adds up over all groups, for the log line only.
        count += FIRE_INFO::GetSpawnCount(rows, visits);
    }
    engine::Log::Debug(engine::Format("[{0}] RecallCount={1}, count={2}", data_ ? data_->ItemID() : std::string(),
                                      visits, count));
    return count;
}

int FireData::Count() const { return data_ ? data_->Magazine() : 0; }

float FireData::FireRate() const { return data_ ? data_->FireRate : 0.0f; }

int FireData::GetDamage() const { return data_ ? data_->Damage() : 0; }

std::unique_ptr<FireProjectileData> FireProjectileData::Create(std::string_view fireID) {
    auto data = std::make_unique<FireProjectileData>();
    data->Set(fireID);
    return data;
}

void FireProjectileData::Set(std::string_view fireID) {
    groups_.Clear();
    groups_.Add(fireID);
}

bool FireProjectileData::Fire(const Group*& list) {
    list = Valid() ? groups_.Next() : nullptr;
    return list != nullptr;
}
