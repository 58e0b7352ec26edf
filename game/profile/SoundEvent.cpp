/*
 * Passes the clip name and volume to the effects player.
 */
#include "profile/SoundEvent.h"

#include "profile/SoundManager.h"

void SoundEvent::OnPlay() {
    if (SoundManager* sound = SoundManager::Inst()) sound->PlaySound(ClipName, Volume);
}
