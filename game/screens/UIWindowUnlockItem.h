#pragma once
// The reveal of granted rewards, played one by one. Cache notes what the player owned
// before a grant, so the reveal can tell new items and newly completed collections.

#include <optional>
#include <string>
#include <unordered_set>

#include "profile/UnlockOpenData.h"
#include "ui/UIWindow.h"

class UIWindowUnlockItem final : public UIWindow {
public:
    void Cache();
    void Play(UnlockOpenData data);

    const std::optional<UnlockOpenData>& Playing() const { return playing_; }
    bool OwnedBefore(const std::string& itemID) const { return owned_.count(itemID) > 0; }

private:
    std::unordered_set<std::string> owned_;
    std::optional<UnlockOpenData> playing_;
};
