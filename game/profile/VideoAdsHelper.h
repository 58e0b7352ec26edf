#pragma once
// The stand-by of a second ad network; it serves nothing.

#include <functional>
#include <string>

#include "core/DontDestroy.h"

class VideoAdsHelper final : public DontDestroy<VideoAdsHelper> {
public:
    std::string AosGameId;
    std::string IosGameId;
    std::string AosPlacementId;
    std::string IosPlacementId;

    // Answers false at once.
    bool ShowAd(const std::function<void(bool)>& callback);

    static VideoAdsHelper* Inst();
    static void RegisterTemplate();
};
