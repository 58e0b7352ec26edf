#pragma once
// The stat bonuses of completed collections and of trained stats, summed by option type.
// Persistent: made at start-up and kept for the whole run; both tables start empty and are
// rebuilt whole when items are granted, training levels rise and the lobby starts.

#include <type_traits>
#include <unordered_map>

#include "core/PlainTemplate.h"
#include "data/EnumsChar.h"
#include "engine/base/Mathf.h"

class CollectionManager final : public PlainDontDestroy<CollectionManager> {
public:
    std::unordered_map<eOptionType, float> CollectionDic;
    std::unordered_map<eOptionType, float> TrainingDic;

    // Every collection whose items the player all has adds its option value.
    void MakeCollection();
    // Every training course above level 0 adds its level's points to the course's stat.
    void MakeTraining();
    void MakeData() {
        MakeCollection();
        MakeTraining();
    }

    // The chosen tables' sum for the type; as an int it is rounded half to even.
    template <typename T>
    T GetValue(eOptionType optionType, bool isCollection, bool isTraining) const {
        const float sum = (isCollection ? Find(CollectionDic, optionType) : 0.0f) +
                          (isTraining ? Find(TrainingDic, optionType) : 0.0f);
        if constexpr (std::is_same_v<T, int>) {
            return engine::Mathf::RoundToInt(sum);
        } else {
            return static_cast<T>(sum);
        }
    }

private:
    static float Find(const std::unordered_map<eOptionType, float>& dic, eOptionType type) {
        const auto it = dic.find(type);
        return it == dic.end() ? 0.0f : it->second;
    }
};
