#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "tests/battle/hudsurvivors/SurvivorsFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::InGameSurvivorsViewItem;

class SurvivorsViewTest : public SurvivorsFixture {};

// The local survivor on the fixed item and four others on clones, each following its own
// character's name, hit points, treasure and state; leaving empties the item.
TEST_F(SurvivorsViewTest, AFullSetOfFiveSurvivorItemsFollowsTheirCharacters) {
    auto* me = MakeCharacter("Me", InGameCharacterRole::Survivor, false, 100);
    std::vector<Battle::CharacterBehaviour*> others;
    for (int i = 0; i < 4; ++i) others.push_back(MakeCharacter("Other" + std::to_string(i), InGameCharacterRole::Survivor, true, 60 + i * 10));
    view->SetSurvivor(me);
    for (auto* other : others) view->SetSurvivor(other);
    RunFrames(1);

    EXPECT_EQ(view->ItemOf(me->GetInstanceID()), view->playerItem.get());
    std::vector<std::string> keys;
    for (auto* other : others) keys.push_back(std::to_string(other->GetInstanceID()));
    EXPECT_EQ(view->OtherSurvivorIds(), keys);
    EXPECT_EQ(view->contentRoot->childCount(), 4);
    for (int i = 0; i < 4; ++i) {
        auto* item = view->ItemOf(others[i]->GetInstanceID());
        ASSERT_NE(item, nullptr);
        EXPECT_NE(item, view->playerItem.get());
        EXPECT_TRUE(item->gameObject()->activeInHierarchy());
        EXPECT_EQ(item->transform()->parent(), view->contentRoot.get());
        EXPECT_EQ(item->userName->text(), "Other" + std::to_string(i));
        EXPECT_FLOAT_EQ(HpRatio(item), (60.0f + i * 10.0f) / 100.0f);
        EXPECT_FALSE(SubShown(item));
    }
    EXPECT_FLOAT_EQ(HpRatio(view->playerItem.get()), 1.0f);

    // Each item changes with its own character only.
    auto* second = view->ItemOf(others[1]->GetInstanceID());
    others[1]->SetActualHp(35);
    others[1]->SetPlayerName("Renamed");
    others[1]->SetTreasure(true);
    Escape(others[1]);
    EXPECT_FLOAT_EQ(HpRatio(second), 0.35f);
    EXPECT_EQ(second->userName->text(), "Renamed");
    EXPECT_TRUE(second->treasureRoot->activeSelf());
    EXPECT_EQ(ShownIcons(second), std::vector<CharacterStateType>{CharacterStateType::Escaped});
    EXPECT_FLOAT_EQ(HpRatio(view->ItemOf(others[0]->GetInstanceID())), 0.6f);
    EXPECT_FALSE(view->ItemOf(others[0]->GetInstanceID())->treasureRoot->activeSelf());

    // Registering again keeps the item and follows the character anew.
    view->SetSurvivor(others[0]);
    EXPECT_EQ(view->OtherSurvivorIds().size(), 4u);

    // Leaving: the escaped one keeps its icon; the others show the lost connection; all empty.
    view->UnsetSurvivor(others[1]->GetInstanceID());
    view->UnsetSurvivor(others[2]->GetInstanceID());
    const int goneId = others[3]->GetInstanceID();
    Platform::Core::Object::DestroyImmediate(others[3]->gameObject());
    view->UnsetSurvivor(goneId);
    EXPECT_EQ(ShownIcons(view->ItemOf(goneId)), std::vector<CharacterStateType>{CharacterStateType::LostConnection});
    EXPECT_EQ(ShownIcons(second), std::vector<CharacterStateType>{CharacterStateType::Escaped});
    EXPECT_EQ(ShownIcons(view->ItemOf(others[2]->GetInstanceID())), std::vector<CharacterStateType>{CharacterStateType::LostConnection});
    for (int id : {others[1]->GetInstanceID(), others[2]->GetInstanceID(), goneId}) {
        auto* item = view->ItemOf(id);
        EXPECT_FLOAT_EQ(HpRatio(item), 0.0f);
        EXPECT_EQ(item->AttachedCharacter(), nullptr);
        EXPECT_TRUE(item->gameObject()->activeSelf()) << "items stay for the battle";
    }
    // A detached item no longer follows its character.
    others[2]->SetActualHp(90);
    EXPECT_FLOAT_EQ(HpRatio(view->ItemOf(others[2]->GetInstanceID())), 0.0f);
    view->UnsetSurvivor(12345678);  // nobody: nothing happens
}

