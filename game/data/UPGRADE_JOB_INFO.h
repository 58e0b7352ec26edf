#pragma once
// Reads the weapon jobs: the class a player takes for a weapon type during a run, with
// its skill and four stat options.

#include <optional>
#include <string>
#include <string_view>

#include "data/ChangeType.h"
#include "data/records/UpgradeJobInfo.h"

class UPGRADE_JOB_INFO {
public:
    static UpgradeJobInfoTable* Table();
    static int Total();
    static const UpgradeJobInfo* Get(std::string_view id);
    // The first job, in file order, of the weapon type; null when none.
    static const UpgradeJobInfo* Get(eWeaponType weaponType);
    // The localised name; absent for a null row.
    static std::optional<std::string> GetName(const UpgradeJobInfo* data);

    // The sum of the values of every option slot of that type (a type may fill several
    // slots), converted to T; 0 for a null row. The game reads it as a float.
    template <typename T>
    static T GetValue(const UpgradeJobInfo* data, eOptionType optionType) {
        return ChangeType<T>(SumOptions(data, optionType));
    }

private:
    static float SumOptions(const UpgradeJobInfo* data, eOptionType optionType);
};
