/*
 * Plays the ad flow without an ad network. UpdateConsent has to run before the consent form, and a
 * stored "granted" has to exist before Load can fill; a filled load hands out a LocalAd that shows
 * once through the presenter. Loads answer from a timer and the other immediate results are posted
 * to the main thread, so callers must not expect an answer before the call returns. The
 * settings-driven presenter takes the player's part and reads its settings at each request.
 */
#include "engine/services/LocalAds.h"

#include "engine/base/Log.h"
#include "engine/resources/Settings.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/RealtimeTimer.h"
#include "engine/services/SessionFile.h"

namespace engine {

namespace {

const std::string kConsentKey = "consent";
constexpr std::string_view kGranted = "granted";
constexpr std::string_view kDenied = "denied";

}  // namespace

class LocalAds::LocalAd final : public Ad {
public:
    LocalAd(AdKind kind, float seconds, std::shared_ptr<AdPresenter> presenter)
        : kind_(kind), seconds_(seconds), presenter_(std::move(presenter)) {}

    AdKind Kind() const override { return kind_; }
    bool CanShow() const override { return !used_ && !destroyed_ && presenter_ != nullptr; }

    void Show(std::function<void()> onReward) override {
        if (!CanShow()) {
            // The handler is copied into the task, so the report still arrives when the ad is gone
            // by then.
            MainThread::Post([handler = onFailedToOpen] {
                if (handler) handler("the ad cannot be shown");
            });
            return;
        }
        // Set before presenting, so a second Show is refused while the first one runs, and also
        // after it failed to open.
        used_ = true;
        // The presenter may answer after this ad is deleted. The weak pointer expires together
        // with alive_, and it is tested first because destroyed_ can only be read while the object
        // exists.
        std::weak_ptr<bool> alive = alive_;
        presenter_->Present(kind_, seconds_, [this, alive, onReward = std::move(onReward)](AdPresenter::Outcome outcome) {
            if (alive.expired() || destroyed_) return;
            if (outcome == AdPresenter::Outcome::FailedToOpen) {
                if (onFailedToOpen) onFailedToOpen("the ad failed to open");
                return;
            }
            // The reward comes before the close, and only for a rewarded ad watched to its end;
            // closing early brings just onClosed.
            if (outcome == AdPresenter::Outcome::Watched && kind_ == AdKind::Rewarded && onReward) onReward();
            if (onClosed) onClosed();
        });
    }

    void Destroy() override { destroyed_ = true; }

private:
    AdKind kind_;
    float seconds_;
    std::shared_ptr<AdPresenter> presenter_;
    bool used_ = false;
    bool destroyed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

LocalAds::LocalAds(Options options, std::filesystem::path consentFile, std::shared_ptr<AdPresenter> presenter)
    : options_(options), consent_(std::make_unique<SessionFile>(std::move(consentFile))), presenter_(std::move(presenter)) {}

LocalAds::~LocalAds() = default;

void LocalAds::SetPresenter(std::shared_ptr<AdPresenter> presenter) { presenter_ = std::move(presenter); }

void LocalAds::UpdateConsent(bool, ErrorDone done) {
    consentUpdated_ = true;
    MainThread::Post([done = std::move(done)] { done(std::nullopt); });
}

void LocalAds::ShowConsentFormIfRequired(ErrorDone done) {
    if (!consentUpdated_) {
        MainThread::Post([done = std::move(done)] { done(std::string("consent information was not updated")); });
        return;
    }
    // A stored "denied" counts as an answer too, so the player is not asked again. Without a
    // presenter the step succeeds but stores nothing, and CanRequestAds stays false.
    if (!consent_->Get(kConsentKey).empty() || !presenter_) {
        MainThread::Post([done = std::move(done)] { done(std::nullopt); });
        return;
    }
    presenter_->AskConsent([this, done = std::move(done)](std::optional<bool> granted) {
        // A failed form stores no answer, so the next call asks again.
        if (!granted) return done(std::string("the consent form failed"));
        consent_->Set(kConsentKey, std::string(*granted ? kGranted : kDenied));
        consent_->Save();
        done(std::nullopt);
    });
}

bool LocalAds::CanRequestAds() const { return consent_->Get(kConsentKey) == kGranted; }

void LocalAds::Start(std::function<void()> started) {
    MainThread::Post([started = std::move(started)] {
        if (started) started();
    });
}

void LocalAds::Load(AdKind kind, const std::string& unitId, Loaded done) {
    // Presenter, duration and fill are settled now, not when the timer fires: a later SetPresenter
    // or consent answer affects only later loads.
    std::shared_ptr<AdPresenter> presenter = presenter_;
    float seconds = options_.adSeconds;
    bool fill = !unitId.empty() && CanRequestAds();
    RealtimeTimer::After(options_.loadSeconds, [kind, seconds, presenter, fill, done = std::move(done)] {
        if (!fill) return done(nullptr, std::string("no fill: ads may not be requested for this unit"));
        done(std::make_shared<LocalAd>(kind, seconds, presenter), std::nullopt);
    });
}

void SettingsAdPresenter::AskConsent(std::function<void(std::optional<bool> granted)> done) {
    std::string answer = Settings::String("ads", "consent", kGranted);
    std::optional<bool> granted;
    // "error" leaves the optional empty, which means the form failed; text other than "granted"
    // counts as a refusal.
    if (answer != "error") granted = answer == kGranted;
    MainThread::Post([done = std::move(done), granted] { done(granted); });
}

void SettingsAdPresenter::Present(AdKind, float seconds, std::function<void(Outcome)> done) {
    std::string outcome = Settings::String("ads", "outcome", "watched");
    if (outcome == "failed") {
        MainThread::Post([done = std::move(done)] { done(Outcome::FailedToOpen); });
        return;
    }
    const bool closedEarly = outcome == "closed";
    // An early close comes at half time: a 5 second ad reports ClosedEarly after 2.5 seconds. An
    // unknown outcome setting counts as watched.
    RealtimeTimer::After(closedEarly ? seconds / 2 : seconds, [done = std::move(done), closedEarly] {
        done(closedEarly ? Outcome::ClosedEarly : Outcome::Watched);
    });
}

}  // namespace engine
