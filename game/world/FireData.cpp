#include "world/FireData.h"

#include "data/FIRE_INFO.h"
#include "data/WEAPON_INFO.h"

std::unique_ptr<FireData> FireData::Create(std::string_view weaponID) {
    auto data = std::make_unique<FireData>();
    data->Set(weaponID);
    return data;
}

void FireData::Set(std::string_view weaponID) {
    data_ = WEAPON_INFO::Get(weaponID);
    fireDic_.clear();
    fireNum_ = 1;
    if (data_) Regroup(data_->FireID());
}

void FireData::EnableXTos(bool enabled) {
    fireDic_.clear();
    fireNum_ = 1;
    if (data_) Regroup(enabled ? data_->XTosFireID() : data_->FireID());
}

void FireData::SetSoundCount(int soundCount) {
    if (soundCount <= 0) return;
    soundNum_ = 1;
    soundCount_ = soundCount;
}

bool FireData::Fire(const FireData::Group*& group) {
    group = nullptr;
    if (!data_) return false;
    if (soundCount_ > 0) {
        ++soundNum_;
        if (soundNum_ > soundCount_) soundNum_ = 1;
    }
    if (fireNum_ > static_cast<int>(fireDic_.size())) fireNum_ = 1;
    const auto found = fireDic_.find(fireNum_);
    if (found == fireDic_.end()) return false;
    group = &found->second;
    ++fireNum_;
    return true;
}

int FireData::Count() const { return data_ ? data_->Magazine() : 0; }

float FireData::FireRate() const { return data_ ? data_->FireRate : 0.0f; }

int FireData::GetDamage() const { return data_ ? data_->Damage() : 0; }

void FireData::Regroup(std::string_view fireID) {
    for (const FireInfo* row : FIRE_INFO::Get(fireID)) {
        if (row) fireDic_[row->Num()].push_back(row);
    }
}
