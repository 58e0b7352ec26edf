/*
 * Builds a market address and hands it to the application's URL opener; the review request opens
 * the game's own page.
 */
#include "profile/StoreHelper.h"

#include "engine/base/Format.h"
#include "engine/runtime/Application.h"

std::string StoreHelper::AppId() { return engine::Application::Identifier(); }

bool StoreHelper::OpenStore(const std::string& appId) {
    return engine::Application::OpenURL(engine::Format("market://details?id={0}", appId.empty() ? AppId() : appId));
}

void StoreHelper::RequestStoreReview() { OpenStore(); }
