#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "src/login/session/BackendSession.h"
#include "src/settings/MatchMakingQueue.h"
#include "tests/matchmaking/FakeMatchmakingService.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::MatchMaking::Testing {

// An engine on the manual clock whose backend transport answers the matchmaking operations from a
// fake service at the next frame, like the in-process backend does.
class MatchMakingFixture : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A logged-in player: entity "E" + id, entity token "token-" + id.
    static std::shared_ptr<const Authentication::BackendSession> Player(const std::string& id, const std::string& displayName);
    // When each request of the operation reached the service, on the frame clock.
    std::vector<double> ArrivalTimes(const std::string& operation) const;

    std::shared_ptr<FakeMatchmakingService> service;
    std::shared_ptr<const MatchMakingQueue> queue;
    std::unique_ptr<Platform::Core::LogCapture> logs;

private:
    std::vector<std::pair<std::string, double>> arrivals_;
};

}  // namespace Orvik::MatchMaking::Testing
