#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AtomListener.h"
#include "platform/audio/AtomSource.h"
#include "platform/audio/AudioMiddleware.h"
#include "platform/audio/CueSheet.h"
#include "platform/audio/CueSheetRegistry.h"
#include "platform/audio/SoundRecorder.h"
#include "platform/core/GameObject.h"
#include "tests/testing/EngineFixture.h"

namespace Platform::Audio {
namespace {

class AtomSourceTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sheet = std::make_shared<CueSheet>("Atom", std::vector<CueSheet::Cue>{{1, "Short", "Sfx", 0.5, false}, {2, "Loop", "Music", 1, true}});
        CueSheetRegistry::SetLoadDelayFrames(0);
        CueSheetRegistry::Add(*sheet);
    }
    std::shared_ptr<CueSheet> sheet;
};

TEST_F(AtomSourceTest, ThePlayerComesOnceTheMiddlewareIsUpAndPlaysOutItsCues) {
    AudioMiddleware::SetInitializationDelayFrames(4);
    auto* source = Platform::Core::GameObject::Create("Speaker")->AddComponent<AtomSource>();
    RunFrames(3);
    EXPECT_FALSE(source->HasPlayer());
    RunFrames(2);
    ASSERT_TRUE(source->HasPlayer());
    EXPECT_EQ(source->Player()->GetStatus(), AtomPlayer::Status::Stop);

    auto* listener = Platform::Core::GameObject::Create("Ear")->AddComponent<AtomListener>();
    source->SetListener(listener);
    source->SetCue({sheet, 1});
    source->SetVolume(0.5f);
    AudioMiddleware::SetCategoryVolume("Sfx", 0.5f);
    source->Play(1);
    ASSERT_EQ(SoundRecorder::Records().size(), 1u);
    const auto& start = SoundRecorder::Records().back();
    EXPECT_EQ(start.source, "Speaker");
    EXPECT_EQ(start.cueName, "Short");
    EXPECT_EQ(start.listener, "Ear");
    EXPECT_FLOAT_EQ(start.volume, 0.25f);
    EXPECT_EQ(source->Player()->GetStatus(), AtomPlayer::Status::Playing);
    RunFrames(31);
    EXPECT_EQ(source->Player()->GetStatus(), AtomPlayer::Status::PlayEnd);

    source->Play(2);
    RunFrames(120);
    EXPECT_EQ(source->Player()->GetStatus(), AtomPlayer::Status::Playing) << "a loop never ends";
    source->Stop();
    EXPECT_EQ(SoundRecorder::Records().back().kind, SoundRecord::Kind::Stop);
    EXPECT_EQ(SoundRecorder::Records().back().cueName, "Loop");

    source->Play(9);
    EXPECT_EQ(SoundRecorder::Records().size(), 3u) << "an unknown cue plays nothing";
    Platform::Core::Object::Destroy(listener->gameObject());
    RunFrames(1);
    EXPECT_FALSE(source->Listener());
    EXPECT_TRUE(source->ListenerLost());
}

}  // namespace
}  // namespace Platform::Audio
