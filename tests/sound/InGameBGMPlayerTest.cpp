/*
 * Steps an InGameBGMPlayer through the field, chase and boss states of a battle and checks which
 * cue the shared BGMPlayer ends up playing. The battle player holds three child BGM pieces that do
 * not play by themselves, and asks for one of them whenever its state changes. Because requests
 * take frames to run, each check first lets them settle. Tension is handed on as a control value
 * to the music sources that the shared player holds at that moment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AtomListener.h"
#include "platform/audio/AtomSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "src/sound/BGM.h"
#include "src/sound/BGMPlayer.h"
#include "src/sound/InGameBGMPlayer.h"
#include "src/sound/Listener.h"
#include "src/sound/SoundSource.h"
#include "tests/sound/MusicFixture.h"

namespace Orvik::Sound {
namespace {

class InGameBGMPlayerTest : public Testing::MusicFixture {
protected:
    void SetUp() override {
        MusicFixture::SetUp();
        field = Music("Field");
        chase = Music("Chase");
        boss = Music("Boss");
        // The batch lasts until the end of SetUp, so the three slots are filled before the
        // player's first frame, which is when it asks for the field music.
        Platform::Core::CreationBatch batch;
        auto* go = Platform::Core::GameObject::Create("InGameBGMPlayer");
        battle = go->AddComponent<InGameBGMPlayer>();
        battle->fieldBgm = Piece(go, field);
        battle->chaseBgm = Piece(go, chase);
        battle->bossBgm = Piece(go, boss);
    }

    // Makes the piece a child of the player's object, so destroying that object takes the pieces
    // with it. autoPlay stays off so that a piece starts when the battle player asks for it and
    // not on its own.
    static BGM* Piece(Platform::Core::GameObject* parent, const std::shared_ptr<const SoundMasterData>& record) {
        auto* bgm = Platform::Core::GameObject::Create(record->CueName(), parent->transform())->AddComponent<BGM>();
        bgm->soundMasterData = record;
        bgm->autoPlay = false;
        return bgm;
    }

    // The cue playing once the requests have run.
    std::string Settled() {
        // Thirty frames cover the loading and the change of music. An empty string means that
        // nothing is current or that the current source is not loaded.
        RunFrames(30);
        auto* current = BGMPlayer::Instance()->CurrentSound();
        return current && current->Loaded() ? current->SoundMasterData()->CueName() : "";
    }

    // Returns -1 both when the record has no source and when its source never received the
    // control. The tensions used here are 0.2 and 0.6, so -1 cannot be mistaken for a real value.
    static float CreatureOf(const std::shared_ptr<const SoundMasterData>& record) {
        const auto& map = BGMPlayer::Instance()->SoundSourceMap();
        auto it = map.find(record->Id);
        if (it == map.end() || !it->second) return -1;
        const auto& controls = it->second->AtomSource()->Player()->ParameterControls();
        auto control = controls.find("Creature");
        return control == controls.end() ? -1 : control->second;
    }

    std::shared_ptr<const SoundMasterData> field, chase, boss;
    InGameBGMPlayer* battle = nullptr;
};

TEST_F(InGameBGMPlayerTest, TheHighestSlotPlaysAndTheBossGivesBackTheBaseMusic) {
    EXPECT_EQ(InGameBGMPlayer::Instance(), battle);
    EXPECT_EQ(Settled(), "Field") << "the field music plays at battle start";
    struct Step {
        const char* what;
        std::function<void(InGameBGMPlayer&)> act;
        std::string playing;
    };
    // Each step builds on the state left by the one before, so their order matters. The boss sits
    // above one base piece: after the chase, StopBoss returns to Chase, but PlayBattle under the
    // second boss changes the base, so the next StopBoss returns to Field.
    const std::vector<Step> steps = {
        {"chase", [](InGameBGMPlayer& p) { p.PlayChaser(); }, "Chase"},
        {"boss over the chase", [](InGameBGMPlayer& p) { p.PlayBoss(); }, "Boss"},
        {"boss gone: back to the chase, not the field", [](InGameBGMPlayer& p) { p.StopBoss(); }, "Chase"},
        {"boss again", [](InGameBGMPlayer& p) { p.PlayBoss(); }, "Boss"},
        {"field under the boss is only recorded", [](InGameBGMPlayer& p) { p.PlayBattle(); }, "Boss"},
        {"boss gone: the field", [](InGameBGMPlayer& p) { p.StopBoss(); }, "Field"},
        {"the same state every frame changes nothing", [](InGameBGMPlayer& p) { p.PlayBattle(); }, "Field"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(*battle);
        EXPECT_EQ(Settled(), step.playing);
    }
    // The seven steps add five starts to the first Field. The two PlayBattle calls add none: one
    // happens under the boss, the other asks for the piece already playing.
    EXPECT_EQ(Starts(), (std::vector<std::string>{"Field", "Chase", "Boss", "Chase", "Boss", "Field"}));
}

TEST_F(InGameBGMPlayerTest, TensionReachesTheMusicSourcesThatExistAtThatMoment) {
    ASSERT_EQ(Settled(), "Field");
    battle->PlayChaser();
    ASSERT_EQ(Settled(), "Chase");
    // The field source is still held although the chase replaced it, because the shared player
    // keeps a replaced source for ten seconds and far less time has passed.
    battle->Tension(0.6f);
    EXPECT_FLOAT_EQ(battle->Tension(), 0.6f);
    EXPECT_FLOAT_EQ(CreatureOf(field), 0.6f);
    EXPECT_FLOAT_EQ(CreatureOf(chase), 0.6f);
    battle->PlayBoss();
    // Settling first makes sure that the boss source exists, so the -1 below means a missing
    // control and not a missing source.
    ASSERT_EQ(Settled(), "Boss");
    EXPECT_EQ(CreatureOf(boss), -1) << "a source made later gets the next change";
    battle->Tension(0.2f);
    EXPECT_FLOAT_EQ(CreatureOf(boss), 0.2f);
}

TEST_F(InGameBGMPlayerTest, WithNoOccupiedSlotTheMusicStops) {
    ASSERT_EQ(Settled(), "Field");
    // The next battle's player, told to end the boss music before its first frame.
    Platform::Core::Object::Destroy(battle->gameObject());
    // Lets the destruction go through before the next player is created, so the two do not exist
    // side by side. From here on the battle pointer must not be used.
    RunFrames(1);
    InGameBGMPlayer* next = nullptr;
    {
        Platform::Core::CreationBatch batch;
        auto* go = Platform::Core::GameObject::Create("Next");
        next = go->AddComponent<InGameBGMPlayer>();
        next->fieldBgm = Piece(go, field);
    }
    // The field piece is assigned, but its slot is taken only on the player's first frame. With no
    // frame run yet, giving up the boss leaves no occupied slot, and the music is stopped.
    next->StopBoss();
    EXPECT_EQ(BGMPlayer::Instance()->CurrentSound(), nullptr);
    EXPECT_EQ(Stops(), std::vector<std::string>{"Field"});
    EXPECT_EQ(Settled(), "Field") << "its first frame plays the field music";
}

}  // namespace
}  // namespace Orvik::Sound
