#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "src/login/BackendCredential.h"
#include "src/login/StoredCredentials.h"

namespace Orvik::Authentication {

// Stored text that is not the record it should be.
class CredentialFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The two stored forms, compact JSON with the members in this order:
// "Credential": {"TitleId","Type","Key","PlayFabId"}, and
// "Credentials": {"Map":{"m_keys":[title ids],"m_values":[credentials]}}, entry i being
// m_keys[i] to m_values[i]; and the debug list "DebugCredentialCollection":
// {"credentials":[credentials]}. Reading takes absent and null members as empty and ignores others; a
// map whose arrays are missing or differ in length reads as empty; a later duplicate title id
// replaces an earlier one. Anything else throws CredentialFormatError.
class CredentialJson {
public:
    static std::string Write(const BackendCredential& credential);
    static BackendCredential ReadCredential(std::string_view text);

    static std::string Write(const StoredCredentials& stored);
    static StoredCredentials ReadStored(std::string_view text);

    static std::string WriteCollection(const std::vector<BackendCredential>& credentials);
    static std::vector<BackendCredential> ReadCollection(std::string_view text);
};

}  // namespace Orvik::Authentication
