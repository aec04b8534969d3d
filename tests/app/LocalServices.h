#pragma once
#include <chrono>
#include <functional>
#include <memory>

#include "services/backend/BackendService.h"
#include "services/push/PushService.h"
#include "tests/testing/EngineFixture.h"
#include "tests/testing/backend/RecordingTransport.h"

namespace Orvik::Testing {

// The local services a device of the tests talks to: the push service on loopback (the push
// messaging client configured for it) and, once started, the backend in this process with the
// title's functions, reached through a recording transport. Destroy it after the engine.
class LocalServices {
public:
    explicit LocalServices(std::function<std::chrono::system_clock::time_point()> pushClock = {});
    ~LocalServices();
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    // The backend keeps its players' push registrations with the push service unless told not to.
    void StartBackend(bool withPushRegistry = true);

    std::shared_ptr<Services::Push::PushService> push;
    std::unique_ptr<Services::Backend::BackendService> backend;
    std::shared_ptr<RecordingTransport> transport;

private:
    TempDir dir_;
};

}  // namespace Orvik::Testing
