/*
 * Creates the helper object on demand and answers each ad request with failure.
 */
#include "profile/VideoAdsHelper.h"

#include "engine/resources/Resources.h"

namespace {

constexpr const char* kTemplate = "Prefab/VideoAdsHelper";

}  // namespace

VideoAdsHelper* VideoAdsHelper::Inst() {
    // The template is registered before the base's Inst runs, and not again once known.
    if (!IsValid() && !engine::Resources::HasTemplate(kTemplate)) RegisterTemplate();
    return DontDestroy::Inst();
}

void VideoAdsHelper::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplate, [](engine::GameObject& root) { root.AddComponent<VideoAdsHelper>(); });
}

bool VideoAdsHelper::ShowAd(const std::function<void(bool)>& callback) {
    // The callback runs before ShowAd returns.
    if (callback) callback(false);
    return false;
}
