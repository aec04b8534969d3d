/*
 * Turns the JSON text of a native Apple sign-in answer into either a credential or an error. The
 * text must pass a size limit, a parse with a depth limit and an object check before a field is
 * read. A true Success with a Credential object then gives a credential; everything else is read
 * as an error. Each path sets exactly one of the two pointers in the result.
 */
#include "platform/signin/PayloadDeserializer.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace Platform::SignIn {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxPayloadBytes = 64 * 1024;
constexpr int kMaxPayloadDepth = 8;

// Absent and wrongly typed members both become empty text, so a credential can come back with
// empty fields instead of failing.
std::string Text(const json& record, const char* name) {
    auto it = record.find(name);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Copies the characters one by one and decodes nothing: "abc" becomes the bytes 0x61, 0x62, 0x63.
std::vector<std::uint8_t> Bytes(const json& record, const char* name) {
    std::string text = Text(record, name);
    return {text.begin(), text.end()};
}

// Only the exact type "Password" gives a password credential; a missing or different type is read
// as an Apple ID credential.
std::shared_ptr<ICredential> ReadCredential(const json& record) {
    if (Text(record, "Type") == "Password") {
        auto credential = std::make_shared<PasswordCredential>();
        credential->User = Text(record, "User");
        credential->Password = Text(record, "Password");
        return credential;
    }
    auto credential = std::make_shared<AppleIDCredential>();
    credential->User = Text(record, "User");
    credential->IdentityToken = Bytes(record, "IdentityToken");
    credential->AuthorizationCode = Bytes(record, "AuthorizationCode");
    credential->State = Text(record, "State");
    credential->Email = Text(record, "Email");
    if (auto name = record.find("FullName"); name != record.end() && name->is_object()) {
        credential->FullName = {Text(*name, "GivenName"), Text(*name, "FamilyName")};
    }
    if (auto scopes = record.find("AuthorizedScopes"); scopes != record.end() && scopes->is_array()) {
        for (const auto& scope : *scopes) {
            // Entries of another type are skipped, so ["email", 5] gives one scope.
            if (scope.is_string()) credential->AuthorizedScopes.push_back(scope.get<std::string>());
        }
    }
    return credential;
}

AppleLoginPayload InvalidResponse() {
    auto error = std::make_shared<AppleError>();
    error->Code = static_cast<int>(AuthorizationErrorCode::InvalidResponse);
    error->Domain = "AuthenticationServices";
    error->LocalizedDescription = "The answer could not be read";
    return {nullptr, error};
}

}  // namespace

AppleLoginPayload PayloadDeserializer::DeserializeLoginWithAppleIdResponse(std::string_view payload) {
    if (payload.size() > kMaxPayloadBytes) return InvalidResponse();
    struct TooDeep {};
    json body;
    try {
        // The exception from the callback stops the parser at once, where returning false would
        // only discard a value. Malformed text does not throw, as parse exceptions are off; it
        // gives a discarded value that the object check below turns away.
        body = json::parse(payload, [](int depth, json::parse_event_t, json&) {
            if (depth > kMaxPayloadDepth) throw TooDeep();
            return true;
        }, false);
    } catch (const TooDeep&) {
        return InvalidResponse();
    }
    if (!body.is_object()) return InvalidResponse();
    auto success = body.find("Success");
    auto credential = body.find("Credential");
    // The type is tested before get, which throws on a mismatch. A Success holding the text "true"
    // is therefore not a success, and the Error object decides the result.
    if (success != body.end() && success->is_boolean() && success->get<bool>() && credential != body.end() &&
        credential->is_object()) {
        return {ReadCredential(*credential), nullptr};
    }
    auto errorRecord = body.find("Error");
    if (errorRecord == body.end() || !errorRecord->is_object()) return InvalidResponse();
    auto error = std::make_shared<AppleError>();
    auto code = errorRecord->find("Code");
    // Unknown stands unless the record has an integer code that fits an int. For example,
    // 3000000000 is above the int maximum of 2147483647, so the code stays Unknown instead of
    // being cut short by the cast.
    error->Code = static_cast<int>(AuthorizationErrorCode::Unknown);
    if (code != errorRecord->end() && code->is_number_integer()) {
        auto number = code->get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            error->Code = static_cast<int>(number);
        }
    }
    error->Domain = Text(*errorRecord, "Domain");
    error->LocalizedDescription = Text(*errorRecord, "LocalizedDescription");
    return {nullptr, error};
}

}  // namespace Platform::SignIn
