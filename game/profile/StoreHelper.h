#pragma once
// The store page of an application and the review request, through the desktop's opener.

#include <string>

class StoreHelper {
public:
    static std::string AppId();
    // Opens "market://details?id=<appId>", the game's own page for an empty id.
    static bool OpenStore(const std::string& appId = {});
    static void RequestStoreReview();
};

// The tracking-consent step the intro runs first; there is no such consent on this platform.
class iOS_Helper {
public:
    static void ConfirmATT() {}
};
