/*
 * Declares a two-value enum through ONAIR_ENUM, with both numbers written out.
 */
#pragma once

#include "core/EnumUtil.h"

ONAIR_ENUM(eGenderType, Male = 0, Female = 1)
