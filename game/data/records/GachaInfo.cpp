/*
 * Compiles the GachaInfo reader with int keys and names the table.
 */
#include "data/records/GachaInfo.h"

GachaInfoTable::GachaInfoTable() : DataParser("GachaInfo") {}

template class DataParser<int, GachaInfo>;
