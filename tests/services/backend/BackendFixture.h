#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "services/backend/BackendService.h"
#include "tests/services/testclient/TestHttpClient.h"

namespace Orvik::Services::Backend {

struct Answer {
    int status = 0;
    nlohmann::json body;

    const nlohmann::json& Data() const { return body.at("Data"); }
    int ErrorCode() const { return body.contains("Error") ? body["Error"].value("Code", 0) : 0; }
    std::string ErrorName() const { return body.contains("Error") ? body["Error"].value("Name", "") : ""; }
};

struct Login {
    std::string playerId;
    std::string sessionTicket;
    std::string entityToken;
    bool newlyCreated = false;
};

// A backend service on an ephemeral loopback port over a fresh data folder, the shipped seed and
// a clock the test steps.
class BackendFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void StartService();
    void RestartService();

    Answer Call(const std::string& operation, const nlohmann::json& body = nlohmann::json::object(),
                const std::vector<std::pair<std::string, std::string>>& headers = {});
    // A call with the session ticket of the login.
    Answer CallAs(const Login& login, const std::string& operation, const nlohmann::json& body = nlohmann::json::object());
    Answer Function(const Login& login, const std::string& name, const nlohmann::json* argument = nullptr);

    Login LoginWithCustomId(const std::string& customId, bool create = true);
    // Both sides of a confirmed friendship, as accepting a friend request leaves it.
    void MakeFriends(const std::string& playerId, const std::string& otherId);
    void Advance(std::chrono::milliseconds step) { nowMillis_ += step.count(); }

    BackendService& Service() { return *service_; }
    BackendServiceOptions options_;
    std::filesystem::path dataDir_;

private:
    std::atomic<std::int64_t> nowMillis_{1767225600000};  // 2026-01-01T00:00:00Z
    std::unique_ptr<BackendService> service_;
    std::unique_ptr<Testing::TestHttpClient> client_;
};

}  // namespace Orvik::Services::Backend