TEST_F(SurvivorsViewTest, ACharacterWithoutHitPointsShowsAnEmptyGauge) {
    auto* ghost = MakeCharacter("Ghost", InGameCharacterRole::Survivor, true, 0, 0);
    view->SetSurvivor(ghost);
    EXPECT_FLOAT_EQ(HpRatio(view->ItemOf(ghost->GetInstanceID())), 0.0f);
}

// What the fixed item shows of each character the killer side controls.
struct KillerSideCase {
    const char* name;
    InGameCharacterRole role;
    bool divineBeast;
    bool hpShown;
    bool subShown;
};

class KillerSideTest : public SurvivorsFixture, public ::testing::WithParamInterface<KillerSideCase> {};

TEST_P(KillerSideTest, TheFixedItemShowsTheControlledCharacterWithoutALostConnection) {
    const auto& c = GetParam();
    auto* killer = MakeCharacter("Killer", InGameCharacterRole::Killer, false);
    view->SetKiller(killer);
    auto* item = view->playerItem.get();
    EXPECT_EQ(view->ItemOf(killer->GetInstanceID()), item);
    EXPECT_EQ(item->userName->text(), "Killer");
    EXPECT_FALSE(item->treasureRoot->activeSelf());
    // Nobody was attached before: there is no lost connection to report.
    EXPECT_TRUE(ShownIcons(item).empty());

    auto* controlled = MakeCharacter("Controlled", c.role, false, 30, 60);
    controlled->IsDivineBeast = c.divineBeast;
    view->UpdateKiller(controlled);
    EXPECT_EQ(HpShown(item), c.hpShown);
    EXPECT_EQ(SubShown(item), c.subShown);
    EXPECT_FLOAT_EQ(HpRatio(item), 0.5f);
    EXPECT_TRUE(ShownIcons(item).empty()) << "leaving a character that is still there is no lost connection";
    EXPECT_EQ(item->AttachedCharacter(), controlled);
}

