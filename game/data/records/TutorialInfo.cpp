/*
 * Constructs the tutorial step table under "TutorialInfo" and instantiates its int-keyed parser.
 */
#include "data/records/TutorialInfo.h"

TutorialInfoTable::TutorialInfoTable() : DataParser("TutorialInfo") {}

template class DataParser<int, TutorialInfo>;
