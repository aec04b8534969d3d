/*
 * Checks the player that keeps one child source per interface sound, and the two small components
 * that play through it. A record's first play makes or reuses its source and loads the sheet, so
 * the sound starts some frames later; further plays start within the call. The tests follow this
 * through the recorded starts and stops, the names of the child objects and the registry's load
 * and reference counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AtomListener.h"
#include "platform/audio/AtomSource.h"
#include "platform/audio/CueSheetRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/sound/Listener.h"
#include "src/sound/OneTimeUISoundSource.h"
#include "src/sound/SoundSource.h"
#include "src/sound/UISoundPlayer.h"
#include "src/sound/UISoundSource.h"
#include "tests/sound/MusicFixture.h"

namespace Orvik::Sound::UI {
namespace {

using Platform::Audio::CueSheetRegistry;
using Strings = std::vector<std::string>;

// A UI sound player on the "UI" layer and one sheet of short interface sounds.
class UISoundPlayerTest : public Testing::MusicFixture {
protected:
    // The sheet is added first because both records are built from the value AddSheet returns.
    // Click and Switch share that sheet, which lets the tests tell references per source from
    // loads per sheet.
    void SetUp() override {
        MusicFixture::SetUp();
        sheet = AddSheet("UISounds", {Cue{1, "Click", "Sfx", 0.2, false}, Cue{2, "Switch", "Sfx", 0.2, false}});
        click = std::make_shared<SoundMasterData>("click", sheet, 1, "Click");
        toggle = std::make_shared<SoundMasterData>("switch", sheet, 2, "Switch");
    }

    // The batch stays open while the layer and the preload list are filled in and closes on
    // return, so the component has its settings by then.
    UISoundPlayer* MakePlayer(std::vector<std::shared_ptr<const SoundMasterData>> preload = {}) {
        Platform::Core::CreationBatch batch;
        auto* made = Platform::Core::GameObject::Create("UISoundPlayer")->AddComponent<UISoundPlayer>();
        made->layer = SoundLayer("UI");
        made->preloadMasters = std::move(preload);
        return made;
    }

    // Sources are children of the player, named after the id of the record and not after its cue:
    // the record "switch" plays the cue "Switch".
    static Platform::Core::Transform* SourceObject(UISoundPlayer* player, const std::string& id) {
        return player->transform()->Find("UISoundSource_" + id);
    }

    std::string sheet;
    std::shared_ptr<const SoundMasterData> click, toggle;
};

TEST_F(UISoundPlayerTest, TheFirstClickLoadsThenPlaysAndTheNextPlaysAtOnce) {
    auto* player = MakePlayer();
    RunFrames(1);
    player->Play(click).Forget();
    auto* object = SourceObject(player, "click");
    ASSERT_NE(object, nullptr);
    auto* source = object->gameObject()->GetComponent<SoundSource>();
    EXPECT_EQ(*source->layer, SoundLayer("UI"));
    EXPECT_TRUE(Starts().empty()) << "the first play waits for its sheet";
    ASSERT_TRUE(RunUntil([] { return !Starts().empty(); }));
    EXPECT_EQ(CueSheetRegistry::LoadCount("UISounds"), 1);
    EXPECT_EQ(Platform::Audio::SoundRecorder::Records().back().listener, "Listener - UI");

    player->Play(click).Forget();
    // No frame has run since the call, so the second start can only have happened inside Play.
    EXPECT_EQ(Starts(), (Strings{"Click", "Click"})) << "a loaded record plays within the call";
    // Thirty more frames would reveal a late duplicate start, and the load count shows that the
    // second play did not load the sheet again.
    RunFrames(30);
    EXPECT_EQ(Starts(), (Strings{"Click", "Click"}));
    EXPECT_EQ(CueSheetRegistry::LoadCount("UISounds"), 1);
    EXPECT_EQ(player->SoundSourceCache().size(), 1u);
}

TEST_F(UISoundPlayerTest, PreloadedRecordsHaveSourcesBeforeTheFirstFrameButLoadOnTheirFirstPlay) {
    auto* player = MakePlayer({click});
    RunFrames(1);
    EXPECT_NE(SourceObject(player, "click"), nullptr);
    RunFrames(30);
    // Preloading creates the source but leaves the sheet alone: after 31 frames nothing has been
    // loaded.
    EXPECT_EQ(CueSheetRegistry::LoadCount("UISounds"), 0);
    EXPECT_NE(Listener::Get(SoundLayer("UI")), nullptr) << "the UI layer has its listener";

    // Two records of one sheet: two sources, each holding the sheet.
    player->Play(click).Forget();
    player->Play(toggle).Forget();
    ASSERT_TRUE(RunUntil([] { return Starts().size() == 2; }));
    EXPECT_EQ(player->SoundSourceCache().size(), 2u);
    EXPECT_EQ(CueSheetRegistry::ReferenceCount("UISounds"), 2);
}

TEST_F(UISoundPlayerTest, DestroyingThePlayerStopsEverySoundAndReleasesTheSheets) {
    auto* player = MakePlayer();
    player->Play(click).Forget();
    player->Play(toggle).Forget();
    // Both sounds must have started before the player is destroyed, or there would not be two
    // stops to count.
    ASSERT_TRUE(RunUntil([] { return Starts().size() == 2; }));
    Platform::Core::Object::Destroy(player->gameObject());
    RunFrames(3);
    EXPECT_EQ(Stops().size(), 2u);
    EXPECT_EQ(CueSheetRegistry::ReferenceCount("UISounds"), 0);
    EXPECT_EQ(UISoundPlayer::Instance(), nullptr);
    UISoundPlayer::PlayOnInstance(click);  // no player: nothing
}

// Frames last 1/60 s, so the 0.5 s delay is due after 30 of them. At 27 frames nothing may have
// started; the 40 that follow carry a living component well past its delay, while one destroyed at
// that point must stay silent.
TEST_F(UISoundPlayerTest, TheSoundComponentsPlayAfterTheirDelayOnlyWhileTheyLive) {
    MakePlayer();
    RunFrames(1);
    struct Case {
        const char* name;
        float delay;
        bool destroyEarly;
        size_t starts;
    };
    for (const Case& c : {Case{"delayed", 0.5f, false, 1}, Case{"destroyed during its delay", 0.5f, true, 0},
                          Case{"at once", 0.0f, false, 1}}) {
        SCOPED_TRACE(c.name);
        Platform::Audio::SoundRecorder::Clear();
        UISoundSource* component = nullptr;
        {
            Platform::Core::CreationBatch batch;
            component = Platform::Core::GameObject::Create("Sound")->AddComponent<UISoundSource>();
            component->soundMasterData = click;
            component->delay = c.delay;
            component->playOnCreation = true;
        }
        if (c.delay > 0) {
            RunFrames(27);  // 0.45 s
            EXPECT_TRUE(Starts().empty());
        }
        if (c.destroyEarly) Platform::Core::Object::Destroy(component->gameObject());
        RunFrames(40);
        EXPECT_EQ(Starts().size(), c.starts);
        // In the early case the object was destroyed above, so the pointer must not be used again.
        if (!c.destroyEarly) Platform::Core::Object::Destroy(component->gameObject());
    }

    Platform::Audio::SoundRecorder::Clear();
    auto* once = Platform::Core::GameObject::Create("Once")->AddComponent<OneTimeUISoundSource>();
    once->soundMasterData = toggle;
    RunFrames(30);
    EXPECT_TRUE(Starts().empty()) << "never on creation";
    // Two calls in one frame and a third after 30 frames give a single start, so the component
    // ignores repeats both before and after its sound has been heard.
    once->Play();
    once->Play();
    RunFrames(30);
    once->Play();
    RunFrames(30);
    EXPECT_EQ(Starts(), Strings{"Switch"});
}

}  // namespace
}  // namespace Orvik::Sound::UI
