/*
 * Checks how the matchmaking scene root turns a load token into a screen argument, and what the
 * screen's installer binds. The first test runs over settings resources written in SetUp, because
 * the fallback argument is expected to carry the queue those settings name. The second pushes
 * records into a subject resolved from a container and reads them back through an observable
 * resolved under the same id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Subjects.h"
#include "src/matchmaking/BattleMatchMakingSceneToken.h"
#include "src/matchmaking/BattleMatchMakingUIAsyncLazy.h"
#include "src/matchmaking/BattleMatchMakingResultUIAsyncLazy.h"
#include "src/matchmaking/TeamInvitationDialogUIAsyncLazy.h"
#include "src/matchmaking/screen/BattleMatchMakingSceneRoot.h"
#include "src/matchmaking/screen/BattleMatchMakingUIInstaller.h"
#include "src/settings/AppSetting.h"
#include "src/ui/UIRoot.h"
#include <nlohmann/json.hpp>

#include "tests/settings/ResourceRootFixture.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

// A valid token of a different type, so the lookup has to reject it by type and not just by a null
// check.
class OtherToken : public ISceneLoadToken {};

class BattleMatchMakingSceneRootTest : public ResourceRootFixture {
protected:
    void SetUp() override {
        ResourceRootFixture::SetUp();
        // The three writes form a chain: AppSetting names Profiles/Main, whose slots name
        // Queues/Single, so the paths must match for a queue lookup to end at SingleDebug.
        Write("Queues/Single", R"({"queueName": "SingleDebug", "isRankMatch": false})");
        nlohmann::json profile{{"profileName", "MAIN"}, {"backendTitleId", "MAIN"}};
        for (const char* slot : {"matchMakingQueue", "rankMatchMakingQueue", "matchMakingQueueForDebug", "matchMakingQueueFor1VS2Debug",
                                 "singleQueueForDebug", "roomQueueForDebug"})
            profile[slot] = "Queues/Single";
        Write("Profiles/Main", profile.dump());
        Write("AppSetting", R"({"profile": "Profiles/Main"})");
    }
};

TEST_F(BattleMatchMakingSceneRootTest, TheTokensArgumentElseASurvivorDebugSingleSearch) {
    auto arg = std::make_shared<BattleMatchMakingUIArg>();
    arg->Role = SharedModels::PlayerRole::Killer;
    auto withArg = std::make_shared<BattleMatchMakingSceneToken>();
    withArg->Arg = arg;
    {
        // The block ends this capture before the loop below opens its own, so an error logged by
        // one case can't satisfy or break the check of another.
        Platform::Core::LogCapture log;
        // Shared pointers compare by address, so this demands the very object held by the token; a
        // copy with equal fields would fail.
        EXPECT_EQ(BattleMatchMakingSceneRoot::ArgumentOf(withArg), arg);
        EXPECT_FALSE(log.Contains(BattleMatchMakingSceneRoot::ArgRequiredError));
    }
    const std::vector<std::pair<const char*, std::shared_ptr<ISceneLoadToken>>> missing = {
        {"no token", nullptr}, {"another scene's token", std::make_shared<OtherToken>()},
        {"a token without argument", std::make_shared<BattleMatchMakingSceneToken>()}};
    for (const auto& [name, token] : missing) {
        SCOPED_TRACE(name);
        Platform::Core::LogCapture log;
        auto fallback = BattleMatchMakingSceneRoot::ArgumentOf(token);
        // The lines below dereference the result, so a null must stop the test here; the remaining
        // cases are then skipped as well.
        ASSERT_NE(fallback, nullptr);
        EXPECT_EQ(fallback->Role, SharedModels::PlayerRole::Survivor);
        EXPECT_EQ(fallback->Queue, AppSetting::SingleQueueForDebug());
        EXPECT_FALSE(fallback->StageId.has_value());
        EXPECT_EQ(fallback->StageVariation, 0);
        EXPECT_TRUE(log.Contains(Platform::Core::LogType::Error, BattleMatchMakingSceneRoot::ArgRequiredError));
    }
}

class BattleMatchMakingUIInstallerTest : public EngineFixture {};

TEST_F(BattleMatchMakingUIInstallerTest, CharacterRecordsReachLateSubscribersInOrderUnderOneId) {
    auto* installer = Platform::Core::GameObject::Create("Installer")->AddComponent<BattleMatchMakingUIInstaller>();
    Platform::DI::DiContainer container;
    installer->InstallBindings(container);
    EXPECT_TRUE(container.HasBinding<BattleMatchMakingUIAsyncLazy>());
    EXPECT_TRUE(container.HasBinding<BattleMatchMakingResultUIAsyncLazy>());
    EXPECT_TRUE(container.HasBinding<TeamInvitationDialogUIAsyncLazy>());
    auto subject = container.Resolve<Platform::Reactive::ReplaySubject<BattleMatchMakingCharacterParam>>(
        BattleMatchMakingUIInstaller::OnCharacterSelectSubjectId);
    auto observable = container.Resolve<Platform::Reactive::Observable<BattleMatchMakingCharacterParam>>(
        BattleMatchMakingUIInstaller::OnCharacterSelectSubjectId);
    // The first and third records share the value 0 and differ only in the flag, so a stream that
    // kept just the newest record per number would deliver two instead of three.
    const std::vector<BattleMatchMakingCharacterParam> sent = {BattleMatchMakingCharacterParam(0, true, CharacterWithSkin::Empty()),
                                                               BattleMatchMakingCharacterParam(1, false, CharacterWithSkin::Empty()),
                                                               BattleMatchMakingCharacterParam(0, false, CharacterWithSkin::Empty())};
    // All records go out before anyone subscribes; only a replaying subject behind the observable
    // can still deliver them.
    for (const auto& param : sent) subject->OnNext(param);
    std::vector<BattleMatchMakingCharacterParam> seen;
    auto subscription = observable->Subscribe([&](const BattleMatchMakingCharacterParam& param) { seen.push_back(param); });
    // No frame runs between subscribing and this check, so the replay has to happen inside
    // Subscribe itself, in sending order.
    EXPECT_EQ(seen, sent);
    subscription->Dispose();
}

}  // namespace
}  // namespace Orvik::Testing
