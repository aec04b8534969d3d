#include "src/login/CredentialJson.h"

#include <nlohmann/json.hpp>

namespace Orvik::Authentication {
namespace {

using Json = nlohmann::ordered_json;

// Far beyond what a device stores; a bigger or deeper value is not ours.
constexpr std::size_t kMaxStoredBytes = 1024 * 1024;
constexpr int kMaxDepth = 8;

Json Parse(std::string_view text) {
    if (text.size() > kMaxStoredBytes) throw CredentialFormatError("the stored value is too large");
    struct TooDeep {};
    Json value;
    try {
        value = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            if (depth > kMaxDepth) throw TooDeep();
            return true;
        }, false);
    } catch (const TooDeep&) {
        throw CredentialFormatError("the stored value is nested too deeply");
    }
    if (value.is_discarded()) throw CredentialFormatError("the stored value is not JSON");
    return value;
}

std::string Text(const Json& record, const char* name) {
    auto it = record.find(name);
    if (it == record.end() || it->is_null()) return {};
    if (!it->is_string()) throw CredentialFormatError(std::string(name) + " is not a text");
    return it->get<std::string>();
}

Json ToJson(const BackendCredential& credential) {
    Json record = Json::object();
    record["TitleId"] = credential.TitleId;
    record["Type"] = credential.Type;
    record["Key"] = credential.Key;
    record["PlayFabId"] = credential.PlayFabId;
    return record;
}

BackendCredential FromJson(const Json& record) {
    if (!record.is_object()) throw CredentialFormatError("a credential is not an object");
    return BackendCredential(Text(record, "TitleId"), Text(record, "Type"), Text(record, "Key"), Text(record, "PlayFabId"));
}

const Json* Array(const Json& record, const char* name) {
    auto it = record.find(name);
    if (it == record.end() || it->is_null()) return nullptr;
    if (!it->is_array()) throw CredentialFormatError(std::string(name) + " is not an array");
    return &*it;
}

}  // namespace

std::string CredentialJson::Write(const BackendCredential& credential) { return ToJson(credential).dump(); }

BackendCredential CredentialJson::ReadCredential(std::string_view text) { return FromJson(Parse(text)); }

std::string CredentialJson::Write(const StoredCredentials& stored) {
    Json keys = Json::array();
    Json values = Json::array();
    for (const auto& [titleId, credential] : stored.Map()) {
        keys.push_back(titleId);
        values.push_back(ToJson(credential));
    }
    Json map = Json::object();
    map["m_keys"] = std::move(keys);
    map["m_values"] = std::move(values);
    Json record = Json::object();
    record["Map"] = std::move(map);
    return record.dump();
}

StoredCredentials CredentialJson::ReadStored(std::string_view text) {
    Json record = Parse(text);
    if (!record.is_object()) throw CredentialFormatError("the stored credentials are not an object");
    StoredCredentials stored;
    auto map = record.find("Map");
    if (map == record.end() || map->is_null()) return stored;
    if (!map->is_object()) throw CredentialFormatError("Map is not an object");
    const Json* keys = Array(*map, "m_keys");
    const Json* values = Array(*map, "m_values");
    if (!keys || !values || keys->size() != values->size()) return stored;
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const Json& key = (*keys)[i];
        if (!key.is_string() && !key.is_null()) throw CredentialFormatError("a title id is not a text");
        stored.Set(key.is_null() ? std::string() : key.get<std::string>(), FromJson((*values)[i]));
    }
    return stored;
}

std::string CredentialJson::WriteCollection(const std::vector<BackendCredential>& credentials) {
    Json list = Json::array();
    for (const auto& credential : credentials) list.push_back(ToJson(credential));
    Json record = Json::object();
    record["credentials"] = std::move(list);
    return record.dump();
}

std::vector<BackendCredential> CredentialJson::ReadCollection(std::string_view text) {
    Json record = Parse(text);
    if (!record.is_object()) throw CredentialFormatError("the credential collection is not an object");
    std::vector<BackendCredential> credentials;
    if (const Json* list = Array(record, "credentials"))
        for (const auto& entry : *list) credentials.push_back(FromJson(entry));
    return credentials;
}

}  // namespace Orvik::Authentication
