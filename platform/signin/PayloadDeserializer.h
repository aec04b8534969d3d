#pragma once
#include <memory>
#include <string_view>

#include "platform/signin/AppleSignInTypes.h"

namespace Platform::SignIn {

// One answer of the native Sign in with Apple layer, read.
struct AppleLoginPayload {
    std::shared_ptr<ICredential> credential;  // on success
    std::shared_ptr<AppleError> error;        // otherwise
};

// Reads the native layer's answer text into credentials and errors.
class IPayloadDeserializer {
public:
    virtual ~IPayloadDeserializer() = default;
    virtual AppleLoginPayload DeserializeLoginWithAppleIdResponse(std::string_view payload) = 0;
};

// The JSON answers of this machine's native layer: {"Success": true, "Credential": {...}} or
// {"Success": false, "Error": {"Code", "Domain", "LocalizedDescription"}}. Anything unreadable is
// an InvalidResponse error.
class PayloadDeserializer : public IPayloadDeserializer {
public:
    AppleLoginPayload DeserializeLoginWithAppleIdResponse(std::string_view payload) override;
};

}  // namespace Platform::SignIn
