#pragma once
// AdsService: the mobile ads service: a consent step, then ads loaded ahead per unit and
// shown full screen. Every answer arrives on the main thread in a later frame.
//
// The flow callers may rely on: UpdateConsent, then ShowConsentFormIfRequired; Start only
// when CanRequestAds; Load answers an ad or an error once. A shown rewarded ad calls its
// reward handler when the viewer earned the reward and then onClosed when the ad closes;
// an ad that cannot open calls onFailedToOpen instead and nothing else. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

enum class AdKind { Rewarded, Interstitial };

class Ad {
public:
    virtual ~Ad() = default;
    virtual AdKind Kind() const = 0;
    virtual bool CanShow() const = 0;
    // `onReward` is called for a rewarded ad whose reward was earned; none for interstitials.
    virtual void Show(std::function<void()> onReward) = 0;
    // After Destroy the ad shows nothing and calls no handler.
    virtual void Destroy() = 0;

    std::function<void()> onClosed;
    std::function<void(const std::string& error)> onFailedToOpen;
};

class AdsService {
public:
    using ErrorDone = std::function<void(std::optional<std::string> error)>;
    using Loaded = std::function<void(std::shared_ptr<Ad> ad, std::optional<std::string> error)>;

    virtual ~AdsService() = default;

    virtual void UpdateConsent(bool underAgeOfConsent, ErrorDone done) = 0;
    virtual void ShowConsentFormIfRequired(ErrorDone done) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual void Start(std::function<void()> started) = 0;
    virtual void Load(AdKind kind, const std::string& unitId, Loaded done) = 0;
};

// What puts the consent form and the ads on screen. The headless default answers from
// settings; the game installs a presenter with real windows.
class AdPresenter {
public:
    enum class Outcome { Watched, ClosedEarly, FailedToOpen };

    virtual ~AdPresenter() = default;
    // Answers once: whether the player allows ads to be requested, or none when the form
    // failed (it is asked again next time).
    virtual void AskConsent(std::function<void(std::optional<bool> granted)> done) = 0;
    // Plays an ad that lasts `seconds`; answers its outcome once.
    virtual void Present(AdKind kind, float seconds, std::function<void(Outcome)> done) = 0;
};

}  // namespace engine
