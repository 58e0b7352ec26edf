#include "data/records/TutorialInfo.h"

#include <utility>

TutorialInfoTable::TutorialInfoTable() : DataParser("TutorialInfo") {}

void TutorialInfoTable::Parse() {
    TutorialInfo data;
    const int key = ToInt();
    data.mTutorialID.Set(key);
    data.mScript.Set(ToStr().value_or(std::string()));
    data.ScriptTop = ToBool();
    data.ShowItem = ToBool();
    data.Point = ToEnum<eTutorialPoint>();
    data.CircleScale = ToFloat();
    AddData(key, std::move(data));
}
