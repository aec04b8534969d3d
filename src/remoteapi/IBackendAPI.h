#pragma once

namespace Orvik::RemoteAPI {

// The call core as the container hands it out (it has no operations of its own to inject).
class IBackendAPI {
public:
    virtual ~IBackendAPI() = default;
};

}  // namespace Orvik::RemoteAPI
