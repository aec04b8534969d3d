/*
 * Calls Retire on the battle scene's root and follows what the player sees: a question, its
 * answer, the closing notice and the way to the home scene. The text of the question depends on
 * the side and on whether a survivor has escaped, and the tests answer it by invoking the dialog's
 * buttons. Retire returns a task that stays open while the question does, so the tests keep it and
 * run frames until the dialog is there. A survivor who has escaped skips the question, and a
 * second call during an open question adds none.
 */
#include <gtest/gtest.h>

#include <vector>

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/CharacterEscapedState.h"
#include "src/battle/character/CharacterStateType.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/network/NetworkPlayer.h"
#include "tests/match/SceneRootFixture.h"
#include "tests/network/BattleCharacters.h"

namespace Orvik::Testing {
namespace {

using Network::OrvikNetworkState;

class RetireTest : public SceneRootFixture {
protected:
    // A survivor of the stage that got out.
    static void RetireEscapedSurvivor() {
        // A plain local character without a network object is enough here, since only its role and
        // state are set.
        auto* character = Platform::Core::GameObject::Create("Escaped")->AddComponent<Battle::CharacterBehaviour>();
        character->CharacterRole = Battle::InGameCharacterRole::Survivor;
        // The builder has to be in place before SetState, which needs it to create the Escaped
        // state.
        character->StateMachine()->SetStateBuilder(Battle::CharacterStateType::Escaped,
                                                   [](Battle::ICharacterStateContext& context, Battle::IContextualActionTarget*) {
                                                       return std::make_unique<Battle::CharacterEscapedState>(context);
                                                   });
        character->SetState(Battle::CharacterStateType::Escaped);
        ASSERT_TRUE(character->IsEscaped());
        // The environment instance comes from the stage scene, so this helper can run only after
        // the battle scene has loaded.
        Battle::GameEnvironment::Instance()->Register(character);
    }
};

// One side's situation and the key of the question it must be asked. With 0 clients the local
// player is the host, with 1 it is the client.
struct RetireCase {
    const char* room;
    int clients;
    bool someoneEscaped;
    StringTableKey message;
};

class RetireSideTest : public RetireTest, public ::testing::WithParamInterface<RetireCase> {};

// The question names the side's stake; declining keeps the battle, confirming retires and leaves
// with the retire notice.
TEST_P(RetireSideTest, TheConfirmationSpeaksToTheSideAndOnlyAYesLeaves) {
    const auto& c = GetParam();
    {
        auto peers = StartRoom(c.room, c.clients);
        // The last peer is the one at the screen: peers[0] itself when there are no clients,
        // otherwise the client.
        auto& local = peers.back();
        auto* root = LoadBattleScene();
        ASSERT_NE(root, nullptr);
        // The battle is started on the host's session even when the local player is a client.
        peers[0].Session()->StartBattle();
        if (c.someoneEscaped) RetireEscapedSurvivor();

        // The task cannot finish before a button is pressed, so it is held here and awaited only
        // after the answer.
        auto declined = root->Retire();
        ASSERT_TRUE(RunUntil([&] { return Question() != nullptr; }, 120));
        Settle(30);
        EXPECT_EQ(Question()->titleText->text(), Text(StringTableKey::Retirement));
        EXPECT_EQ(Question()->messageText->text(), Text(c.message));
        Question()->cancelButton->onClick.Invoke();
        ASSERT_TRUE(RunUntilDone(declined));
        Settle(60);
        // Checked after further frames, so a shutdown that came late after the refusal would be
        // noticed.
        EXPECT_EQ(local.Session()->State(), OrvikNetworkState::InGame);
        EXPECT_TRUE(local.network) << "declined: still playing";

        // Asking again also shows that a declined question does not block the next one.
        auto confirmed = root->Retire();
        ASSERT_TRUE(RunUntil([&] { return Question() != nullptr; }, 120));
        Settle(30);
        Question()->confirmButton->onClick.Invoke();
        ASSERT_TRUE(RunUntilDone(confirmed));
        EXPECT_FALSE(local.network) << "shut down";
        // The notice may come after the task is done and the network is gone, so it is waited for
        // separately.
        ASSERT_TRUE(RunUntil([&] { return !Notice().empty(); }, 120));
        EXPECT_EQ(Notice(), (std::vector<std::string>{Text(StringTableKey::BattleFinished), Text(StringTableKey::RetireBattle)}));
        ASSERT_TRUE(RunUntil([&] { return app().CurrentSceneName() == "Home"; }, 600));
    }
}

// The two survivor cases differ only in whether someone escaped: the same client is told its
// battle is wasted when nobody has, and gets the ordinary survivor notice when somebody has.
INSTANTIATE_TEST_SUITE_P(Sides, RetireSideTest,
                         ::testing::Values(RetireCase{"room-retire-killer", 0, false, StringTableKey::RetireBattleKillerNotice},
                                           RetireCase{"room-retire-wasted", 1, false, StringTableKey::RetireBattleSurvivorWastedNotice},
                                           RetireCase{"room-retire-survivor", 1, true, StringTableKey::RetireBattleSurvivorNotice}));

// A survivor who got out leaves at once, without a question.
TEST_F(RetireTest, AnEscapedSurvivorLeavesWithoutAQuestion) {
    // The registry is static and outlives the test, which is why the template is unregistered at
    // the end.
    Platform::Assets::TemplateRegistry::Register(TestCharacter::Address, TestCharacter::Template);
    auto peers = StartRoom("room-retire-escaped", 1);
    auto* root = LoadBattleScene();
    ASSERT_NE(root, nullptr);
    peers[0].Session()->StartBattle();
    auto original = Platform::Assets::TemplateRegistry::Find(TestCharacter::Address)();
    auto* object = peers[0].network->Runner()->Spawn(original->GetComponent<Platform::Realtime::NetworkObject>(), {}, {});
    object->GetComponent<Battle::NetworkCharacter>()->IsBot = true;
    // The host attaches the object to its own view of the client's player; the client sees it only
    // after replication, hence the wait that follows.
    peers[0].PlayerOf(peers[1])->AttachObject(object);
    ASSERT_TRUE(RunUntil([&] { return peers[1].Me() && peers[1].Me()->AttachedObject.Get(); }, 120));
    // This is the client's instance of the character, not the host's. Escaped is set on it alone,
    // and that is enough for the client's Retire to skip the question.
    auto* copy = peers[1].Me()->AttachedObject.Get()->gameObject()->GetComponent<Battle::CharacterBehaviour>();
    copy->StateMachine()->SetStateBuilder(Battle::CharacterStateType::Escaped,
                                          [](Battle::ICharacterStateContext& context, Battle::IContextualActionTarget*) {
                                              return std::make_unique<Battle::CharacterEscapedState>(context);
                                          });
    copy->SetState(Battle::CharacterStateType::Escaped);
    ASSERT_TRUE(copy->IsEscaped());
    auto leaving = root->Retire();
    // No frame has run since the call, so the task must already be complete when it is returned.
    EXPECT_TRUE(leaving.IsCompleted());
    EXPECT_EQ(Question(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return !Notice().empty(); }, 120));
    // The message is the one for leaving, not the retire notice a confirmed question leads to.
    EXPECT_EQ(Notice(), (std::vector<std::string>{Text(StringTableKey::BattleFinished), Text(StringTableKey::LeaveBattle)}));
    EXPECT_FALSE(peers[1].network);
    ASSERT_TRUE(RunUntil([&] { return app().CurrentSceneName() == "Home"; }, 600));
    // The client's network is already gone, so this ends the host's.
    for (auto& peer : peers)
        if (peer.network) peer.network->Shutdown();
    Settle(60);
    Platform::Assets::TemplateRegistry::Unregister(TestCharacter::Address);
}

TEST_F(RetireTest, PressingRetireTwiceAsksOnce) {
    auto peers = StartRoom("room-retire-twice", 0);
    auto* root = LoadBattleScene();
    ASSERT_NE(root, nullptr);
    auto first = root->Retire();
    auto second = root->Retire();
    // The second call completes at once while the first still waits for its answer.
    EXPECT_TRUE(second.IsCompleted());
    Settle(60);
    EXPECT_EQ(Live<UI::ConfirmationDialog>().size(), 1u);
    // Answering the question lets the first task finish before the test ends.
    Question()->cancelButton->onClick.Invoke();
    ASSERT_TRUE(RunUntilDone(first));
}

}  // namespace
}  // namespace Orvik::Testing
