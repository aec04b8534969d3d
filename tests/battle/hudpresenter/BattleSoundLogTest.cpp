/*
 * Plays one scripted battle and checks, through the sound recorder's log, that music, click,
 * footstep, voice and boss cues start when their cause occurs. The fixture's hooks fill the
 * catalog, load the stage and build the sound objects and HUD; SetUp then picks the played
 * survivor and its copy on the steering client. Each step of the test notes the log's length,
 * acts, and looks only at records from that index on. The steps share one battle and run in order,
 * so a step leaves the scene fit for the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SoundRecorder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/math/Random.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/InGamePresenter.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/battle/hud/input/VirtualPadTemplates.h"
#include "src/battle/hud/presenter/InGameHudBuilder.h"
#include "src/battle/hud/presenter/InGameHudTemplates.h"
#include "src/battle/hud/survivors/InGameOptionView.h"
#include "src/battle/world/BattleSoundObjects.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/Territory.h"
#include "src/network/BattleSession.h"
#include "src/network/OrvikNetworkSceneLoader.h"
#include "src/network/StageNavigation.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/repositories/OptionSettingRepository.h"
#include "src/sound/InGameBGMPlayer.h"
#include "src/sound/VoiceTemplates.h"
#include "src/sound/UISoundPlayer.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "tests/battle/hudpresenter/HudSceneServices.h"
#include "tests/battle/hudpresenter/HudShippedSprites.h"
#include "tests/match/BattleScriptFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Audio::SoundRecord;
using Platform::Audio::SoundRecorder;
using Platform::Core::GameObject;
using Platform::Math::Vector3;

// A battle on a shipped stage with the battle scene's sound objects, HUD and the shipped voice
// sets, as the client plays it: the sound log (what the middleware would have sounded) is read
// while the battle goes on. The last client's survivor is the one this process plays.
class BattleSoundLogTest : public BattleScriptFixture {
protected:
    // The catalog must hold the HUD, virtual pad, sprite and voice addresses before anything loads
    // them. The voice templates are registered for the whole process, and TearDown takes them out
    // again.
    void BeforeBoot() override {
        BattleScriptFixture::BeforeBoot();
        for (const auto& address : Battle::InGameHudTemplates::Addresses()) AddCatalogAsset(address, "GameObject");
        for (const auto& address : Battle::VirtualPadTemplates::Addresses()) AddCatalogAsset(address, "GameObject");
        for (const auto& [address, file] : HudShippedSprites()) AddCatalogAsset(address, "Sprite", file);
        Sound::VoiceTemplates::Register();
        for (const auto& voice : Sound::VoiceTemplates::Entries()) AddCatalogAsset(voice.address, "GameObject");
    }
    void BuildStage() override {
        // A fixed seed, set before the stage loads, makes the draws from this generator start from
        // the same point on every run.
        Platform::Math::Random::InitState(68);
        GameObject::Create("BattleSession")->AddComponent<Network::BattleSession>();
        LoadStageScene("Assets/Orvik/Scenes/Stages/OldSchool", 600);
        RegisterPlacedObjects(*peers[0].network, 600);
    }
    void BeforeGameStart() override {
        BattleScriptFixture::BeforeGameStart();
        // The stage's wandering mobs would chase the survivor whenever they come by: the script's
        // one mob is the killer's. The environment lists its territories only once the game
        // server builds it, so they are found in the scene.
        for (auto* go : engine->AllGameObjects())
            if (auto* territory = go->GetComponent<Battle::Territory>()) territory->spawnCount = 0;
        // Cleared before the music and HUD are built, so index 0 of the log is the start of this
        // battle's sounds and nothing they start while being built is lost.
        SoundRecorder::Clear();
        // What the battle scene's root builds: the music with its shipped pieces, the preloader and
        // the HUD.
        auto* root = GameObject::Create("BattleSoundLogRoot");
        Battle::BattleSoundObjects::Build(root->transform());
        // The services come before the HUD, which is built with its dependencies injected.
        MakeHudSceneServices();
        presenter = BuildInjectedHud(*root, "BattleSoundLogCanvas");
        ASSERT_NE(presenter, nullptr);
    }
    void SetUp() override {
        BattleScriptFixture::SetUp();
        // A fatal failure in the base set-up only returns from that function. Without this check
        // the lines below would use a game server that may not exist.
        if (HasFatalFailure()) return;
        input = Platform::Input::ScriptedInputBackend::Install();
        // Adds an event system only where none is current, so that there are never two of them
        // through this fixture.
        if (!Platform::UI::EventSystem::current()) GameObject::Create("BattleSoundLogEvents")->AddComponent<Platform::UI::EventSystem>();
        // Index 4 is the fifth main character. `played` is the game server's object, while `local`
        // below is the same character's copy on the peer that steers it; the test hits and
        // measures from the first and reads what the player sees from the second.
        played = gameServer->MainCharacters()[4];
        auto* peer = SteeringPeerOf(played);
        ASSERT_NE(peer, nullptr);
        local = CopyOn<Battle::NetworkCharacter>(*peer, played)->CharacterBehaviour();
        ASSERT_NE(local, nullptr);
    }
    // The voice templates are unregistered last, when the base teardown is done with the battle
    // that used them.
    void TearDown() override {
        BattleScriptFixture::TearDown();
        Sound::VoiceTemplates::Unregister();
    }

    // The started cues from `from` on (an index into the log), in order.
    static std::vector<SoundRecord> StartsSince(std::size_t from) {
        std::vector<SoundRecord> starts;
        const auto& records = SoundRecorder::Records();
        for (std::size_t i = from; i < records.size(); ++i)
            if (records[i].kind == SoundRecord::Kind::Start) starts.push_back(records[i]);
        return starts;
    }
    // Takes a predicate instead of a name, so that exact names, prefixes and voice ids go through
    // the same search.
    static bool Has(const std::vector<SoundRecord>& starts, const std::function<bool(const std::string&)>& cue) {
        for (const auto& record : starts)
            if (cue(record.cueName)) return true;
        return false;
    }
    // The name is captured by value, because the returned predicate is kept and called long after
    // the argument is gone.
    static std::function<bool(const std::string&)> Named(std::string name) {
        return [name](const std::string& cue) { return cue == name; };
    }
    static std::function<bool(const std::string&)> Prefixed(std::string prefix) {
        return [prefix](const std::string& cue) { return cue.starts_with(prefix); };
    }
    // The id must have an underscore on both sides: for "TakeDamage", a cue such as
    // "VO_A_TakeDamage_1" matches, while "VO_A_TakeDamage" does not.
    static std::function<bool(const std::string&)> Voice(std::string id) {
        return [id](const std::string& cue) { return cue.starts_with("VO_") && cue.find("_" + id + "_") != std::string::npos; };
    }
    // Runs until a cue `cue` starts after the log's index `from`, at most `frames` frames.
    bool StartsAfter(std::size_t from, const std::function<bool(const std::string&)>& cue, int frames) {
        return RunUntil([&] { return Has(StartsSince(from), cue); }, frames);
    }
    // The music's starts and stops from `from` on, one a line, for a failure's message.
    static std::string BgmSince(std::size_t from) {
        std::string out;
        const auto& records = SoundRecorder::Records();
        for (std::size_t i = from; i < records.size(); ++i)
            if (records[i].cueName.starts_with("BGM") && records[i].kind != SoundRecord::Kind::Update)
                out += "\n" + std::to_string(i) + " f" + std::to_string(records[i].frame) + " " + records[i].ToString();
        return out;
    }
    // The index the next record will get. Taken just before an action, it keeps earlier sounds
    // from satisfying the wait that follows.
    static std::size_t Mark() { return SoundRecorder::Records().size(); }

    // Set in BeforeGameStart, while `input`, `played` and `local` are set in SetUp once the base
    // has the battle running.
    Battle::InGamePresenter* presenter = nullptr;
    std::shared_ptr<Platform::Input::ScriptedInputBackend> input;
    Battle::NetworkCharacter* played = nullptr;
    Battle::CharacterBehaviour* local = nullptr;
};

// The later steps follow one pattern: run some frames and require that the cue stays silent, then
// cause it and wait for it. The quiet part shows that the cue belongs to the action and was not
// sounding anyway.
TEST_F(BattleSoundLogTest, EachSoundOfTheBattleIsLoggedWhenItHappens) {
    const auto field = Named("BGM_Battle_Field");
    const auto chase = Named("BGM_Battle_Chase");
    const auto boss = Named("BGM_Battle_Boss");
    {
        SCOPED_TRACE("the field music at the start");
        ASSERT_TRUE(StartsAfter(0, field, 300));
        EXPECT_FALSE(Has(StartsSince(0), chase));
        EXPECT_FALSE(Has(StartsSince(0), boss));
    }
    auto* view = Battle::InGameInputView::Instance();
    ASSERT_NE(view, nullptr);
    // The input view is shown and enabled before any key goes down, as the walking step depends on
    // it.
    view->Show();
    view->EnableInput(true);
    RunFrames(30);  // standing still

    {
        SCOPED_TRACE("a click on the option button");
        auto* option = presenter->optionView.get();
        ASSERT_NE(option, nullptr);
        // The same mark serves the quiet check and the wait: once the ten frames are known to hold
        // no "SE_UI_" cue, a click found after it can only come from the press.
        const auto at = Mark();
        RunFrames(10);
        EXPECT_FALSE(Has(StartsSince(at), Prefixed("SE_UI_")));
        option->openButton->Press();
        EXPECT_TRUE(StartsAfter(at, Named("SE_UI_Click"), 120));
        // Closed again, so the option view is not left open over the steps that follow.
        option->closeButton->Press();
    }
    {
        SCOPED_TRACE("footsteps while the survivor walks");
        const auto at = Mark();
        RunFrames(10);
        EXPECT_FALSE(Has(StartsSince(at), Prefixed("SE_Footstep_"))) << "standing still";
        const auto pressed = Mark();
        input->KeyDown(Platform::Input::Key::W);
        EXPECT_TRUE(StartsAfter(pressed, Prefixed("SE_Footstep_"), 120));
        // The key is released and some frames pass, so the survivor is not still being walked when
        // the hit comes.
        input->KeyUp(Platform::Input::Key::W);
        RunFrames(10);
    }
    {
        SCOPED_TRACE("the survivor's voice when the killer hits it");
        const auto at = Mark();
        RunFrames(10);
        EXPECT_FALSE(Has(StartsSince(at), Voice("TakeDamage")));
        const auto hit = Mark();
        // The hit is made on the server's character. The voice is awaited in the log, so the wait
        // also covers the time the hit needs to reach the client.
        played->Attacked(killer);
        EXPECT_TRUE(StartsAfter(hit, Voice("TakeDamage"), 60));
    }
    {
        SCOPED_TRACE("the chase music when the killer nears in a mob");
        auto* mob = SpawnBattleMob(Vector3(0, 0, 2));
        ASSERT_NE(mob, nullptr);
        // It waits by the killer, far from the survivor, until the killer takes it over.
        mob->CharacterBehaviour()->StopAI();
        killer->onRequestPossession.OnNext(mob->CharacterBehaviour());
        ASSERT_TRUE(RunUntilSteered(mob, 10.0));
            const auto at = Mark();
        RunFrames(60);
        // The mob is already possessed by now, so sixty silent frames show that possession alone
        // does not bring the chase music; nearness has to be added. The assertion is fatal because
        // the next wait would prove nothing after an early start.
        ASSERT_FALSE(Has(StartsSince(at), chase)) << "the mob is still far";
        auto* seen = CopyOn<Battle::NetworkCharacter>(*SteeringPeerOf(played), mob);
        ASSERT_NE(seen, nullptr);
        // The far position is remembered so that the mob can be put back there before the killer
        // leaves it.
        const auto away = PositionOf(mob);
        const auto neared = Mark();
        // Two units from the survivor along z, set on the server's mob.
        mob->CharacterBehaviour()->Teleport(PositionOf(played) + Vector3(0, 0, 2));
        // On failure the message gives the distance between the copies on the played client, not
        // the server's positions, along with the possession flag there and the music records since
        // the quiet check began.
        EXPECT_TRUE(StartsAfter(neared, chase, 180))
            << "the mob is " << (PositionOf(seen) - local->transform()->position()).magnitude() << " m away, possessed "
            << seen->CharacterBehaviour()->IsPossessed() << BgmSince(at);
        // The mob goes back first and is released second; the killer must then be steered again
        // before the next step can use it.
        mob->CharacterBehaviour()->Teleport(away);
        mob->onReleasePossession.OnNext({});
        ASSERT_TRUE(RunUntilSteered(killer, 10.0));
        // Back on its feet before it may transform.
        ASSERT_TRUE(RunUntil([&] { return killer->CharacterBehaviour()->StateMachine()->CurrentStateType() == Battle::CharacterStateType::Default; }, 600));
    }
    {
        SCOPED_TRACE("the boss music with the killer's transformation");
            const auto at = Mark();
        RunFrames(10);
        EXPECT_FALSE(Has(StartsSince(at), boss));
        // The power is granted ahead of the request, with two frames between them, and the mark is
        // taken after those frames so that only what follows the request counts.
        killer->CharacterBehaviour()->AddImmortalPower(1'000'000);
        RunFrames(2);
        const auto asked = Mark();
        killer->onRequestImmortalTransform.OnNext({});
        // The longest limit in the test, since the transformation has to go through before the
        // music can be expected.
        EXPECT_TRUE(StartsAfter(asked, boss, 1800));
    }
}

}  // namespace
}  // namespace Orvik::Testing
