#pragma once
// CloudFunctions: the callable server functions of a cloud back-end, by name. A function
// receives the call's data (null when none was sent) and the caller's user id, and returns
// the call's result: a JSON object of the shape {"data": ...}, or none for a failed call.
// Thread-safe for calls; register before serving.

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace engine {

class CloudFunctions {
public:
    using Function = std::function<std::optional<nlohmann::json>(const nlohmann::json& data, const std::string& userId)>;

    void Register(std::string name, Function function);
    bool Has(const std::string& name) const;
    // none for an unknown function or a failed call
    std::optional<nlohmann::json> Call(const std::string& name, const nlohmann::json& data, const std::string& userId) const;

    // A function answering the back-end's clock: {"data": "{\"Valid\":true,\"ServerTime\":<ms>}"}
    // (the data entry is JSON text, as a server function's reply carries it).
    static Function ServerClock();
    // What every back-end serves, embedded or onair-cloud: the server clock as
    // "Util_GetServerData".
    static CloudFunctions Standard();

private:
    std::unordered_map<std::string, Function> functions_;
};

}  // namespace engine
