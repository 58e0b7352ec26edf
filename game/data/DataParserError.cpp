/*
 * Defines the shared flag and registers its reset with the engine runtime.
 */
#include "data/DataParserError.h"

#include "engine/runtime/Runtime.h"

std::atomic<bool> DataParserError::Value = false;

namespace {

const engine::RegisteredReset resetTableError(&DataParserError::ResetForTests);

}  // namespace