INSTANTIATE_TEST_SUITE_P(Roles, KillerSideTest,
                         ::testing::Values(KillerSideCase{"Killer", InGameCharacterRole::Killer, false, false, false},
                                           KillerSideCase{"Mob", InGameCharacterRole::Mob, false, true, true},
                                           KillerSideCase{"DivineBeast", InGameCharacterRole::Mob, true, true, false},
                                           KillerSideCase{"ImmortalKiller", InGameCharacterRole::ImmortalKiller, false, true, false},
                                           KillerSideCase{"MimicSurvivor", InGameCharacterRole::MimicSurvivor, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A possessed mob's time left on the sub gauge; the gauge blinks only below a quarter.
TEST_F(SurvivorsViewTest, ThePossessionGaugeEmptiesAndBlinksBelowAQuarter) {
    view->SetKiller(MakeCharacter("Killer", InGameCharacterRole::Killer, false));
    auto* mob = MakeCharacter("Mob", InGameCharacterRole::Mob, false);
    Platform::Async::CancellationTokenSource cts;
    auto* timer = mob->PossessionTimer();
    timer->IsActivated = true;
    timer->Initialize(4.0f, cts.Token());
    timer->Start();
    view->UpdateKiller(mob);
    auto* item = view->playerItem.get();
    EXPECT_TRUE(appeal->normal->activeSelf());
    EXPECT_FALSE(appeal->unlock->activeSelf());

    RunFrames(120);  // 2 of 4 s used
    EXPECT_FALSE(item->subGaugeBlinkAnimation->IsPlaying());
    RunFrames(66);  // 3.1 s used: under a quarter left
    EXPECT_TRUE(item->subGaugeBlinkAnimation->IsPlaying());

    // Back with a character that is not possessed: no more updates from the mob's timer.
    view->UpdateKiller(MakeCharacter("Killer2", InGameCharacterRole::Killer, false));
    EXPECT_FALSE(SubShown(item));
    cts.Cancel();
}

TEST_F(SurvivorsViewTest, SkillNoticesReachTheOwnerAndTheEnterer) {
    auto* me = MakeCharacter("Me", InGameCharacterRole::Survivor, false);
    auto* other = MakeCharacter("Other", InGameCharacterRole::Survivor, true);
    view->SetSurvivor(me);
    view->SetSurvivor(other);
    RunFrames(1);
    Network::SkillEnterInformation info;
    info.Owner = me;
    info.Enterer = other;
    info.DisplayName = "Name";
    info.ActivationMessage = "Message";
    view->EnterSkill(info);
    EXPECT_EQ(view->playerItem->nameLog->actionText->text(), "Name");
    EXPECT_EQ(view->ItemOf(other->GetInstanceID())->nameLog->actionText->text(), "Message");

    // The owner's own notice reaches only its item; unknown characters are ignored.
    auto* stranger = MakeCharacter("Stranger", InGameCharacterRole::Survivor, true);
    Network::SkillEnterInformation self;
    self.Owner = other;
    self.Enterer = other;
    self.DisplayName = "Own";
    self.ActivationMessage = "Seen by others";
    view->EnterSkill(self);
    EXPECT_EQ(view->ItemOf(other->GetInstanceID())->nameLog->actionText->text(), "Own");
    Network::SkillEnterInformation unknown;
    unknown.Owner = stranger;
    unknown.Enterer = stranger;
    view->EnterSkill(unknown);
    view->ExitSkill(unknown);
    view->ExitSkill(info);
    EXPECT_EQ(view->playerItem->nameLog->actionText->text(), "Name");
}

// The automatic unlock on the fixed item: the sub gauge follows the target, and ending it hands
// the last ratio to the appeal gauge.
TEST_F(SurvivorsViewTest, TheAutomaticUnlockFollowsItsTargetUntilItEnds) {
    view->SetSurvivor(MakeCharacter("Me", InGameCharacterRole::Survivor, false));
    auto target = std::make_shared<SurvivorsProgression>(2.0f);
    view->SetAutoUnlocker("解除中", target);
    auto* item = view->playerItem.get();
    EXPECT_TRUE(SubShown(item));
    EXPECT_FALSE(appeal->normal->activeSelf());
    EXPECT_TRUE(appeal->unlock->activeSelf());
    EXPECT_EQ(appeal->labelText->text(), "解除中");
    EXPECT_EQ(appeal->progressView->Target(), target);
    EXPECT_FLOAT_EQ(appeal->progressView->progress->fillAmount(), 0.2f);
    target->Set(5.0f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(appeal->progressView->progress->fillAmount(), 0.5f);

    view->SetAutoUnlocker("解除中", nullptr);
    EXPECT_FALSE(SubShown(item));
    EXPECT_EQ(item->Target(), nullptr);
    EXPECT_EQ(appeal->progressView->Target(), nullptr);
    EXPECT_FLOAT_EQ(appeal->progressView->progress->fillAmount(), 0.5f);
}

// The boss performances refill the fixed item's gauge from empty over the given time.
TEST_F(SurvivorsViewTest, BossPerformancesRefillTheGaugeOverTheirTime) {
    view->SetKiller(MakeCharacter("Killer", InGameCharacterRole::Killer, false));
    auto* boss = MakeCharacter("Boss", InGameCharacterRole::ImmortalKiller, false, 50, 200);
    auto* item = view->playerItem.get();
    auto performance = view->PlayBossPerformance(boss, 1.0f);
    EXPECT_TRUE(HpShown(item));
    EXPECT_FLOAT_EQ(HpRatio(item), 0.0f);
    RunFrames(30);
    EXPECT_NEAR(HpRatio(item), 0.125f, 0.01f);
    Await(performance);
    EXPECT_FLOAT_EQ(HpRatio(item), 0.25f);

    auto stun = view->StunBossPerformance(0.5f);
    Await(stun);
    EXPECT_FLOAT_EQ(HpRatio(item), 1.0f);

    // Destroying the item cancels a performance still running.
    auto cut = view->StunBossPerformance(5.0f);
    RunFrames(5);
    Platform::Core::Object::Destroy(item->gameObject());
    EXPECT_NE(Failure(cut), nullptr);
}

}  // namespace
}  // namespace Orvik::Testing
