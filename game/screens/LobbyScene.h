#pragma once
// The lobby's diorama and its scene: the broadcast camp on its hill under the sky (the
// lobby manager's template "Prefab/LobbyManager", with its slots, points, screens and
// lights), the cloud templates, and the scene itself: the lobby camera and the lobby's
// main object.

namespace LobbyScene {

// the slots of the roster, left to right
inline constexpr int kSlotCount = 7;

void RegisterTemplates();
// builds "Lobby"
void Build();

}  // namespace LobbyScene
