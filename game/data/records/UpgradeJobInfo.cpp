/*
 * Constructs the weapon job table under "UpgradeJobInfo" and instantiates its string-keyed parser.
 */
#include "data/records/UpgradeJobInfo.h"

UpgradeJobInfoTable::UpgradeJobInfoTable() : DataParser("UpgradeJobInfo") {}

template class DataParser<std::string, UpgradeJobInfo>;
