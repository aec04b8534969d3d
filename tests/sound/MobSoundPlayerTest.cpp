/*
 * Builds a four-footed animal and a bird from templates and checks which sounds their players
 * start and stop. A sound player decides, by priority and by the voice it played last, whether a
 * new voice may cut in, and its sound source component then plays the matching child source. Calls
 * made on the source component directly skip that decision. Each child source bears the name of
 * its cue, so the recorded events can be compared as plain strings. Bodies are loaded before a
 * test plays on them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/AtomPlayer.h"
#include "platform/audio/AtomSource.h"
#include "platform/core/GameObject.h"
#include "src/sound/BirdSoundPlayer.h"
#include "src/sound/BirdSoundSource.h"
#include "src/sound/FourFootedAnimalSoundPlayer.h"
#include "src/sound/FourFootedAnimalSoundSource.h"
#include "tests/sound/VoiceSoundFixture.h"

namespace Orvik::Sound {
namespace {

using Platform::Core::GameObject;
using AnimalVoice = FourFootedAnimalSoundSource::VoiceId;

class MobSoundPlayerTest : public Testing::VoiceSoundFixture {
protected:
    void SetUp() override {
        VoiceSoundFixture::SetUp();
        cues = AddSheet("Mob", {{"Walk0"}, {"Walk1"}, {"Walk2"}, {"Run0"}, {"Run1"}, {"Run2"}, {"Run3"}, {"Land"},
                                {"Release"}, {"Idle", 2}, {"Walk", 2}, {"Tension", 2}, {"Run", 2}, {"Attack", 2},
                                {"Skill", 2}, {"Dead", 2}, {"Flap"}, {"Fall"}, {"Slow", 2}, {"Fast", 2}});
    }

    // Three walk variants and no run variant; the voices are sources named after them.
    FourFootedAnimalSoundPlayer* MakeAnimal() {
        // The template is a member and so outlives this call. The tests work on the instantiated
        // copy, whose references they read back through animalSoundSource.
        animalTemplate = GameObject::CreateTemplate("Wolf");
        auto* root = animalTemplate.get();
        auto* source = root->AddComponent<FourFootedAnimalSoundSource>();
        source->layer = world;
        for (const char* walk : {"Walk0", "Walk1", "Walk2"}) source->walks.emplace_back(AddSourceChild(root, walk, cues.at(walk)));
        source->land = AddSourceChild(root, "Land", cues.at("Land"));
        source->releasePossession = AddSourceChild(root, "Release", cues.at("Release"));
        // This source gets a layer of its own, while the others are expected to take over the
        // layer of the component. A test below checks that the two do not mix.
        source->releasePossession->layer = effects;
        source->voiceIdle = AddSourceChild(root, "Idle", cues.at("Idle"));
        source->voiceWalk = AddSourceChild(root, "Walk", cues.at("Walk"));
        source->voiceTension = AddSourceChild(root, "Tension", cues.at("Tension"));
        source->voiceRun = AddSourceChild(root, "Run", cues.at("Run"));
        source->voiceAttack = AddSourceChild(root, "Attack", cues.at("Attack"));
        source->voiceSkill = AddSourceChild(root, "Skill", cues.at("Skill"));
        source->voiceDead = AddSourceChild(root, "Dead", cues.at("Dead"));
        // These sources exist as children but are not entered in the runs list, which stays empty.
        // The footstep test finds them by name and adds them later.
        for (const char* run : {"Run0", "Run1", "Run2", "Run3"}) AddSourceChild(root, run, cues.at(run));
        root->AddComponent<FourFootedAnimalSoundPlayer>()->animalSoundSource = source;
        auto* animal = Platform::Core::Instantiate(root);
        // Sounds must be loaded before the body is handed out, or the first voice of a test might
        // not be recorded as a start.
        AwaitLoaded(animal);
        return animal->GetComponent<FourFootedAnimalSoundPlayer>();
    }

    // Unlike the animal, the bird's release source gets no layer of its own here, and it is one of
    // the nine sources that the bird registers.
    BirdSoundPlayer* MakeBird() {
        birdTemplate = GameObject::CreateTemplate("Crow");
        auto* root = birdTemplate.get();
        auto* source = root->AddComponent<BirdSoundSource>();
        source->layer = world;
        source->flap = AddSourceChild(root, "Flap", cues.at("Flap"));
        source->land = AddSourceChild(root, "Land", cues.at("Land"));
        source->fall = AddSourceChild(root, "Fall", cues.at("Fall"));
        source->releasePossession = AddSourceChild(root, "Release", cues.at("Release"));
        source->voiceIdle = AddSourceChild(root, "Idle", cues.at("Idle"));
        source->voiceSlow = AddSourceChild(root, "Slow", cues.at("Slow"));
        source->voiceFast = AddSourceChild(root, "Fast", cues.at("Fast"));
        source->voiceSkill = AddSourceChild(root, "Skill", cues.at("Skill"));
        source->voiceDead = AddSourceChild(root, "Dead", cues.at("Dead"));
        root->AddComponent<BirdSoundPlayer>()->birdSoundSource = source;
        auto* bird = Platform::Core::Instantiate(root);
        AwaitLoaded(bird);
        return bird->GetComponent<BirdSoundPlayer>();
    }

    // A recorded start holds the object name and the cue name. Both are the same for the sources
    // made here, so Walk is looked for as "Walk Walk".
    static int StartsOf(const std::string& cue) {
        const auto starts = Starts();
        return static_cast<int>(std::count(starts.begin(), starts.end(), cue + " " + cue));
    }

    std::map<std::string, std::shared_ptr<const SoundMasterData>> cues;
    std::shared_ptr<GameObject> animalTemplate;
    std::shared_ptr<GameObject> birdTemplate;
    const SoundLayer effects{"Effects"};
};

TEST_F(MobSoundPlayerTest, AnimalVoicesCutInByPriority) {
    // cuts tells whether the second voice replaces the first. If it is false, the second call must
    // leave no trace at all in the recorded events.
    struct Case {
        const char* name;
        void (FourFootedAnimalSoundPlayer::*first)();
        void (FourFootedAnimalSoundPlayer::*second)();
        const char* firstCue;
        const char* secondCue;
        bool cuts;
    };
    using P = FourFootedAnimalSoundPlayer;
    const Case cases[] = {
        {"Attack cuts Run", &P::VoiceRun, &P::VoiceAttack, "Run", "Attack", true},
        {"Run leaves Attack", &P::VoiceAttack, &P::VoiceRun, "Attack", "Run", false},
        {"Idle leaves Run", &P::VoiceRun, &P::VoiceIdle, "Run", "Idle", false},
        {"Tension leaves Walk", &P::VoiceWalk, &P::VoiceTension, "Walk", "Tension", false},
        {"Walk does not restart Walk", &P::VoiceWalk, &P::VoiceWalk, "Walk", "Walk", false},
        {"Walk cuts Run", &P::VoiceRun, &P::VoiceWalk, "Run", "Walk", true},
        {"Dead restarts Dead", &P::VoiceDead, &P::VoiceDead, "Dead", "Dead", true},
        {"Attack restarts Attack", &P::VoiceAttack, &P::VoiceAttack, "Attack", "Attack", true},
        {"Skill leaves Dead", &P::VoiceDead, &P::VoiceSkill, "Dead", "Skill", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh animal for each case starts without a current voice, so no earlier case can
        // influence the priority decision.
        auto* animal = MakeAnimal();
        ClearRecords();
        (animal->*c.first)();
        // Gives the first voice time to be under way, since priority counts only against a voice
        // that is still playing.
        RunFrames(2);
        (animal->*c.second)();
        const bool same = std::string(c.firstCue) == c.secondCue;
        // A cut gives three events in a fixed order, with the old voice stopped before the new one
        // starts. Otherwise there is just the first start.
        const std::vector<std::string> expected =
            c.cuts ? std::vector<std::string>{std::string("Start ") + c.firstCue + " " + c.firstCue,
                                              std::string("Stop ") + c.firstCue + " " + c.firstCue,
                                              std::string("Start ") + c.secondCue + " " + c.secondCue}
                   : std::vector<std::string>{std::string("Start ") + c.firstCue + " " + c.firstCue};
        EXPECT_EQ(Events(), expected);
        // When a voice cuts in on itself, as Dead does on Dead, the same cue starts twice. When it
        // does not, as with Walk on Walk, the count stays at one.
        EXPECT_EQ(StartsOf(c.firstCue), same && c.cuts ? 2 : 1);
        // Removes the animal before the next case. Events caused by its end are wiped by the next
        // ClearRecords, which comes after the new animal is made.
        Platform::Core::Object::Destroy(animal->gameObject());
        RunFrames(1);
    }
}

TEST_F(MobSoundPlayerTest, AnEndedVoiceBlocksNothingAndTensionTurnsIdleTense) {
    auto* animal = MakeAnimal();
    auto* source = animal->animalSoundSource.get();
    animal->VoiceAttack();
    // The limit of 300 frames is five seconds at 60 frames a second. The priority rule has to ask
    // whether the voice still plays, because the current id alone does not tell.
    ASSERT_TRUE(RunUntil([&] { return !source->IsVoicePlaying(AnimalVoice::Attack); }, 300));
    EXPECT_EQ(animal->CurrentVoiceId(), AnimalVoice::Attack) << "an ended voice stays current";

    struct Case {
        float tension;
        const char* cue;
    };
    // The limit lies just above 0.1: at exactly 0.1 the idle call still plays Idle, at 0.11 it
    // plays Tension. The first case also shows that the ended Attack, although current, does not
    // hold back the weaker Idle.
    for (const Case& c : {Case{0.0f, "Idle"}, Case{0.1f, "Idle"}, Case{0.11f, "Tension"}}) {
        SCOPED_TRACE(c.tension);
        ClearRecords();
        animal->SetTension(c.tension);
        animal->VoiceIdle();
        EXPECT_EQ(StartsOf(c.cue), 1);
        // The voice must end before the next case, or the following idle call would meet one that
        // is still playing. Asking for the current id covers both outcomes, Idle and Tension.
        ASSERT_TRUE(RunUntil([&] { return !source->IsVoicePlaying(animal->CurrentVoiceId()); }, 300));
    }
}

TEST_F(MobSoundPlayerTest, VoicesPlayedOnTheSourceAreOutsideThePriorityRule) {
    auto* animal = MakeAnimal();
    // Played on the source component, the Walk voice never becomes the player's current voice, so
    // the player still reports None and lets Idle start beside it.
    animal->animalSoundSource->Voice(AnimalVoice::Walk);
    EXPECT_EQ(animal->CurrentVoiceId(), AnimalVoice::None);
    animal->VoiceIdle();
    EXPECT_EQ(StartsOf("Walk"), 1);
    EXPECT_EQ(StartsOf("Idle"), 1) << "the controller's Walk does not block the idle voice";
    // None has no source behind it, so asking for it throws instead of being ignored.
    EXPECT_THROW(animal->animalSoundSource->Voice(AnimalVoice::None), std::out_of_range);
}

TEST_F(MobSoundPlayerTest, FootstepVariantsCycleOverFourStepsAndAnEmptyListIsSkipped) {
    auto* animal = MakeAnimal();
    // The step count runs from 0 to 3 and is then reduced to the number of variants. With three
    // variants, steps 0, 1, 2, 3 give Walk0, Walk1, Walk2, Walk0, and the next round begins with
    // Walk0 again, so it is heard twice in a row.
    for (int step = 0; step < 8; ++step) animal->Walk();
    std::vector<std::string> walks;
    // Cuts each entry at its first space, which leaves the name of the source object.
    for (const auto& start : Starts()) walks.push_back(start.substr(0, start.find(' ')));
    EXPECT_EQ(walks, (std::vector<std::string>{"Walk0", "Walk1", "Walk2", "Walk0", "Walk0", "Walk1", "Walk2", "Walk0"}));

    // No run variant: the steps play nothing but still count.
    ClearRecords();
    // Three silent steps bring the count to 3. Once four variants are present, the next step
    // therefore plays Run3 and the one after it wraps round to Run0.
    for (int step = 0; step < 3; ++step) animal->Run();
    EXPECT_TRUE(Starts().empty());
    auto* source = animal->animalSoundSource.get();
    for (const char* run : {"Run0", "Run1", "Run2", "Run3"})
        source->runs.emplace_back(animal->transform()->Find(run)->gameObject()->GetComponent<SoundSource>());
    animal->Run();
    animal->Run();
    EXPECT_EQ(Starts(), (std::vector<std::string>{"Run3 Run3", "Run0 Run0"}));
}

TEST_F(MobSoundPlayerTest, GroundMaterialSetsTheCreatureLabelButNotOnThePossessionSound) {
    auto* animal = MakeAnimal();
    auto* source = animal->animalSoundSource.get();
    // The count is 3 + 1 + 7. The release source is not registered, which is why it keeps its own
    // layer and receives no ground label.
    EXPECT_EQ(source->Sources().size(), 11u) << "walks, land and the seven voices";
    EXPECT_EQ(source->releasePossession->layer, effects);
    EXPECT_EQ(source->voiceDead->layer, world);
    struct Case {
        CharacterSoundMaterialType ground;
        const char* label;
    };
    // The creature label knows shallow water and treats the other two grounds as Plain. Wood comes
    // last to show that the label goes back after Shallow.
    for (const Case& c : {Case{CharacterSoundMaterialType::Sand, "Plain"}, Case{CharacterSoundMaterialType::Shallow, "Shallow"},
                         Case{CharacterSoundMaterialType::Wood, "Plain"}}) {
        SCOPED_TRACE(c.label);
        // The call goes through the base class, so the check covers the interface shared by
        // different kinds of mob.
        static_cast<AbstractMobSoundPlayer*>(animal)->SetMaterial(c.ground);
        for (const auto& registered : source->Sources())
            EXPECT_EQ(registered->AtomSource()->Player()->SelectorLabels().at("Footsteps_Creature"), c.label);
        EXPECT_EQ(source->releasePossession->AtomSource()->Player()->SelectorLabels().count("Footsteps_Creature"), 0u);
    }
    ClearRecords();
    static_cast<AbstractMobSoundPlayer*>(animal)->ReleasePossession();
    EXPECT_EQ(Starts(), (std::vector<std::string>{"Release Release"}));
}

TEST_F(MobSoundPlayerTest, BirdFallBeatsItsWingsAndIgnoresTension) {
    auto* bird = MakeBird();
    auto* source = bird->birdSoundSource.get();
    EXPECT_EQ(source->Sources().size(), 9u);
    // The player's Fall is heard as the Flap cue. The Fall cue comes from the direct call on the
    // source component below.
    bird->Fall();
    bird->Land();
    source->Fall(3);
    EXPECT_EQ(Starts(), (std::vector<std::string>{"Flap Flap", "Land Land", "Fall Fall"}));

    ClearRecords();
    // A tension of 0.9 would turn the animal's idle voice into Tension. The bird takes the value
    // but still plays Idle.
    bird->SetTension(0.9f);
    bird->VoiceIdle();
    bird->VoiceSkill();
    // No frames run between these calls, so the priority rule has to work on voices started in the
    // same frame. Slow is refused and leaves no event.
    bird->VoiceSlow();
    EXPECT_EQ(Events(), (std::vector<std::string>{"Start Idle Idle", "Stop Idle Idle", "Start Skill Skill"}))
        << "Skill cuts Idle, Slow leaves Skill";
}

}  // namespace
}  // namespace Orvik::Sound
