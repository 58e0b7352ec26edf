/*
 * A plain saved record that pairs a difficulty's ID with its play count; a new one starts at 0.
 */
#pragma once
// How often a difficulty was played.

#include <cstdint>
#include <string>

#include "engine/storage/JsonRecord.h"

class UserStage {
public:
    std::string DifficultyID;
    std::int64_t PlayCount = 0;

    UserStage() = default;
    explicit UserStage(std::string difficultyID) : DifficultyID(std::move(difficultyID)) {}

    ONAIR_JSON_FIELDS(DifficultyID, PlayCount)
};
