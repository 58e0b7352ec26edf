/*
 * Draws one integer per call from the range's current bounds.
 */
#include "core/MinMaxInt.h"

#include "engine/base/Random.h"

int MinMaxInt::Rand() const { return engine::Random::Range(Min, Max); }
