#pragma once
// FireData: a weapon's fire pattern. The weapon's fire rows are grouped by their shot number;
// each Fire hands out the next group and starts over after the last one. Shot numbers run
// from 1 without gaps: at a gap the counter stops on the missing number and hands out
// nothing from then on.
//
// The groups hold rows of the tables that were current at Set; Set again after the tables
// are rebuilt.

#include <map>
#include <memory>
#include <string_view>
#include <vector>

class FireInfo;
class WeaponInfo;

class FireData {
public:
    using Group = std::vector<const FireInfo*>;

    // a new pattern of that weapon (see Set)
    static std::unique_ptr<FireData> Create(std::string_view weaponID);

    // The weapon row of the id (none when there is none) and its normal pattern; the next
    // group is group 1.
    void Set(std::string_view weaponID);
    // Regroups from the weapon's X-Tos pattern (true) or its normal one (false); the next
    // group is group 1 again.
    void EnableXTos(bool enabled);
    // The fire sounds cycle through n variants (n > 0; otherwise nothing changes).
    void SetSoundCount(int soundCount);
    // The next group of shots, or none (false) without a weapon row or at a gap. Each call
    // first moves the sound variant on, so the variants run 2, 3, ..., n, 1, 2, ...
    bool Fire(const Group*& group);

    const WeaponInfo* Data() const { return data_; }
    void SetData(const WeaponInfo* data) { data_ = data; }
    bool Valid() const { return data_ != nullptr; }
    // the weapon's magazine size and seconds between shots; 0 without a weapon row
    int Count() const;
    float FireRate() const;
    int GetDamage() const;
    int SoundNum() const { return soundNum_; }
    void SetSoundNum(int value) { soundNum_ = value; }
    int FireNum() const { return fireNum_; }
    const std::map<int, Group>& FireDic() const { return fireDic_; }

private:
    void Regroup(std::string_view fireID);

    const WeaponInfo* data_ = nullptr;
    std::map<int, Group> fireDic_;
    int fireNum_ = 1;
    int soundNum_ = 0;
    int soundCount_ = 0;
};
