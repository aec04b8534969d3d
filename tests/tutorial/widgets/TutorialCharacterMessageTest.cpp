#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/core/Debug.h"
#include "platform/ui/Image.h"
#include "src/tutorial/TutorialCharacterMessageAsyncFactory.h"
#include "src/tutorial/widgets/TutorialCharacterMessage.h"
#include "tests/tutorial/widgets/TutorialWidgetsFixture.h"

namespace Orvik::Tutorial::Testing {
namespace {

using Platform::Assets::AssetReference;

struct ShowCase {
    const char* name;
    const char* picture;  // the reference's key; empty: names no asset
    bool holderShown;
    bool pictureLoaded;
    bool warned;
};

void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }

// A character message from the shipped template.
class CharacterMessageFixture : public TutorialWidgetsFixture {
protected:
    void SetUp() override {
        TutorialWidgetsFixture::SetUp();
        message = Create<TutorialCharacterMessageAsyncFactory>();
        ASSERT_NE(message, nullptr);
        ASSERT_TRUE(message->fader.get() && message->imageRoot.get() && message->image.get() && message->messageText.get());
    }
    Platform::UI::Image* Picture() const { return message->image->Image(); }

    TutorialCharacterMessage* message = nullptr;
};

class TutorialCharacterMessageTest : public CharacterMessageFixture, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(TutorialCharacterMessageTest, ShowPutsUpThePictureWhenThereIsOneThenTheTextThenFadesIn) {
    const auto& c = GetParam();
    Platform::Core::LogCapture log;
    message->messageText->SetText("an earlier message");
    auto show = message->Show(AssetReference(c.picture), "こっちへ来て");
    // Frame by frame: the text only once the picture is in, the fade only once the text is.
    bool textBeforePicture = false, fadeBeforeText = false;
    ASSERT_TRUE(RunUntil([&] {
        const bool text = !message->messageText->text().empty();
        if (c.pictureLoaded && text && !Picture()->loadedSprite()) textBeforePicture = true;
        if (!text && Alpha(message->fader.get()) > 0.0f) fadeBeforeText = true;
        return show.IsCompleted();
    }, 300));
    show.GetResult();
    EXPECT_FALSE(textBeforePicture);
    EXPECT_FALSE(fadeBeforeText);
    EXPECT_EQ(message->messageText->text(), "こっちへ来て");
    EXPECT_EQ(message->imageRoot->activeSelf(), c.holderShown);
    EXPECT_EQ(Picture()->loadedSprite() != nullptr, c.pictureLoaded);
    EXPECT_EQ(Alpha(message->fader.get()), 1.0f) << "faded in when it ends";
    EXPECT_EQ(log.Contains(Platform::Core::LogType::Warning, "NoSuchPicture"), c.warned);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, TutorialCharacterMessageTest,
    ::testing::Values(ShowCase{"WithAPicture", "Assets/Orvik/Characters/Aoi/Icon", true, true, false},
                      ShowCase{"AnEmptyReferenceHidesTheHolder", "", false, false, false},
                      // A picture that cannot be loaded costs only the picture.
                      ShowCase{"AnUnknownPictureShowsTheMessageAlone", "Assets/Orvik/NoSuchPicture", false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

using TutorialCharacterMessageHideTest = CharacterMessageFixture;

TEST_F(TutorialCharacterMessageHideTest, WithAnEmptyPictureTheTextIsThereAtOnceAndHideFadesItAllOut) {
    auto show = message->Show(AssetReference(), "ようこそ");
    EXPECT_EQ(message->messageText->text(), "ようこそ") << "nothing to wait for";
    ASSERT_TRUE(RunUntil([&] { return show.IsCompleted(); }, 120));
    auto hide = message->Hide();
    EXPECT_FALSE(hide.IsCompleted());
    ASSERT_TRUE(RunUntil([&] { return hide.IsCompleted(); }, 120));
    hide.GetResult();
    EXPECT_EQ(Alpha(message->fader.get()), 0.0f);
    EXPECT_FALSE(message->gameObject()->IsDestroyRequested()) << "a faded-out widget stays until its owner destroys it";
}

}  // namespace
}  // namespace Orvik::Tutorial::Testing
