#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/SystemClock.h"
#include "platform/reactive/Subjects.h"
#include "services/backend/BackendService.h"
#include "services/pubsub/PubSubService.h"
#include "src/app/IApp.h"
#include "src/pubsub/AzureWebPubSubConnection.h"
#include "src/pubsub/IPubSubLogin.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/remoteapi/BackendPubSubAPI.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"
#include "tests/testing/backend/RecordingTransport.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::AzureWebPubSub::Testing {

// The login as the channels see it; the test logs players in.
class TestLogin : public IPubSubLogin {
public:
    Platform::Reactive::Observable<SessionPtr> OnLoggedIn() const override { return sessions_; }
    bool LoggedIn() const override { return current_ != nullptr; }
    SessionPtr CurrentSession() const override { return current_; }
    void Publish(SessionPtr session) {
        current_ = session;
        sessions_.OnNext(session);
    }

private:
    Platform::Reactive::ReplaySubject<SessionPtr> sessions_{1};
    SessionPtr current_;
};

// Remembers the error dialogs it is asked to show.
class TestApp : public IApp {
public:
    Platform::Async::Task<> NotifyInformation(std::string, std::string) override { return Platform::Async::CompletedTask(); }
    Platform::Async::Task<> NotifyError(std::string title, std::string message) override {
        errors.emplace_back(std::move(title), std::move(message));
        return Platform::Async::CompletedTask();
    }
    Platform::Async::Task<> NotifyError(std::exception_ptr) override { return Platform::Async::CompletedTask(); }
    std::vector<std::pair<std::string, std::string>> errors;
};

// A fresh engine, the pub/sub service on an ephemeral loopback port and the backend service with the
// title's functions answering in process, both on one clock the test steps (2026-01-01T00:00Z at
// first; the client's wall clock follows it). Battle teams are groups of the backend's groups service.
// A login service is logged in as a player of its own, so that reads of title data have a session.
class PubSubClientTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    SessionPtr Login(const std::string& customId);
    bool Wait(const std::function<bool()>& predicate) { return RunUntil(predicate, 2'000'000); }
    template <class T>
    T Await(Platform::Async::Task<T> task) {
        EXPECT_TRUE(Wait([&] { return task.IsCompleted(); })) << "no answer in time";
        return task.GetResult();
    }
    void Advance(std::chrono::milliseconds step);
    DateTime Now() const;
    void SetTitleData(const std::string& key, const std::optional<std::string>& value);
    // Requests of one SDK operation sent so far.
    std::size_t Sent(const std::string& operation) const { return transport->Bodies(operation).size(); }
    void SetReadOnly(const SessionPtr& player, const std::string& key, const std::string& value);
    // Until the service delivers to the connection's group (its join has been served): a probe the
    // channels do not take for theirs is published to the group until one arrives.
    bool WaitUntilJoined(AzureWebPubSubConnection& connection);
    // A loopback port on which nothing listens.
    static std::uint16_t ClosedPort();
    // Both sides of a confirmed friendship: a team's leader invites only friends.
    void Befriend(const std::string& playerId, const std::string& otherId);
    // Where the backend says the pub/sub service is; a test may point it elsewhere before SetUp.
    std::string pubSubBaseUrl;

    std::unique_ptr<Services::PubSub::PubSubService> pubsub;
    std::unique_ptr<Services::Backend::BackendService> backend;
    std::shared_ptr<RemoteAPI::BackendPubSubAPI> pubSubApi = std::make_shared<RemoteAPI::BackendPubSubAPI>();
    std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> readOnlyApi =
        std::make_shared<RemoteAPI::BackendUserReadOnlyDataAPI>();
    std::shared_ptr<RemoteAPI::ApiCacheController> cacheController;
    std::shared_ptr<TestLogin> login = std::make_shared<TestLogin>();
    std::shared_ptr<TestApp> app = std::make_shared<TestApp>();
    std::shared_ptr<Orvik::Testing::RecordingTransport> transport;
    std::function<std::optional<std::string>(const std::string&)> moderate;

    static constexpr const char* kSecret = "client-test-secret";

private:
    Orvik::Testing::TempDir backendDir_;
    std::atomic<std::int64_t> nowMillis_{1767225600000};
    std::optional<Platform::Core::ScopedFixedClock> wallClock_;
};

}  // namespace Orvik::AzureWebPubSub::Testing
