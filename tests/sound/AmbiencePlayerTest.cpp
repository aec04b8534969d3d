/*
 * Checks that ambient sound follows the camera through volumes placed in the world. The fixture
 * builds one sound source, one player and one camera; a test moves the camera, lets frames run,
 * and reads what the player did from the recorded starts and stops and from the label on the
 * playing sound. Those two records grow over a whole test, so each expectation lists everything
 * since its beginning.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AtomListener.h"
#include "platform/audio/AtomSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Volume.h"
#include "platform/render/VolumeProfile.h"
#include "platform/ui/Camera.h"
#include "src/sound/Ambience.h"
#include "src/sound/AmbiencePlayer.h"
#include "src/sound/Listener.h"
#include "src/sound/SoundSource.h"
#include "tests/sound/MusicFixture.h"

namespace Orvik::Sound {
namespace {

using Platform::Math::Vector3;
using Strings = std::vector<std::string>;

// A forest box about the origin, a seashore box about x = 100, nothing between them.
class AmbiencePlayerTest : public Testing::MusicFixture {
protected:
    // The sheet is added first because its address goes into the sound data, and the source is
    // complete before the player receives it. The camera begins between the boxes, so that no
    // sound starts before a test asks for it.
    void SetUp() override {
        MusicFixture::SetUp();
        const auto address = AddSheet("Ambience", {Cue{1, "Ambience", "Sfx"}});
        auto* sourceObject = Platform::Core::GameObject::Create("AmbienceSource");
        source = sourceObject->AddComponent<SoundSource>();
        source->layer = SoundLayer("World");
        source->soundMasterData = std::make_shared<SoundMasterData>("Ambience", address, 1, "Ambience");
        player = Platform::Core::GameObject::Create("AmbiencePlayer")->AddComponent<AmbiencePlayer>();
        player->ambienceSoundSource = source;
        camera = Platform::Core::GameObject::Create("Camera")->AddComponent<Platform::UI::Camera>();
        camera->transform()->SetPosition(Between);
        Place({0, 0, 0}, AmbienceType::Forest);
        Place({100, 0, 0}, AmbienceType::Seashore);
    }

    // Each volume gets a profile of its own, so changing one place leaves the others alone. The
    // returned reference points into that profile, which the volume keeps alive, and lets a test
    // set volume and pitch afterwards.
    static Ambience& Place(Vector3 at, AmbienceType type) {
        auto* volume = Platform::Core::GameObject::Create(ToString(type))->AddComponent<Platform::Render::Volume>();
        volume->transform()->SetPosition(at);
        volume->size = {10, 10, 10};
        volume->sharedProfile = std::make_shared<Platform::Render::VolumeProfile>();
        auto& ambience = volume->sharedProfile->Add<Ambience>();
        ambience.ambienceType = AmbienceTypeParameter(type, true);
        return ambience;
    }

    // The player reacts to rendered frames and not to the move itself, so frames have to run
    // before anything is checked.
    void MoveTo(Vector3 at, int frames = 20) {
        camera->transform()->SetPosition(at);
        RunFrames(frames);
    }

    // The "Ambience" label of the sound playing now, or "" when nothing plays.
    std::string PlayingLabel() const {
        auto* atom = source->AtomSource();
        if (!atom || !atom->Player()) return "";
        const auto playing = atom->Player()->Playing();
        if (playing.empty()) return "";
        // The last entry of the playing list is read. A sound without the label gives "?", which
        // keeps it apart from silence in a failed comparison.
        const auto& labels = playing.back().labels;
        auto it = labels.find("Ambience");
        return it == labels.end() ? "?" : it->second;
    }

    static constexpr Vector3 Between{50, 0, 0};
    SoundSource* source = nullptr;
    AmbiencePlayer* player = nullptr;
    Platform::UI::Camera* camera = nullptr;
};

TEST_F(AmbiencePlayerTest, ThePlaceOfTheCameraStartsChangesAndStopsTheSoundOnce) {
    RunFrames(20);
    EXPECT_TRUE(Starts().empty()) << "no ambience at the camera";
    EXPECT_FALSE(player->Playing());

    MoveTo({0, 0, 0});
    EXPECT_TRUE(player->Playing());
    EXPECT_EQ(PlayingLabel(), "Forest");
    // Going straight from one box to the other changes the label on the sound already playing. A
    // stop and a new start would show up in the two lists below.
    MoveTo({100, 0, 0});
    EXPECT_EQ(PlayingLabel(), "Seashore") << "the playing sound takes the new place's variant";
    EXPECT_EQ(Starts(), Strings{"Ambience"}) << "no restart between two places";
    EXPECT_TRUE(Stops().empty());

    MoveTo(Between);
    EXPECT_FALSE(player->Playing());
    EXPECT_EQ(Stops(), Strings{"Ambience"});
    // Coming back after silence is a real second start: two starts now stand against one stop.
    MoveTo({0, 0, 0});
    EXPECT_EQ(Starts(), (Strings{"Ambience", "Ambience"}));
    EXPECT_EQ(Stops(), Strings{"Ambience"});
}

TEST_F(AmbiencePlayerTest, OnlyTheGameBaseCameraCounts) {
    MoveTo({0, 0, 0});
    ASSERT_EQ(PlayingLabel(), "Forest");
    struct Case {
        Platform::UI::CameraType type;
        Platform::UI::CameraRenderType renderType;
    };
    // Each row departs from a game base camera in one respect only. The extra camera stands in the
    // seashore box, so if it counted, the label would turn from Forest to Seashore.
    for (const Case& c : {Case{Platform::UI::CameraType::Game, Platform::UI::CameraRenderType::Overlay},
                          Case{Platform::UI::CameraType::SceneView, Platform::UI::CameraRenderType::Base},
                          Case{Platform::UI::CameraType::Preview, Platform::UI::CameraRenderType::Base}}) {
        auto* other = Platform::Core::GameObject::Create("Other")->AddComponent<Platform::UI::Camera>();
        other->cameraType = c.type;
        other->renderType = c.renderType;
        other->transform()->SetPosition({100, 0, 0});
        RunFrames(5);
        EXPECT_EQ(PlayingLabel(), "Forest");
        Platform::Core::Object::Destroy(other->gameObject());
    }
    // Frames run once more after the last extra camera is destroyed, to show that its removal does
    // not restart or stop the sound either.
    RunFrames(2);
    EXPECT_EQ(Starts(), Strings{"Ambience"});
    EXPECT_TRUE(Stops().empty());
}

TEST_F(AmbiencePlayerTest, BlendedVolumeAndPitchReachTheSource) {
    // The values are set through the reference while the camera is still elsewhere, so they are in
    // place when it arrives.
    auto& mountain = Place({-100, 0, 0}, AmbienceType::Mountain);
    mountain.volume = Platform::Render::FloatParameter(0.5f, true);
    mountain.pitch = Platform::Render::FloatParameter(100.0f, true);
    MoveTo({-100, 0, 0});
    ASSERT_EQ(PlayingLabel(), "Mountain");
    EXPECT_FLOAT_EQ(source->GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(source->AtomSource()->Pitch(), 100.0f);
    // Every rendered frame sets them again.
    source->SetVolume(1);
    // One frame is enough to bring back 0.5 over the 1 set by hand, so a volume set directly on
    // this source does not last while the player is active.
    RunFrames(1);
    EXPECT_FLOAT_EQ(source->GetVolume(), 0.5f);
}

TEST_F(AmbiencePlayerTest, DisablingStopsAndEnablingAgainStartsFromTheBeginning) {
    MoveTo({0, 0, 0});
    ASSERT_EQ(Starts(), Strings{"Ambience"});
    // Disabling stops the sound but leaves the player's own state at playing. That state is what
    // makes it start again when enabled.
    player->SetEnabled(false);
    RunFrames(5);
    EXPECT_EQ(Stops(), Strings{"Ambience"});
    EXPECT_TRUE(player->Playing()) << "kept, so enabling resumes";
    MoveTo(Between, 5);
    EXPECT_EQ(Stops(), Strings{"Ambience"}) << "a disabled player hears no rendering";
    // Set directly and not through MoveTo, which would run frames while the player is still
    // disabled. The camera is thus back in the forest by the first frame the enabled player sees.
    camera->transform()->SetPosition({0, 0, 0});
    player->SetEnabled(true);
    RunFrames(10);
    // The sound was stopped, so resuming counts as a second start and not as a change of label.
    EXPECT_EQ(Starts(), (Strings{"Ambience", "Ambience"}));
    EXPECT_EQ(PlayingLabel(), "Forest");

    // Destroying the player while it plays must also stop the sound, which belongs to a separate
    // object and would otherwise go on. This is the second stop.
    Platform::Core::Object::Destroy(player->gameObject());
    RunFrames(1);
    EXPECT_EQ(Stops(), (Strings{"Ambience", "Ambience"}));
}

}  // namespace
}  // namespace Orvik::Sound
