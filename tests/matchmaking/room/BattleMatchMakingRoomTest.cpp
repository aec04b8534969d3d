#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "src/network/OrvikServer.h"
#include "src/repositories/EquippedPortableItemIdRepository.h"
#include "tests/matchmaking/room/BattleMatchMakingRoomFixture.h"

namespace Orvik::Testing {
namespace {

TEST_F(BattleMatchMakingRoomTest, TheHostCountsDownFromTheLimitAndForcesEveryoneReadyAtZero) {
    std::vector<std::pair<int, double>> sent;
    ASSERT_TRUE(ToRoom());
    auto* network = NetworkOf(Killer);
    const double subscribed = Now();
    auto subscription = In(Killer, [&] {
        return network->Session()->OnSynchronizeCountDown().Subscribe([&](std::int32_t v) { sent.push_back({v, Now()}); });
    });
    // The toggle starts unticked: nobody is ready until the countdown ends.
    ASSERT_TRUE(RunUntil([&] { return !sent.empty() && sent.back().first == 0; }, 60 * 40));
    ASSERT_EQ(sent.size(), 31u);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].first, 30 - static_cast<int>(i));
        // Values replayed at the subscription carry its time; the others came one a second.
        if (i > 0 && sent[i - 1].second > subscribed) EXPECT_NEAR(sent[i].second - sent[i - 1].second, 1.0, 0.05);
    }
    EXPECT_TRUE(log->Contains("Force All players ready"));
    // Forced ready starts the game, which ends both jobs.
    EXPECT_TRUE(RunUntil([&] { return Live(Killer) == nullptr && Live(Survivor) == nullptr; }, 60 * 20));
    subscription->Dispose();
}

TEST_F(BattleMatchMakingRoomTest, EveryPeerShowsTheCountdownAndRestartsItFromEachHostValue) {
    ASSERT_TRUE(ToRoom());
    RunFrames(2);
    // The client shows the host's latest value from the normal queue's limit down.
    const auto shown = CountDownText(Survivor);
    EXPECT_EQ(shown.substr(0, 2), "0:") << shown;
    EXPECT_LE(shown, "0:30");
    EXPECT_EQ(BattleMatchMakingRoomView::FormatCountDown(60), "1:00");
    EXPECT_EQ(BattleMatchMakingRoomView::FormatCountDown(5), "0:05");
    // A host value restarts the display, whatever it showed.
    In(Killer, [&] { NetworkOf(Killer)->Session()->SynchronizeRoomCountDown(45); });
    EXPECT_TRUE(RunUntil([&] { return CountDownText(Survivor) == "0:45"; }, 60));
    // The host's next value of its own countdown takes over again.
    EXPECT_TRUE(RunUntil([&] { return CountDownText(Survivor) < "0:30"; }, 90));
}

TEST_F(BattleMatchMakingRoomTest, TheReadyToggleReachesTheHostAndEveryoneReadyStartsAtOnce) {
    ASSERT_TRUE(ToRoom());
    auto* onHost = SurvivorOnHost();
    auto toggle = [&](int client, bool on) { In(client, [&] { Presenter(client)->view->readyToggle->SetIsOn(on); }); };
    RunFrames(10);
    EXPECT_FALSE(In(Killer, [&] { return onHost->Ready.Get(); }));
    toggle(Survivor, true);
    EXPECT_TRUE(RunUntil([&] { return In(Killer, [&] { return onHost->Ready.Get(); }); }, 60));
    EXPECT_TRUE(RunUntil([&] { return Slot(Killer, 1)->Ready(); }, 60));
    toggle(Survivor, false);
    EXPECT_TRUE(RunUntil([&] { return !Slot(Survivor, 0)->Ready(); }, 60));
    toggle(Survivor, true);
    toggle(Killer, true);
    const double start = Now();
    ASSERT_TRUE(RunUntil([&] { return Live(Killer) == nullptr && Live(Survivor) == nullptr; }, 60 * 20));
    EXPECT_LT(Now() - start, 20.0);
    EXPECT_FALSE(log->Contains("Force All players ready"));
}

// The equipped items stored for the side go out at the start; one no longer owned is skipped and
// stays stored. The test catalog has no item icons: the room goes on without them.
TEST_F(BattleMatchMakingRoomTest, TheStoredItemsStillOwnedAreSentAtTheStart) {
    using Repository::EquippedPortableItemIdRepository;
    Grant(Survivor, SmokeCharm);
    In(Survivor, [] {
        EquippedPortableItemIdRepository::Set(LuckyBell, PortableItemSlotIndex::First, SharedModels::PlayerRole::Survivor);
        EquippedPortableItemIdRepository::Set(SmokeCharm, PortableItemSlotIndex::Second, SharedModels::PlayerRole::Survivor);
        // Another side's choice is not this room's.
        EquippedPortableItemIdRepository::Set(SmokeCharm, PortableItemSlotIndex::First, SharedModels::PlayerRole::Killer);
    });
    ASSERT_TRUE(ToRoom());
    auto* onHost = SurvivorOnHost();
    EXPECT_TRUE(RunUntil([&] { return In(Killer, [&] { return onHost->PortableItemIds(); }) == std::vector<std::string>{SmokeCharm}; },
                         120));
    EXPECT_EQ(In(Killer, [&] { return onHost->PortableItemArray.Get(1).ToString(); }), SmokeCharm);
    EXPECT_EQ(In(Survivor, [] {
                  return EquippedPortableItemIdRepository::Get(PortableItemSlotIndex::First, SharedModels::PlayerRole::Survivor);
              }),
              LuckyBell);
    // The flow went on to the ready toggle.
    In(Survivor, [&] { Presenter(Survivor)->view->readyToggle->SetIsOn(true); });
    EXPECT_TRUE(RunUntil([&] { return In(Killer, [&] { return onHost->Ready.Get(); }); }, 60));
}

