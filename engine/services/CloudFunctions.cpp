/*
 * Keeps named callables in a map and runs one on request, handing back its result unchanged;
 * Standard builds the table with the functions a back-end starts from.
 */
#include "engine/services/CloudFunctions.h"

#include "engine/services/CloudStore.h"

namespace engine {

// A second registration under the same name replaces the first.
void CloudFunctions::Register(std::string name, Function function) { functions_[std::move(name)] = std::move(function); }

bool CloudFunctions::Has(const std::string& name) const { return functions_.count(name) > 0; }

std::optional<nlohmann::json> CloudFunctions::Call(const std::string& name, const nlohmann::json& data,
                                                   const std::string& userId) const {
    auto found = functions_.find(name);
    // None here looks the same as a failed call; Has tells the two apart.
    if (found == functions_.end()) return std::nullopt;
    return found->second(data, userId);
}

CloudFunctions::Function CloudFunctions::ServerClock() {
    return [](const nlohmann::json&, const std::string&) -> std::optional<nlohmann::json> {
        nlohmann::json reply = {{"Valid", true}, {"ServerTime", CloudStore::NowMilliseconds()}};
        return nlohmann::json{{"data", reply.dump()}};
    };
}

CloudFunctions CloudFunctions::Standard() {
    CloudFunctions functions;
    functions.Register("Util_GetServerData", ServerClock());
    return functions;
}

}  // namespace engine
