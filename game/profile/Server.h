#pragma once
// The server clock. Server asks the cloud's server function for the current time once and
// then runs it forward on the unscaled clock (so a paused game keeps the right time);
// SERVER is the static facade the shop limits and purchase stamps read.

#include <cstdint>
#include <functional>

#include "core/DontDestroy.h"
#include "engine/base/DateTime.h"
#include "engine/storage/JsonRecord.h"

struct ServerData {
    bool Valid = false;            // the server vouched for the time
    std::int64_t ServerTime = 0;   // milliseconds since 1970-01-01 UTC

    // The device-time fallback: not valid, the device's current UTC time.
    void Init();

    ONAIR_JSON_FIELDS(Valid, ServerTime)
};

class Server final : public DontDestroy<Server> {
public:
    // The name of the server function that answers the time.
    static constexpr const char* kTimeFunction = "Util_GetServerData";

    ServerData Data;
    // unscaled seconds since start-up at the moment Data.ServerTime was taken
    float StartTime = 0;

    // Starts again from the device-time fallback, then asks the server; answers on the
    // main thread whether the server's time was taken.
    void LoadData(std::function<void(bool)> callback);
    // UTC: the last server time run forward by the unscaled time since it was taken.
    engine::DateTime Now() const;

    static Server* Inst();
    static void RegisterTemplate();

protected:
    void OnAwake() override;
};

class SERVER {
public:
    static const ServerData& Data();
    static bool Valid();
    // device local time
    static engine::DateTime Now();
    static engine::DateTime Today();
    static engine::DateTime UtcNow();
    static engine::DateTime UtcToday();
};
