#pragma once
// FireData: a weapon's fire pattern, its fire-pattern rows grouped by shot number. Each
// Fire hands out the next group and cycles back to group 1 after the last one. The
// characters read Count and FireRate to pace their shots, and the sound variant to vary
// the fire sound from shot to shot.
//
// FireProjectileData: the same hand-out for the follow-up pattern a projectile fires from
// itself (no weapon row, no sound variants).
//
// Callers may rely on:
// - Groups are handed out by number from 1 upwards. A pattern whose numbers have a gap
//   (1 and 3) stops on the missing number: it hands out group 1 once and then nothing.
//   The table packer refuses such a pattern, so shipped content never has one.
// - The rows are the registry's shared rows (FIRE_INFO) of the tables current at Set; Set
//   again after the tables are rebuilt (a restart through "Load").
// - A group handed out stays valid until the next Set or EnableXTos.

#include <map>
#include <memory>
#include <string_view>
#include <vector>

class FireInfo;
class WeaponInfo;

// The groups of one pattern: shot number -> the rows of that number, in file order.
class FireGroups {
public:
    using Group = std::vector<const FireInfo*>;

    // Empties the groups and starts again at group 1.
    void Clear();
    // Appends every row of the pattern to the group of its number.
    void Add(std::string_view fireID);
    // The group under the current number (after wrapping past the last one), and the
    // number moves on; none when that number has no group (a gap, or no groups at all).
    const Group* Next();

    int Count() const { return static_cast<int>(fireDic_.size()); }
    int FireNum() const { return fireNum_; }
    const std::map<int, Group>& FireDic() const { return fireDic_; }

private:
    std::map<int, Group> fireDic_;
    int fireNum_ = 1;
};

class FireData {
public:
    using Group = FireGroups::Group;

    // a new pattern of that weapon (see Set)
    static std::unique_ptr<FireData> Create(std::string_view weaponID);

    // The weapon row (none when no row has the id) and its pattern, from group 1.
    void Set(std::string_view weaponID);
    // The weapon's X-Tos pattern (true) or its own (false), from group 1.
    void EnableXTos(bool enabled);
    // Turns on soundCount fire-sound variants, starting again at variant 1; nothing for 0
    // or less.
    void SetSoundCount(int soundCount);

    // The next group of shots; false with a null list without a weapon row or at a gap.
    // With variants on, the variant moves on first (2, 3, ..., n, 1, 2, ...).
    bool Fire(const Group*& group);

    // How many monsters one round of the pattern spawns (end-of-flight patterns
    // included); writes the count to the debug log.
    int GetSpawnCount() const;

    const WeaponInfo* Data() const { return data_; }
    void SetData(const WeaponInfo* data) { data_ = data; }
    bool Valid() const { return data_ != nullptr; }
    // the weapon's magazine, seconds between shots and damage; 0 without a weapon row
    int Count() const;
    float FireRate() const;
    int GetDamage() const;
    int SoundNum() const { return soundNum_; }
    void SetSoundNum(int value) { soundNum_ = value; }
    int SoundCount() const { return soundCount_; }
    int FireNum() const { return groups_.FireNum(); }
    const std::map<int, Group>& FireDic() const { return groups_.FireDic(); }

private:
    void Regroup(bool xTos);

    const WeaponInfo* data_ = nullptr;
    FireGroups groups_;
    int soundNum_ = 0;
    int soundCount_ = 0;
};

class FireProjectileData {
public:
    using Group = FireGroups::Group;

    static std::unique_ptr<FireProjectileData> Create(std::string_view fireID);

    void Set(std::string_view fireID);
    // As FireData::Fire without the sound variant; false at once while there are no groups.
    bool Fire(const Group*& group);
    bool Valid() const { return groups_.Count() > 0; }
    int FireNum() const { return groups_.FireNum(); }
    const std::map<int, Group>& FireDic() const { return groups_.FireDic(); }

private:
    FireGroups groups_;
};
