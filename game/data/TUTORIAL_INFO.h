#pragma once
// Reads the tutorial steps; steps run in ascending id.

#include "data/records/TutorialInfo.h"

class TUTORIAL_INFO {
public:
    static TutorialInfoTable* Table();
    static int Total();
    static const TutorialInfo* Get(int id);
    static bool Valid(int id);
    // True while `curTutorialID` is below the highest step id; false for an empty table.
    static bool EnableTutorial(int curTutorialID);
};
