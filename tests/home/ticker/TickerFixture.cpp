/*
 * Prepares a home shell with a ticker controller fed from a local subject, and gives tests the
 * means to seed data, publish notifications and look at the outcome. Seeding writes the
 * achievements to the server at once but gathers statistics in a map, which StartTicker uploads
 * after Start() has run. The query helpers read live objects or server data afresh at each call,
 * so their answers hold for the current frame.
 */
#include "tests/home/ticker/TickerFixture.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "services/backend/ServerApi.h"
#include "src/home/ticker/NotificationTickerTemplates.h"
#include "src/profile/ProfileUIPresenter.h"

namespace Orvik::Home::Testing {

using Platform::Core::GameObject;

void TickerFixture::SetUp() {
    HomeShellFixture::SetUp();
    NotificationTickerTemplates::Register();
    AddCatalogAsset(NotificationTickerTemplates::NotificationTickerAddress, "GameObject");
}

void TickerFixture::TearDown() {
    // The shell goes down first, while the ticker template is still registered.
    HomeShellFixture::TearDown();
    NotificationTickerTemplates::Unregister();
}

void TickerFixture::StartTicker() {
    Start();
    auto& c = AppContainer();
    auto* go = GameObject::Create("TestNotificationTickerController");
    // Tests change scenes and go on using the controller pointer, so its object must survive a
    // scene load.
    Platform::Core::Object::DontDestroyOnLoad(go);
    controller = go->AddComponent<NotificationTickerController>();
    controller->Inject(channel, c.Resolve<NotificationTickerViewAsyncFactory>(), c.Resolve<Repository::LazyResultCheckedAtRepository>(),
                       c.Resolve<RemoteAPI::ApiCacheController>(), c.Resolve<Repository::AchievementRepository>());
    RunFrames(1);
    const auto player = PlayerId();
    backend->RunServer([&](Services::Backend::ServerApi& server) { server.UpdateStatistics(player, statistics); });
}

void TickerFixture::SeedAchievement(const std::string& statistic, const std::vector<std::string>& rewardIds,
                                    const std::string& description, int current, int count) {
    nlohmann::json rewards = nlohmann::json::array();
    // With count 0 the tiers follow their position: index 0 counts 10, index 2 counts 30. A
    // nonzero count is given to all tiers alike.
    for (std::size_t i = 0; i < rewardIds.size(); ++i)
        rewards.push_back({{"RewardId", rewardIds[i]}, {"ItemId", "gold_pack_1000"}, {"Count", count ? count : 10 * static_cast<int>(i + 1)}});
    // The outer braces are the list passed to array() and the next pair is the single achievement
    // object. With one layer less, the key and value pairs would become the array's elements.
    const nlohmann::json achievements = nlohmann::json::array(
        {{{"AchievementId", statistic + "-achievement"}, {"StatisticsName", statistic}, {"Description", description},
          {"ResetType", "permanent"}, {"Rewards", rewards}}});
    backend->RunServer([&](Services::Backend::ServerApi& server) { server.SetTitleData("Achievements", achievements.dump()); });
    // Kept for StartTicker, so a value seeded after it would not reach the server.
    statistics[statistic] = current;
}

void TickerFixture::PublishReward(const std::string& statistic, std::vector<std::string> rewardIds) {
    auto notification = std::make_shared<SharedModels::RewardNotification>();
    notification->Type = "Reward";
    notification->Data.StatisticsName = statistic;
    notification->Data.RewardIds = std::move(rewardIds);
    channel.OnNext(notification);
}

void TickerFixture::PublishLazyResult(std::vector<std::string> matchIds) {
    auto notification = std::make_shared<SharedModels::LazyBattleResultNotification>();
    notification->Type = "LazyBattleResult";
    notification->MatchIds = std::move(matchIds);
    channel.OnNext(notification);
}

std::vector<NotificationTicker*> TickerFixture::Tickers() {
    std::vector<NotificationTicker*> out;
    // An object whose destruction was requested can still be listed as live; skipping it makes a
    // withdrawn toast or finished strip count as gone at once.
    for (auto* ticker : Live<NotificationTicker>())
        if (!ticker->gameObject()->IsDestroyRequested()) out.push_back(ticker);
    return out;
}

std::vector<UI::Toast*> TickerFixture::Toasts() {
    std::vector<UI::Toast*> out;
    for (auto* toast : Live<UI::Toast>())
        if (!toast->gameObject()->IsDestroyRequested()) out.push_back(toast);
    return out;
}

bool TickerFixture::CheckedAtWritten() {
    const auto player = PlayerId();
    bool written = false;
    // The callback writes to a local by reference, so this relies on RunServer finishing it before
    // returning.
    backend->RunServer([&](Services::Backend::ServerApi& server) {
        written = server.GetUserData(player, std::vector<std::string>{"LazyResultCheckedAt"}).contains("LazyResultCheckedAt");
    });
    return written;
}

bool TickerFixture::BattleRecordOpen() {
    auto* top = Top();
    // No top screen, a top screen without the presenter, and a profile opened without the battle
    // record all give false.
    auto* profile = top ? top->GetComponent<Profile::ProfileUIPresenter>() : nullptr;
    return profile && profile->Arg().OpenBattleRecord;
}

}  // namespace Orvik::Home::Testing
