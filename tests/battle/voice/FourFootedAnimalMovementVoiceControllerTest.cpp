/*
 * Tests the cries a four-footed animal gives when it changes its pace. Each test builds a rig,
 * drives a runner animation controller with Drive, runs frames and compares the starts noted by
 * the sound recorder with the cries it expects. A cry is held back until the change of pace has
 * stood for a short time, so the tests choose their frame counts around 0.2 s at 60 frames a
 * second. The voice follows whichever runner the possessable front has active, and gives no cry
 * for a controller of another kind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "src/battle/body/FourFootedAnimalMovementVoiceController.h"
#include "src/battle/body/PossessionableCharacterAnimationController.h"
#include "src/battle/body/RunnerAnimationController.h"
#include "src/sound/FourFootedAnimalSoundSource.h"
#include "tests/battle/animation/AnimationTestRig.h"
#include "tests/battle/mob/MobTestStage.h"
#include "tests/battle/voice/VoiceTestStage.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterMovement;
using Battle::RunnerAnimationController;

// A four-footed mob's front with a normal and a possession runner controller, its animal sound
// source with the Walk and Run cries ("CryWalk Walk", "CryRun Run") and the movement voice.
struct CryRig {
    Platform::Core::GameObject* root = nullptr;
    // The rig owns the two models; the runner pointers below refer to components on them.
    std::unique_ptr<AnimationRig> normalModel, possessionModel;
    RunnerAnimationController* normal = nullptr;
    RunnerAnimationController* possession = nullptr;
    Battle::PossessionableCharacterAnimationController* front = nullptr;
    Battle::FourFootedAnimalMovementVoiceController* cries = nullptr;
};

// Paces as the tests name them; Drive turns each into a call on a runner.
enum class CryMove { Stand, Walk, Run };

class FourFootedCryTest : public VoiceStageFixture {
protected:
    void SetUp() override {
        // The base has to run first, because AddVoiceSheet rewrites the catalog that the base sets
        // up.
        VoiceStageFixture::SetUp();
        // The cues last 0.1 s, less than the 20 frames most steps run, so a cry is over before the
        // next step begins.
        AddVoiceSheet("Cries", {{"Walk", 0.1}, {"Run", 0.1}});
    }

    // Without `possessable` the voice is given the normal runner itself.
    CryRig MakeCryRig(bool possessable = true) {
        using Platform::Core::GameObject;
        CryRig rig;
        // Takes the model by reference and fills it, so the rig keeps the model alive while the
        // returned pointer to its component is in use.
        auto runner = [](std::unique_ptr<AnimationRig>& model) {
            model = std::make_unique<AnimationRig>(MobTestRigController());
            auto* controller = model->root->AddComponent<RunnerAnimationController>();
            model->Wire(*controller);
            MobTestAuthor(*controller);
            return controller;
        };
        rig.normal = runner(rig.normalModel);
        rig.possession = runner(rig.possessionModel);
        rig.normalModel->root->SetActive(true);
        rig.possessionModel->root->SetActive(true);

        rig.root = GameObject::Create("Wolf");
        // Inactive until the references are filled in, so the front, the source and the voice come
        // to life complete.
        rig.root->SetActive(false);
        rig.front = rig.root->AddComponent<Battle::PossessionableCharacterAnimationController>();
        rig.front->normal = rig.normal;
        rig.front->possession = rig.possession;
        auto* source = rig.root->AddComponent<Sound::FourFootedAnimalSoundSource>();
        source->layer = voiceWorld;
        // Cue ids count from 1 in the order given to AddVoiceSheet, so Walk is 1 and Run is 2. The
        // object's name becomes the first word of the recorded start.
        auto cry = [&](const char* name, int cueId, const char* cue) {
            auto* s = GameObject::Create(name, rig.root->transform())->AddComponent<Sound::SoundSource>();
            s->soundMasterData = VoiceCueRecord("Cries", cueId, cue);
            return s;
        };
        source->voiceWalk = cry("CryWalk", 1, "Walk");
        source->voiceRun = cry("CryRun", 2, "Run");
        rig.cries = rig.root->AddComponent<Battle::FourFootedAnimalMovementVoiceController>();
        rig.cries->fourFootedAnimalSoundSource = source;
        // The cast gives both branches one type, the interface the voice is assigned through.
        rig.cries->characterAnimationController =
            possessable ? static_cast<Battle::ICharacterAnimationController*>(rig.front) : rig.normal;
        rig.root->SetActive(true);
        auto sources = rig.root->GetComponentsInChildren<Sound::SoundSource>(true);
        // Loading takes several frames. A cry asked for before its source is ready could be
        // missed, so the rig is returned only once both sources are.
        EXPECT_TRUE(RunUntil([&] {
            for (auto* s : sources)
                if (!s->Loaded() || !s->AtomSourceInitialized()) return false;
            return true;
        })) << "the cries did not load";
        RunFrames(1);  // the first frame idles
        // Clears what loading and idling recorded, so that a test sees its own cries alone.
        Platform::Audio::SoundRecorder::Clear();
        return rig;
    }

    // Walk and Run both pass CharacterMovement::Walk and differ in the movement vector, 1 against
    // 3 along z, so the pace is told from the speed.
    static void Drive(RunnerAnimationController& runner, CryMove move) {
        switch (move) {
        case CryMove::Stand: runner.Idle(CharacterMovement::Walk); return;
        case CryMove::Walk: runner.Move(CharacterMovement::Walk, {0, 0, 1}, false); return;
        case CryMove::Run: runner.Move(CharacterMovement::Walk, {0, 0, 3}, false); return;
        }
    }

    // The models are not children of the animal, so destroying the root would leave them in the
    // scene.
    static void DropCryRig(CryRig& rig) {
        Platform::Core::Object::Destroy(rig.root);
        Platform::Core::Object::Destroy(rig.normalModel->root);
        Platform::Core::Object::Destroy(rig.possessionModel->root);
    }
};

TEST_F(FourFootedCryTest, SettingOffCriesWalkBreakingIntoARunCriesRunAndOnlyTheLastOfAQuickSeriesCounts) {
    struct Step {
        CryMove move;
        int frames;  // run after the move
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> cries;
    };
    const std::string walk = "CryWalk Walk", run = "CryRun Run";
    // Twenty frames are 0.33 s, longer than the wait, and three are 0.05 s, well within it. In
    // "walk, stand, run within the wait" the last change is from standing to running, so one run
    // cry remains. In "a run cut short by a walk" the last change is a slowing down, which has no
    // cry, and it also displaces the run cry that was still waiting.
    const Case cases[] = {
        {"standing still", {{CryMove::Stand, 20}}, {}},
        {"setting off", {{CryMove::Walk, 20}}, {walk}},
        {"walking on", {{CryMove::Walk, 20}, {CryMove::Walk, 20}}, {walk}},
        {"walk then run", {{CryMove::Walk, 20}, {CryMove::Run, 20}}, {walk, run}},
        {"running from standing", {{CryMove::Run, 20}}, {run}},
        {"slowing from a run to a walk", {{CryMove::Run, 20}, {CryMove::Walk, 20}}, {run}},
        {"stopping and setting off again", {{CryMove::Walk, 20}, {CryMove::Stand, 20}, {CryMove::Walk, 20}}, {walk, walk}},
        {"walk, stand, run within the wait", {{CryMove::Walk, 3}, {CryMove::Stand, 3}, {CryMove::Run, 20}}, {run}},
        {"a run cut short by a walk", {{CryMove::Run, 3}, {CryMove::Walk, 20}}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A new rig per case starts from standing, with an empty recorder.
        CryRig rig = MakeCryRig();
        for (const Step& s : k.steps) {
            Drive(*rig.normal, s.move);
            RunFrames(s.frames);
        }
        EXPECT_EQ(VoiceStarts(), k.cries);
        DropCryRig(rig);
        // Lets the destruction take effect before the next rig is built.
        RunFrames(1);
    }
}

TEST_F(FourFootedCryTest, ACryWaitsUntilTheChangeHasStoodForTheThrottleTime) {
    CryRig rig = MakeCryRig();
    Drive(*rig.normal, CryMove::Walk);
    // The two checks enclose the wait: still silent after 9 frames, heard after 12.
    RunFrames(9);  // 0.15 s
    EXPECT_TRUE(VoiceStarts().empty());
    RunFrames(3);  // 0.2 s
    EXPECT_EQ(VoiceStarts(), std::vector<std::string>{"CryWalk Walk"});
}

TEST_F(FourFootedCryTest, TheCryFollowsTheActiveControllerAndAnyOtherControllerHasNone) {
    CryRig rig = MakeCryRig();
    // Makes the possession runner the active one; the normal runner goes on working but no longer
    // counts.
    rig.front->SwitchAnimationController(true);
    Drive(*rig.normal, CryMove::Walk);
    RunFrames(20);
    EXPECT_TRUE(VoiceStarts().empty()) << "the normal look is no longer followed";
    Drive(*rig.possession, CryMove::Run);
    RunFrames(20);
    EXPECT_EQ(VoiceStarts(), std::vector<std::string>{"CryRun Run"});

    Platform::Audio::SoundRecorder::Clear();
    // Destroys the voice component alone. The sources and the runners stay, so a subscription left
    // behind would still be able to cry.
    Platform::Core::Object::Destroy(rig.cries);
    RunFrames(1);
    // Standing first turns the walk into a setting off. Straight from the run it would be a
    // slowing down, which is silent in any case and would prove nothing.
    Drive(*rig.possession, CryMove::Stand);
    Drive(*rig.possession, CryMove::Walk);
    RunFrames(20);
    EXPECT_TRUE(VoiceStarts().empty()) << "a destroyed voice is quiet";

    // The same rig and the same walk cry in the first test; here only the controller handed to the
    // voice differs.
    CryRig plain = MakeCryRig(false);
    Drive(*plain.normal, CryMove::Walk);
    RunFrames(20);
    EXPECT_TRUE(VoiceStarts().empty()) << "a controller without a possessable front";
}

}  // namespace
}  // namespace Orvik::Testing
