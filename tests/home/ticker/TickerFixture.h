#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/Subjects.h"
#include "src/data/Notification.h"
#include "src/home/ticker/NotificationTicker.h"
#include "src/home/ticker/NotificationTickerController.h"
#include "src/ui/Toast.h"
#include "tests/home/bars/HomeShellFixture.h"

namespace Orvik::Home::Testing {

// The home shell with the ticker's template and installer, a player at home, and a controller of
// the test's own that takes its notifications from `channel` instead of the pub/sub service (the
// other services are the application context's).
class TickerFixture : public HomeShellFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Start(), then the controller and the seeded statistics.
    void StartTicker();
    // Before StartTicker (the shell reads title data once): title data "Achievements", one
    // achievement of `statistic` with a tier per reward id, each counting `count` (10, 20, ... when
    // 0); the player's statistic at `current`.
    void SeedAchievement(const std::string& statistic, const std::vector<std::string>& rewardIds, const std::string& description,
                         int current, int count = 0);
    void PublishReward(const std::string& statistic, std::vector<std::string> rewardIds);
    void PublishLazyResult(std::vector<std::string> matchIds);

    // Live, not going.
    static std::vector<NotificationTicker*> Tickers();
    static std::vector<UI::Toast*> Toasts();
    // Whether the player's user data holds "LazyResultCheckedAt".
    bool CheckedAtWritten();
    bool BattleRecordOpen();

    Platform::Reactive::Subject<NotificationTickerController::NotificationPtr> channel;
    NotificationTickerController* controller = nullptr;
    std::map<std::string, std::int32_t> statistics;
};

}  // namespace Orvik::Home::Testing
