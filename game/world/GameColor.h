/*
 * Keeps the shared colours as constants, written as hex strings or as channels from 0 to 255, and
 * maps an item grade to one of five of them. They are inline statics, so every source file that
 * includes the header sees the same objects, and GetGrade can return a reference that outlives the
 * call.
 */
#pragma once
// GameColor: the fixed colours of texts, comparisons and item grades.

#include "core/ExtensionCells.h"
#include "core/UtilColor.h"
#include "data/EnumsChar.h"
#include "engine/base/Color.h"

class GameColor {
public:
    static inline const engine::Color Orange = Extension::ToColor("#FFC000");  // gold texts
    static inline const engine::Color Gray = Extension::ToColor("#A8A8A8");    // ammunition texts
    static inline const engine::Color Red = Extension::ToColor("#FF0000");
    static inline const engine::Color DmgMin = Extension::ToColor("#F39C12");  // weakest damage
    static inline const engine::Color DmgMax = Extension::ToColor("#E74C3C");  // strongest and critical
    static inline const engine::Color Heal = Extension::ToColor("#2ECC71");
    static inline const engine::Color Block = Extension::ToColor("#F1C40F");
    static inline const engine::Color LevelUp = Extension::ToColor("#FEBF0F");
    static inline const engine::Color CharDmg = Util::ConvertColor(128, 0, 0, 255);
    static inline const engine::Color CharDied = Util::ConvertColor(128, 128, 128, 255);
    static inline const engine::Color Buff = Extension::ToColor("#3498DB");
    // The same value as DmgMax, but written out separately, so changing one leaves the other as it
    // is. Block and BeaconLight are such a pair too.
    static inline const engine::Color Debuff = Extension::ToColor("#E74C3C");
    static inline const engine::Color BeaconLight = Extension::ToColor("#F1C40F");
    static inline const engine::Color ComparePositive = Extension::ToColor("#3EBC1A");
    static inline const engine::Color CompareNegative = Extension::ToColor("#FF4445");
    static inline const engine::Color CompareSame = Extension::ToColor("#BCA31A");
    static inline const engine::Color DisableItem = Extension::ToColor("#021E34");
    static inline const engine::Color LvUp = Extension::ToColor("#00D9FF");  // level texts
    // Eight digits instead of six: in the usual RRGGBBAA notation the last pair is the alpha, and
    // CC is 204 of 255, or 0.8.
    static inline const engine::Color Laser = Extension::ToColor("#B7B7B7CC");
    static inline const engine::Color Grade0 = Extension::ToColor("#6C6C6C");
    static inline const engine::Color Grade1 = Extension::ToColor("#00B271");
    static inline const engine::Color Grade2 = Extension::ToColor("#0B74CE");
    static inline const engine::Color Grade3 = Extension::ToColor("#D956FF");
    static inline const engine::Color Grade4 = Extension::ToColor("#FF9B19");

    // the grade's colour; Grade0 for Normal and any value outside the grades
    static const engine::Color& GetGrade(eItemGrade grade) {
        // The numbers run one to one from Normal = Grade0 to Legendary = Grade4.
        switch (grade) {
            case eItemGrade::Special: return Grade1;
            case eItemGrade::Rare: return Grade2;
            case eItemGrade::Epic: return Grade3;
            case eItemGrade::Legendary: return Grade4;
            default: return Grade0;
        }
    }
};
