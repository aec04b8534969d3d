#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Platform::SignIn {

// What a Sign in with Apple request asks for (flags).
enum class LoginOptions : int { None = 0, IncludeFullName = 1, IncludeEmail = 2 };
constexpr LoginOptions operator|(LoginOptions a, LoginOptions b) {
    return static_cast<LoginOptions>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasOption(LoginOptions options, LoginOptions option) {
    return (static_cast<int>(options) & static_cast<int>(option)) != 0;
}

struct AppleAuthLoginArgs {
    explicit AppleAuthLoginArgs(LoginOptions options = LoginOptions::None, std::string nonce = {}, std::string state = {})
        : Options(options), Nonce(std::move(nonce)), State(std::move(state)) {}

    LoginOptions Options;
    std::string Nonce;  // empty: none
    std::string State;  // empty: none
};

struct PersonName {
    std::string GivenName;
    std::string FamilyName;
};

// What a successful request delivers: an Apple ID credential, or a stored password.
class ICredential {
public:
    virtual ~ICredential() = default;
    std::string User;
};

// The identity token and authorisation code are secrets for the backend; never logged.
class AppleIDCredential : public ICredential {
public:
    std::vector<std::uint8_t> IdentityToken;  // UTF-8 text of the token
    std::vector<std::uint8_t> AuthorizationCode;
    std::string State;
    std::vector<std::string> AuthorizedScopes;
    PersonName FullName;  // only when asked for
    std::string Email;    // only when asked for
};

class PasswordCredential : public ICredential {
public:
    std::string Password;
};

// Why a request gave no credential.
enum class AuthorizationErrorCode : int {
    Unknown = 1000,
    Canceled = 1001,
    InvalidResponse = 1002,
    NotHandled = 1003,
    Failed = 1004,
};

// The name of the code ("Canceled"); "Unknown" for a number this enumeration does not hold.
const char* AuthorizationErrorCodeName(AuthorizationErrorCode code);

class AppleError {
public:
    int Code = 0;
    std::string Domain;
    std::string LocalizedDescription;

    // The authorisation error the code stands for; Unknown for any other number.
    AuthorizationErrorCode GetAuthorizationErrorCode() const;
};

}  // namespace Platform::SignIn