TEST_F(BattleMatchMakingRoomTest, ALeaverEndsTheMatchAndSendsEveryPeerHomeWithTheNotice) {
    ASSERT_TRUE(ToRoom());
    In(Survivor, [&] { NetworkOf(Survivor)->Shutdown(); });
    EXPECT_TRUE(RunUntil([&] { return AtHome(Killer) && AtHome(Survivor); }, 60 * 20));
    for (int client : {Killer, Survivor}) {
        EXPECT_TRUE(HasNotice(client, "エラー: 切断されました")) << client;
    }
}

TEST_F(BattleMatchMakingRoomTest, TheHostAppliesOnlyACharacterOfThePlayersSideWithOneOfItsSkins) {
    ASSERT_TRUE(ToRoom());
    auto* onHost = SurvivorOnHost();
    ASSERT_NE(onHost, nullptr);
    const auto before = In(Killer, [&] { return onHost->CharacterWithSkin(); });
    struct Refused {
        const char* name;
        CharacterWithSkin choice;
    };
    const std::vector<Refused> refused{
        {"another character's skin", Pair(Aoi, OnibiSkin)},
        {"the other side's character", Pair(Onibi, OnibiSkin)},
        {"an unknown character", Pair("0d1e2f30-0000-4000-8000-000000000001", nullptr)},
    };
    for (const auto& r : refused) {
        // Sent as a modified client would, past its own checks.
        In(Survivor, [&] { NetworkOf(Survivor)->Session()->Me()->SetCharacterWithSkin(r.choice); });
        RunFrames(30);
        EXPECT_EQ(In(Killer, [&] { return onHost->CharacterWithSkin(); }), before) << r.name;
    }
    In(Survivor, [&] { NetworkOf(Survivor)->Session()->Me()->SetCharacterWithSkin(Pair(Ren, RenSkin)); });
    EXPECT_TRUE(RunUntil([&] { return Slot(Survivor, 0)->CharacterWithSkin() == Pair(Ren, RenSkin); }, 120));
    EXPECT_TRUE(RunUntil([&] { return Slot(Killer, 1)->CharacterWithSkin() == Pair(Ren, RenSkin); }, 120));
}

TEST_F(BattleMatchMakingRoomTest, TheRoomSendsOnlyAnAvailableCharacterWithAnOwnedOrDefaultSkinOfIt) {
    ASSERT_TRUE(ToRoom());
    auto* presenter = Presenter(Survivor);
    auto* session = In(Survivor, [&] { return NetworkOf(Survivor)->Session(); });
    struct Case {
        CharacterWithSkin choice;
        const char* log;
    };
    const std::vector<Case> refused{
        {Pair(Ren, RenSkin), "Not available character db251068"},
        {Pair(Aoi, AoiFestivalSkin), "Not owned skin 67904392"},
        {Pair(Aoi, OnibiSkin), "Skin not for character 42a9a3af"},
    };
    for (const auto& c : refused) {
        AwaitIn(Survivor, [&] { return presenter->ChangeCharacter(session, c.choice); });
        EXPECT_TRUE(log->Contains(Platform::Core::LogType::Error, c.log)) << c.log;
    }
    const auto before = Slot(Survivor, 0)->CharacterWithSkin();
    RunFrames(30);
    EXPECT_EQ(Slot(Survivor, 0)->CharacterWithSkin(), before);
    // The default skin of an available character is sent, and comes back from the host.
    AwaitIn(Survivor, [&] { return presenter->ChangeCharacter(session, Pair(Aoi, AoiSkin)); });
    EXPECT_TRUE(RunUntil([&] { return Slot(Survivor, 0)->CharacterWithSkin() == Pair(Aoi, AoiSkin); }, 120));
}

TEST_F(BattleMatchMakingRoomTest, APeerShowsTheSidesDefaultForACharacterItDoesNotKnow) {
    ASSERT_TRUE(ToRoom());
    auto* onHost = SurvivorOnHost();
    // A host of another build may replicate an id this peer's master data lacks.
    In(Killer, [&] { onHost->SetCharacterId(CharacterId(Guid::Parse("0d1e2f30-0000-4000-8000-000000000002"))); });
    EXPECT_TRUE(RunUntil([&] { return Slot(Survivor, 0)->CharacterWithSkin() == Pair(Aoi, nullptr); }, 120));
    EXPECT_TRUE(RunUntil([&] { return Slot(Killer, 1)->CharacterWithSkin() == Pair(Aoi, nullptr); }, 120));
}

TEST_F(BattleMatchMakingRoomTest, EachPlayerGetsOneSlotOnEveryPeer) {
    ASSERT_TRUE(ToRoom());
    RunFrames(10);
    for (int client : {Killer, Survivor}) {
        int shown = 0;
        for (int i = 0; i < 5; ++i) shown += Shown(client, i) ? 1 : 0;
        EXPECT_EQ(shown, 2) << client;
    }
    EXPECT_EQ(Slot(Killer, 0)->PlayerId, PlayerId(Killer));
    EXPECT_TRUE(Slot(Killer, 0)->IsMe);
    EXPECT_EQ(Slot(Killer, 1)->PlayerId, PlayerId(Survivor));
    EXPECT_EQ(Slot(Survivor, 4)->PlayerId, PlayerId(Killer));
    EXPECT_FALSE(Slot(Survivor, 4)->IsMe);
}

}  // namespace
}  // namespace Orvik::Testing
