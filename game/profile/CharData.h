#pragma once
// A character named by its id in the character table.

#include <string>

#include "data/records/CharInfo.h"
#include "engine/storage/JsonRecord.h"

class CharData {
public:
    std::string CharID;

    // The character's table row, looked up on each read; null when the table has none.
    const CharInfo* Data() const;

    ONAIR_JSON_FIELDS(CharID)
};
