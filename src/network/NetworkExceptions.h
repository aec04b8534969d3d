#pragma once
#include <stdexcept>
#include <string>

#include "platform/realtime/ShutdownReason.h"

namespace Orvik::Network {

// A battle session that could not be started.
class OrvikNetworkException : public std::runtime_error {
public:
    explicit OrvikNetworkException(const std::string& message) : std::runtime_error(message) {}
};

// The realtime runner refused to start: "StartGame failed. ShutdownReason: <reason>".
class StartGameFailedException : public OrvikNetworkException {
public:
    explicit StartGameFailedException(Platform::Realtime::ShutdownReason reason)
        : OrvikNetworkException("StartGame failed. ShutdownReason: " +
                                std::string(Platform::Realtime::ShutdownReasonName(reason))),
          reason_(reason) {}
    Platform::Realtime::ShutdownReason Reason() const { return reason_; }

private:
    Platform::Realtime::ShutdownReason reason_;
};

// The backend issued no realtime token, so the session could not be joined.
class RealtimeAuthenticationException : public OrvikNetworkException {
public:
    explicit RealtimeAuthenticationException(const std::string& errorReport)
        : OrvikNetworkException("The realtime authentication token was not obtained. " + errorReport) {}
};

}  // namespace Orvik::Network
