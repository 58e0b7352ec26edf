/*
 * Defaults for ad units: keep the receiver, request nothing, pass results on.
 */
#include "profile/AdMobBase.h"

bool AdMobBase::Show(ResultCallback callback) {
    CallbackResult = std::move(callback);
    return true;
}

void AdMobBase::Request(bool) {}

void AdMobBase::Hand(Result result) const {
    // Calling an empty std::function throws, so a result without a receiver is dropped.
    if (CallbackResult) CallbackResult(result);
}
