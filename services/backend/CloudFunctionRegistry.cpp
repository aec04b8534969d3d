/*
 * Keeps cloud functions and older scripts in separate maps, so one name can stand in both, and
 * answers lookups with pointers into those maps, null for an unknown name.
 */
#include "services/backend/CloudFunctionRegistry.h"

#include <nlohmann/json.hpp>

namespace Orvik::Services::Backend {

void CloudFunctionRegistry::RegisterFunction(const std::string& name, Function function, Access access) {
    functions_[name] = std::move(function);
    // Written on each registration: registering a ReadsOnly name again without an access turns it
    // back to Writes.
    access_[name] = access;
}

bool CloudFunctionRegistry::FunctionReadsOnly(const std::string& name) const {
    auto it = access_.find(name);
    return it != access_.end() && it->second == Access::ReadsOnly;
}

void CloudFunctionRegistry::RegisterScript(const std::string& name, Script script) { scripts_[name] = std::move(script); }

const CloudFunctionRegistry::Function* CloudFunctionRegistry::FindFunction(const std::string& name) const {
    auto it = functions_.find(name);
    // Registering other names leaves this pointer valid, since map nodes don't move; registering
    // the same name replaces the function behind it.
    return it == functions_.end() ? nullptr : &it->second;
}

const CloudFunctionRegistry::Script* CloudFunctionRegistry::FindScript(const std::string& name) const {
    auto it = scripts_.find(name);
    return it == scripts_.end() ? nullptr : &it->second;
}

std::vector<std::string> CloudFunctionRegistry::FunctionNames() const {
    std::vector<std::string> names;
    for (const auto& [name, function] : functions_) names.push_back(name);
    return names;
}

}  // namespace Orvik::Services::Backend
