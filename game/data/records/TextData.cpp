/*
 * Constructs the localised text table under "TextData" and instantiates its string-keyed parser.
 */
#include "data/records/TextData.h"

TextDataTable::TextDataTable() : DataParser("TextData") {}

template class DataParser<std::string, TextData>;
