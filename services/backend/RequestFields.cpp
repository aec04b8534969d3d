#include "services/backend/RequestFields.h"

#include <nlohmann/json.hpp>

#include "services/backend/BackendError.h"

namespace Orvik::Services::Backend {
namespace {

std::string Range(std::size_t max) { return "must be a text of 1 to " + std::to_string(max) + " characters"; }

}  // namespace

std::string RequestFields::Text(const nlohmann::json& body, const char* name, std::size_t maxLength) {
    auto value = OptionalText(body, name, maxLength);
    if (!value) throw BackendError::InvalidParam(name, Range(maxLength));
    return *value;
}

std::optional<std::string> RequestFields::OptionalText(const nlohmann::json& body, const char* name,
                                                       std::size_t maxLength) {
    auto it = body.find(name);
    if (it == body.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) throw BackendError::InvalidParam(name, Range(maxLength));
    const auto& text = it->get_ref<const std::string&>();
    if (text.empty() || text.size() > maxLength) throw BackendError::InvalidParam(name, Range(maxLength));
    return text;
}

bool RequestFields::Bool(const nlohmann::json& body, const char* name, bool fallback) {
    auto it = body.find(name);
    if (it == body.end() || it->is_null()) return fallback;
    if (!it->is_boolean()) throw BackendError::InvalidParam(name, "must be true or false");
    return it->get<bool>();
}

std::optional<std::vector<std::string>> RequestFields::OptionalTextList(const nlohmann::json& body, const char* name,
                                                                        std::size_t maxCount, std::size_t maxLength) {
    auto it = body.find(name);
    if (it == body.end() || it->is_null()) return std::nullopt;
    std::string problem = "must be an array of at most " + std::to_string(maxCount) + " texts of 1 to " +
                          std::to_string(maxLength) + " characters";
    if (!it->is_array() || it->size() > maxCount) throw BackendError::InvalidParam(name, problem);
    std::vector<std::string> list;
    for (const auto& entry : *it) {
        if (!entry.is_string() || entry.get_ref<const std::string&>().empty() ||
            entry.get_ref<const std::string&>().size() > maxLength) {
            throw BackendError::InvalidParam(name, problem);
        }
        list.push_back(entry.get<std::string>());
    }
    return list;
}

std::map<std::string, std::string> RequestFields::TextMap(const nlohmann::json& body, const char* name,
                                                          std::size_t maxKeyLength, bool required) {
    auto it = body.find(name);
    if (it == body.end() || it->is_null()) {
        if (required) throw BackendError::InvalidParam(name, "is required");
        return {};
    }
    std::string problem = "must be an object of texts with keys of 1 to " + std::to_string(maxKeyLength) + " characters";
    if (!it->is_object() || (required && it->empty())) throw BackendError::InvalidParam(name, problem);
    std::map<std::string, std::string> map;
    for (const auto& [key, value] : it->items()) {
        if (key.empty() || key.size() > maxKeyLength || !value.is_string()) throw BackendError::InvalidParam(name, problem);
        map[key] = value.get<std::string>();
    }
    return map;
}

}  // namespace Orvik::Services::Backend
