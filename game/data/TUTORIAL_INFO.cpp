/*
 * Looks up tutorial steps by number and tells whether any step lies beyond a given one.
 */
#include "data/TUTORIAL_INFO.h"

#include "data/DataManager.h"

TutorialInfoTable* TUTORIAL_INFO::Table() {
    return DataManager::Find<TutorialInfoTable>();
}

int TUTORIAL_INFO::Total() {
    const TutorialInfoTable* table = Table();
    return table ? table->Total() : 0;
}

const TutorialInfo* TUTORIAL_INFO::Get(int id) {
    const TutorialInfoTable* table = Table();
    return table ? table->GetData(id, false) : nullptr;
}

bool TUTORIAL_INFO::Valid(int id) {
    const TutorialInfoTable* table = Table();
    return table && table->Valid(id);
}

bool TUTORIAL_INFO::EnableTutorial(int curTutorialID) {
    const TutorialInfoTable* table = Table();
    if (table == nullptr || table->Total() == 0) {
        return false;
    }
    // The empty check above makes front() valid. Taking the highest id frees the result from row
    // order: with ids 3, 7, 5 the last is 7, so 6 gives true and 7 gives false.
    int last = table->DataList().front().TutorialID();
    for (const TutorialInfo& row : table->DataList()) {
        last = row.TutorialID() > last ? row.TutorialID() : last;
    }
    return curTutorialID < last;
}
