/*
 * Starts the application on the title scene and reads the sound recorder to see which source,
 * sheet, category and listener the title music and a UI click are played with. The recorder is
 * cleared before the start, so the records come from this run, and the click is played after the
 * music has been found.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/audio/SoundRecorder.h"
#include "src/settings/SoundMasterData.h"
#include "src/sound/UISoundPlayer.h"
#include "src/title/TitleScenes.h"
#include "tests/title/TitleSceneFixture.h"

namespace Orvik::Title {
namespace {

using Platform::Audio::SoundRecord;

class TitleMusicTest : public Testing::TitleSceneFixture {
protected:
    // The first recorded start of `cueName`, or null.
    static const SoundRecord* StartOf(const std::string& cueName) {
        // The pointer leads into the recorder's own list, so the test reads its fields before it
        // plays the next sound.
        for (const auto& record : Platform::Audio::SoundRecorder::Records())
            if (record.kind == SoundRecord::Kind::Start && record.cueName == cueName) return &record;
        return nullptr;
    }
};

TEST_F(TitleMusicTest, TheTitleMusicAndTheApplicationsUISoundsPlayThroughTheSoundRoot) {
    Platform::Audio::SoundRecorder::Clear();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(RunUntil([] { return StartOf(TitleScenes::TitleBGMCueName) != nullptr; }));
    const auto* music = StartOf(TitleScenes::TitleBGMCueName);
    EXPECT_EQ(music->source, "BGMPlayer");
    EXPECT_EQ(music->sheet, "BGM");
    EXPECT_EQ(music->category, "Music");
    EXPECT_EQ(music->listener, "Listener - BGM");

    // A screen's click sound goes to the one UI sound player of the application context.
    ASSERT_NE(Sound::UI::UISoundPlayer::Instance(), nullptr);
    auto click = std::make_shared<Sound::SoundMasterData>("Click", TitleScenes::TitleBGMCueSheetAddress, 1, "Click");
    Sound::UI::UISoundPlayer::PlayOnInstance(click);
    // The newest record is read without an emptiness test; that holds because the title music has
    // already been recorded.
    ASSERT_TRUE(RunUntil([] {
        const auto& records = Platform::Audio::SoundRecorder::Records();
        return records.back().kind == SoundRecord::Kind::Start && records.back().source == "UISoundSource_Click";
    }));
    EXPECT_EQ(Platform::Audio::SoundRecorder::Records().back().listener, "Listener - UI");
}

}  // namespace
}  // namespace Orvik::Title
