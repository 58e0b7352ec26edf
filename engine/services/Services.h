#pragma once
// Services: the platform services the game runs on, made on first use from the settings
// group "services": the cloud is an onair-cloud server when "cloudAddress" is set (also
// "--set services.cloudAddress=http://host:port" on the command line), else the embedded
// one; game services and ads are the local stand-ins. Their files live in the user's
// data folder. Tests and tools install their own with the setters. Main thread only.

#include <memory>

#include "engine/services/AdsService.h"
#include "engine/services/CloudFunctions.h"
#include "engine/services/CloudService.h"
#include "engine/services/GameServices.h"

namespace engine {

class Services {
public:
    static CloudService& Cloud();
    static GameServices& Games();
    static AdsService& Ads();
    // The presenter the local ads show through (the headless one until the game sets its own).
    static void SetAdPresenter(std::shared_ptr<AdPresenter> presenter);

    // The functions the embedded cloud serves (the server clock "Util_GetServerData", as
    // onair-cloud serves it); register more, or replace one, before the first call.
    static CloudFunctions& LocalFunctions();

    static void SetCloud(std::unique_ptr<CloudService> cloud);
    static void SetGames(std::unique_ptr<GameServices> games);
    static void SetAds(std::unique_ptr<AdsService> ads);
    // Drops every service (the next use makes them again from the settings).
    static void ResetForTests();
};

}  // namespace engine
