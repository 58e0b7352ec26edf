#pragma once
// The trained level of one training course.

#include <string>

#include "engine/storage/JsonRecord.h"

class UserTraining {
public:
    std::string TrainingID;
    int Lv = 0;

    UserTraining() = default;
    explicit UserTraining(std::string trainingID) : TrainingID(std::move(trainingID)) {}

    ONAIR_JSON_FIELDS(TrainingID, Lv)
};
