#pragma once
// Platform services the game reaches through Util: the clipboard, network reachability,
// memory release and the main camera's blur effect. Main thread only.

#include <string>

namespace Util {

// Puts the text on the clipboard and logs "copy clipboard data\n<text>".
void Clipboard(const std::string& value);
// With onlyWifi: true only when the network is reachable through a local-area link; otherwise
// true when it is reachable through any link (local area or carrier data).
bool IsNetworkAble(bool onlyWifi);
// Releases the assets that nothing references.
void ClearMemory();
// Whether the main camera exists, has the blur effect and has it enabled.
bool IsCameraBlur();
// Enables or disables the main camera's blur effect when both exist; nothing otherwise.
void SetCameraBlur(bool blur);

}  // namespace Util
