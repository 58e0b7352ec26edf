#pragma once
// One tutorial step.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsLive.h"

// One member per column, in column order; masked columns are read through their getters.
class TutorialInfo {
public:
    int TutorialID() const { return mTutorialID.Get(); }
    std::string Script() const { return mScript.Get(); }
    bool ScriptTop = false;
    bool ShowItem = false;
    eTutorialPoint Point{};
    float CircleScale = 0.0f;

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&TutorialInfo::mTutorialID>("TutorialID"),
            Column<&TutorialInfo::mScript>("Script"),
            Column<&TutorialInfo::ScriptTop>("ScriptTop"),
            Column<&TutorialInfo::ShowItem>("ShowItem"),
            Column<&TutorialInfo::Point>("Point"),
            Column<&TutorialInfo::CircleScale>("CircleScale"),
        };
    }

private:
    Masked<int> mTutorialID;
    Masked<std::string> mScript;
};

// The row reader is compiled once, with the table.
extern template class DataParser<int, TutorialInfo>;

class TutorialInfoTable : public DataParser<int, TutorialInfo> {
public:
    TutorialInfoTable();
};
