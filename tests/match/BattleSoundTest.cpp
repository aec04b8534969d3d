#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/SoundRecorder.h"
#include "platform/math/Vector3.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/world/BattleSoundObjects.h"
#include "platform/core/GameObject.h"
#include "src/sound/InGameBGMPlayer.h"
#include "src/sound/VoiceTemplates.h"
#include "tests/match/PossessionFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::NetworkCharacter;
using Platform::Audio::SoundRecord;
using Platform::Audio::SoundRecorder;

// A started battle with the shipped voice sets and the battle scene's sound objects: what the
// sound log holds as the battle goes on.
class BattleSoundTest : public PossessionFixture {
protected:
    void BeforeBoot() override {
        PossessionFixture::BeforeBoot();
        Sound::VoiceTemplates::Register();
        for (const auto& entry : Sound::VoiceTemplates::Entries()) AddCatalogAsset(entry.address, "GameObject");
    }
    void SetUp() override {
        PossessionFixture::SetUp();
        // This fixture starts the game without the battle scene: its sound objects join as the
        // scene would make them, and the battle's characters drive them.
        Battle::BattleSoundObjects::Build(Platform::Core::GameObject::Create("InGameNetworkScene")->transform());
    }
    void TearDown() override {
        PossessionFixture::TearDown();
        Sound::VoiceTemplates::Unregister();
    }

    static bool Started(const std::string& prefix) {
        for (const auto& record : SoundRecorder::Records())
            if (record.kind == SoundRecord::Kind::Start && record.cueName.starts_with(prefix)) return true;
        return false;
    }
    static bool StartedContaining(const std::string& part) {
        for (const auto& record : SoundRecorder::Records())
            if (record.kind == SoundRecord::Kind::Start && record.cueName.find(part) != std::string::npos) return true;
        return false;
    }
    bool RunUntilStarted(const std::string& prefix, int frames = 1200) {
        return RunUntil([&] { return Started(prefix); }, frames);
    }
    NetworkCharacter* BecomeImmortal() {
        killer->CharacterBehaviour()->AddImmortalPower(1'000'000);
        killer->onRequestImmortalTransform.OnNext({});
        RunUntil([&] { auto* s = Steered(); return s && s != killer && s->CharacterBehaviour()->IsImmortalKiller(); }, 1800);
        auto* immortal = Steered();
        return immortal && immortal->CharacterBehaviour()->IsImmortalKiller() ? immortal : nullptr;
    }
    NetworkCharacter* Steered() const {
        auto* object = killerPlayer->AttachedObject.Get();
        return object ? object->GetComponent<NetworkCharacter>() : nullptr;
    }
};

// Field music from the start; the chase music once the killer is upon the survivors in a mob, with
// the killer's line as it takes the mob over.
TEST_F(BattleSoundTest, FieldMusicThenTheChaseAndTheKillersLineWhenItTakesAMobOver) {
    ASSERT_TRUE(RunUntilStarted("BGM_Battle_Field")) << "no field music";
    EXPECT_FALSE(Started("BGM_Battle_Chase"));
    EXPECT_FALSE(Started("BGM_Battle_Boss"));

    auto* mob = SpawnMob({2, 0, 0});
    ASSERT_NE(mob, nullptr);
    SoundRecorder::Clear();
    Possess(killer, mob);
    EXPECT_TRUE(RunUntilStarted("BGM_Battle_Chase")) << "no chase music for the killer in its mob";
    EXPECT_TRUE(RunUntil([&] { return StartedContaining("_Possession_"); }, 1200)) << "no line as the killer took the mob over";
    EXPECT_FALSE(Started("BGM_Battle_Boss"));
}

// The boss music and the transformation's line when the immortal killer comes.
TEST_F(BattleSoundTest, TheBossMusicAndItsLineComeWithTheImmortalKiller) {
    ASSERT_TRUE(RunUntilStarted("BGM_Battle_Field")) << "no field music";
    SoundRecorder::Clear();
    ASSERT_NE(BecomeImmortal(), nullptr);
    EXPECT_TRUE(RunUntilStarted("BGM_Battle_Boss")) << "no boss music on the transformation";
    EXPECT_TRUE(RunUntil([&] { return StartedContaining("_TransformImmortalKiller_"); }, 1200)) << "no transformation line";
}

}  // namespace
}  // namespace Orvik::Testing
