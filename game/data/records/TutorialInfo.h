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

private:
    friend class TutorialInfoTable;

    Masked<int> mTutorialID;
    Masked<std::string> mScript;
};

class TutorialInfoTable : public DataParser<int, TutorialInfo> {
public:
    TutorialInfoTable();

protected:
    void Parse() override;
};
