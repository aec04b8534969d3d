/*
 * Checks that a melee weapon speaks its voice line through its holder whenever a motion really
 * starts, whether pressed here or replayed from another peer. The fixture gives a speaker a sword
 * with a chain of one motion. Each test sets the weapon's line, triggers, runs a few frames and
 * asks the speaker which line is sounding.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "src/battle/skill/InGameItemFactory.h"
#include "src/battle/skill/MeleeWeapon.h"
#include "src/masterdata/WeaponMasterData.h"
#include "tests/battle/voice/VoiceTestStage.h"

namespace Orvik::Testing {
namespace {

// A survivor speaker holding a sword whose voice is one of the speaker's lines heard by all.
class MeleeVoiceTest : public VoiceStageFixture {
protected:
    void SetUp() override {
        VoiceStageFixture::SetUp();
        speaker = MakeSpeaker(Role::Survivor, {0, 0, 0});
        // The speaker is made its own listener, so its lines are judged from where it stands.
        speaker.voice->SetListenerCharacter(speaker.character);
        sword = Platform::Core::GameObject::Create("Sword")->AddComponent<Battle::MeleeWeapon>();
        // The sword needs an item before it can attack, and without a motion there would be no
        // voice to test.
        sword->Attach(Battle::InGameItemFactory::CreateNewWeapon(std::make_shared<MasterData::WeaponMasterData>(), 1, 1));
        Battle::AttackMotion motion;
        motion.interval = 0.2f;
        motion.chainPeriod = 0.2f;
        motion.motionPeriod = 0.1f;
        // A chain of one motion leaves 0 as the sole valid index, which the replay with index 4
        // below depends on.
        sword->motions = {motion};
        sword->voiceId = VoiceId::Idle;
        sword->SetOwner(speaker.character);
    }

    VoiceTestCharacter speaker;
    Battle::MeleeWeapon* sword = nullptr;
};

TEST_F(MeleeVoiceTest, EachMotionVoicesTheWeaponsLinePlayedOrReplayed) {
    sword->Trigger(Vector3::forward());
    RunFrames(3);
    EXPECT_EQ(speaker.Sounding(), VoiceId::Idle);

    // Lines of one priority replace each other: a new line shows a new voice.
    RunFrames(30);
    sword->voiceId = VoiceId::Call;
    sword->ReplicateTrigger({0, 0, 0}, Vector3::forward(), true, 0);
    RunFrames(3);
    EXPECT_EQ(speaker.Sounding(), VoiceId::Call) << "a replayed motion speaks on this peer too";
    sword->voiceId = VoiceId::Unlocked;
    sword->ReplicateTrigger({0, 0, 0}, Vector3::forward(), false, 0);
    // Neither replay starts a motion: the first has its flag off, the second names an index
    // outside the chain. The new line must therefore stay unspoken.
    sword->ReplicateTrigger({0, 0, 0}, Vector3::forward(), true, 4);
    RunFrames(3);
    EXPECT_EQ(speaker.Sounding(), VoiceId::Call) << "no motion, no voice";
}

TEST_F(MeleeVoiceTest, AWeaponWithoutAVoiceLeavesTheHolderSilent) {
    sword->voiceId = VoiceId::None;
    sword->Trigger(Vector3::forward());
    // The same press and wait as in the test above, so the silence comes from the missing line and
    // not from a missing motion.
    RunFrames(3);
    EXPECT_EQ(speaker.Sounding(), VoiceId::None);
}

}  // namespace
}  // namespace Orvik::Testing
