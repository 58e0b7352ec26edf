/*
 * Keeps a UTC clock as a pair, a millisecond timestamp and the unscaled time at which it was
 * taken, and works out the present from both when asked. Waking and the start of a load fill the
 * pair from the device; a readable reply then replaces it. Code that changes one half must change
 * the other, or the clock is off by the time between them.
 */
#include "profile/Server.h"

#include "core/UtilTime.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "profile/FirebaseManager.h"

namespace {

constexpr const char* kTemplate = "Prefab/Server";

}  // namespace

void ServerData::Init() {
    Valid = false;
    ServerTime = Util::DateTimeToMs(engine::DateTime::UtcNow());
}

// The template has to be registered before DontDestroy::Inst runs, as the instance is made from
// it; the check keeps it from being registered twice.
Server* Server::Inst() {
    if (!IsValid() && !engine::Resources::HasTemplate(kTemplate)) RegisterTemplate();
    return DontDestroy::Inst();
}

void Server::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplate, [](engine::GameObject& root) { root.AddComponent<Server>(); });
}

void Server::OnAwake() {
    // Until a server answers, the clock is the device's, marked not valid.
    Data.Init();
    StartTime = engine::Time::unscaledTime();
}

void Server::LoadData(std::function<void(bool)> callback) {
    // Resetting before the call means that a failed reload leaves device time marked not valid,
    // even if an earlier load had succeeded.
    Data = ServerData();
    Data.Init();
    StartTime = engine::Time::unscaledTime();
    engine::Ref<Server> self(this);
    FirebaseManager::Inst()->CallFunctions(kTimeFunction, std::nullopt, FirebaseManager::FunctionDone(
                                   [self, callback = std::move(callback)](bool ok, std::optional<std::string> data) {
                                       // The manager may be gone when the reply arrives; the
                                       // callback is then not called.
                                       if (!self) return;
                                       if (ok && data) {
                                           // The reply is read into a copy, so an unreadable one
                                           // leaves the fallback in Data untouched.
                                           ServerData reply = self->Data;
                                           engine::JsonStatus status = engine::JsonRecord::Overlay(*data, reply);
                                           if (status) {
                                               self->Data = reply;
                                               self->StartTime = engine::Time::unscaledTime();
                                           } else {
                                               engine::Log::Warning("Server: the time reply is unreadable: " + status.Error());
                                               ok = false;
                                           }
                                       } else {
                                           ok = false;
                                       }
                                       if (callback) callback(ok);
                                   }));
}

// With ServerTime 1,000,000 taken at 12 s, a call at 42 s gives 1,030,000 ms.
engine::DateTime Server::Now() const {
    return Util::MsToDateTime(Data.ServerTime).AddSeconds(static_cast<double>(engine::Time::unscaledTime() - StartTime));
}

const ServerData& SERVER::Data() { return Server::Inst()->Data; }
bool SERVER::Valid() { return Server::Inst() && Server::Inst()->Data.Valid; }
// Now and Today follow the device's time zone, UtcNow and UtcToday do not: at 20:00 UTC on Monday,
// a device at UTC+9 has 05:00 on Tuesday, so Today and UtcToday differ by a day.
engine::DateTime SERVER::Now() { return UtcNow().ToLocalTime(); }
engine::DateTime SERVER::Today() { return Now().Date(); }
engine::DateTime SERVER::UtcNow() {
    Server* server = Server::Inst();
    return server ? server->Now() : engine::DateTime::UtcNow();
}
engine::DateTime SERVER::UtcToday() { return UtcNow().Date(); }
