/*
 * Forwards to the base, which does all the work.
 */
#include "core/PauseManager.h"

void PauseManager::Set(bool pause) { Pause::Set(pause); }
