#pragma once
// The head slots a worn helmet switches, shared by every drawing of the player's two rigs
// (the character in a stage and the screens' preview): with a helmet the helmet and the head
// under it show, without one the plain head and the front hair; the ears never show.

#include "data/EnumsLook.h"

// enableSlot(type, shown) switches one slot of the rig's slot set
template <typename EnableSlot>
void ShowHelmetSlots(bool enabled, EnableSlot enableSlot) {
    enableSlot(eSlotType::Helmet, enabled);
    enableSlot(eSlotType::Head_Helmet, enabled);
    enableSlot(eSlotType::Head_Normal, !enabled);
    enableSlot(eSlotType::Hair_Front, !enabled);
    enableSlot(eSlotType::L_Ear, false);
    enableSlot(eSlotType::R_Ear, false);
}
