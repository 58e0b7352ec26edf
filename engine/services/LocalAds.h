#pragma once
// LocalAds: the ads stand-in. Consent is asked once through the presenter and remembered
// in a session file; a load takes a short while and fills whenever the unit id is set;
// showing hands the ad to the presenter (a countdown), so the game meets the real flows:
// consent first, load, show, reward, close, and failure to open.

#include <filesystem>
#include <memory>

#include "engine/services/AdsService.h"

namespace engine {

class SessionFile;

class LocalAds final : public AdsService {
public:
    struct Options {
        float loadSeconds = 0.5f;
        float adSeconds = 5;
    };

    LocalAds(Options options, std::filesystem::path consentFile, std::shared_ptr<AdPresenter> presenter);
    ~LocalAds() override;

    void UpdateConsent(bool underAgeOfConsent, ErrorDone done) override;
    void ShowConsentFormIfRequired(ErrorDone done) override;
    bool CanRequestAds() const override;
    void Start(std::function<void()> started) override;
    void Load(AdKind kind, const std::string& unitId, Loaded done) override;

    void SetPresenter(std::shared_ptr<AdPresenter> presenter);

private:
    class LocalAd;

    Options options_;
    std::unique_ptr<SessionFile> consent_;
    std::shared_ptr<AdPresenter> presenter_;
    bool consentUpdated_ = false;
};

// The headless presenter: consent as the "ads.consent" setting says ("granted" by
// default, "denied", or "error" for a form that fails), and every ad watched to its end
// on the unscaled clock unless "ads.outcome" says "closed" or "failed".
class SettingsAdPresenter final : public AdPresenter {
public:
    void AskConsent(std::function<void(std::optional<bool> granted)> done) override;
    void Present(AdKind kind, float seconds, std::function<void(Outcome)> done) override;
};

}  // namespace engine
