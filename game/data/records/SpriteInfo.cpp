/*
 * Constructs the sprite table under "SpriteInfo" and instantiates its string-keyed parser.
 */
#include "data/records/SpriteInfo.h"

SpriteInfoTable::SpriteInfoTable() : DataParser("SpriteInfo") {}

template class DataParser<std::string, SpriteInfo>;
