/*
 * Holds one set of services for the process and builds each on its first request. The accessors
 * share the state behind State(), so a service installed by a setter beforehand is returned
 * instead of a default one. Settings are read only while a service is being built; changing them
 * later has no effect until that service is dropped.
 */
#include "engine/services/Services.h"

#include "engine/base/Log.h"
#include "engine/resources/Settings.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/LocalAds.h"
#include "engine/services/LocalCloud.h"
#include "engine/services/LocalGameServices.h"
#include "engine/services/RemoteCloud.h"

namespace engine {

namespace {

struct ServiceState {
    std::unique_ptr<CloudService> cloud;
    std::unique_ptr<GameServices> games;
    std::unique_ptr<AdsService> ads;
    std::shared_ptr<AdPresenter> presenter;
    CloudFunctions functions = CloudFunctions::Standard();
};

ServiceState& State() {
    static ServiceState state;
    // A static initializer runs once, so the hook is registered at the first use of the state and
    // not again. The comma expression only turns the call into a value to store.
    static const bool resetRegistered = (Runtime::AddResetHook([] { Services::ResetForTests(); }), true);
    (void)resetRegistered;
    return state;
}

std::filesystem::path ServiceFile(const char* name) { return Application::DataPath() / "services" / name; }

}  // namespace

CloudService& Services::Cloud() {
    ServiceState& state = State();
    if (!state.cloud) {
        std::string address = Settings::String("services", "cloudAddress");
        // Only an empty address selects the embedded cloud. A malformed one still makes a
        // RemoteCloud, whose requests then fail, so a typing error does not silently move the
        // player to local data.
        if (!address.empty()) {
            RemoteCloud::Options options{address, static_cast<float>(Settings::Number("services", "cloudTimeoutSeconds", 5))};
            state.cloud = std::make_unique<RemoteCloud>(options, ServiceFile("cloud-session.json"));
            Log::Debug("cloud: onair-cloud server at " + address);
        } else {
            state.cloud = std::make_unique<LocalCloud>(ServiceFile("cloud.sqlite"), ServiceFile("local-session.json"), state.functions);
        }
    }
    return *state.cloud;
}

GameServices& Services::Games() {
    ServiceState& state = State();
    if (!state.games) state.games = std::make_unique<LocalGameServices>(ServiceFile("games.sqlite"), ServiceFile("player.json"));
    return *state.games;
}

AdsService& Services::Ads() {
    ServiceState& state = State();
    if (!state.ads) {
        if (!state.presenter) state.presenter = std::make_shared<SettingsAdPresenter>();
        LocalAds::Options options;
        // The defaults of LocalAds::Options serve as fallbacks, so a missing setting leaves them
        // as they were.
        options.loadSeconds = static_cast<float>(Settings::Number("ads", "loadSeconds", options.loadSeconds));
        options.adSeconds = static_cast<float>(Settings::Number("ads", "adSeconds", options.adSeconds));
        state.ads = std::make_unique<LocalAds>(options, ServiceFile("ads-consent.json"), state.presenter);
    }
    return *state.ads;
}

void Services::SetAdPresenter(std::shared_ptr<AdPresenter> presenter) {
    ServiceState& state = State();
    state.presenter = std::move(presenter);
    // The presenter is kept in the state for ads made later and passed on to ads that already
    // exist. The cast gives null when there are none yet or when another AdsService was installed;
    // that one is left alone.
    if (auto* local = dynamic_cast<LocalAds*>(state.ads.get())) local->SetPresenter(state.presenter);
}

CloudFunctions& Services::LocalFunctions() { return State().functions; }

// Replacing a service destroys the old one, so references obtained from Cloud() earlier must not
// be used afterwards. Passing null makes the next use build the default again; the two setters
// below work alike.
void Services::SetCloud(std::unique_ptr<CloudService> cloud) { State().cloud = std::move(cloud); }
void Services::SetGames(std::unique_ptr<GameServices> games) { State().games = std::move(games); }
void Services::SetAds(std::unique_ptr<AdsService> ads) { State().ads = std::move(ads); }

void Services::ResetForTests() {
    ServiceState& state = State();
    state.cloud.reset();
    state.games.reset();
    state.ads.reset();
    state.presenter.reset();
    // Functions registered through LocalFunctions() are lost too and must be registered again
    // before the next cloud is made.
    state.functions = CloudFunctions::Standard();
}

}  // namespace engine
