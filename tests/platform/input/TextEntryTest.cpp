/*
 * Drives text entry through a scripted backend and checks what InputSystem reports after each
 * frame: typed text lasts one frame and is capped in bytes, while a composition persists until
 * text is typed or text entry is switched off. Text is queued on the backend first and read after
 * RunFrames. The second group calls Utf8Text directly, without the engine, to pin how invalid
 * bytes are dropped and how cuts respect whole characters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/input/Utf8Text.h"
#include "tests/testing/EngineFixture.h"

namespace {

using Platform::Input::InputSystem;
using Platform::Input::ScriptedInputBackend;
using Platform::Input::Utf8Text;

class TextEntryTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        input = ScriptedInputBackend::Install();
    }

    std::shared_ptr<ScriptedInputBackend> input;
};

TEST_F(TextEntryTest, TypedTextBelongsToItsFrameOnly) {
    input->TypeText("ab");
    input->TypeText("日本");
    // The second argument delays the text by a frame, so the first two calls join in frame one and
    // "c" arrives alone in frame two.
    input->TypeText("c", 1);
    RunFrames(1);
    EXPECT_EQ(InputSystem::inputString(), "ab日本");
    RunFrames(1);
    EXPECT_EQ(InputSystem::inputString(), "c");
    RunFrames(1);
    EXPECT_EQ(InputSystem::inputString(), "");
}

TEST_F(TextEntryTest, AFramesTypedTextIsBoundedWithoutSplittingACharacter) {
    // One byte short of the cap, so the three-byte character cannot fit but "b" still brings the
    // total to exactly MaxInputStringBytes.
    const std::string nearlyFull(InputSystem::MaxInputStringBytes - 1, 'a');
    input->TypeText(nearlyFull);
    input->TypeText("日");  // three bytes: only one is left
    input->TypeText("b");   // fits, and comes in its order
    RunFrames(1);
    EXPECT_EQ(InputSystem::inputString(), nearlyFull + "b");
    // What did not fit is dropped, not carried into the next frame.
    input->TypeText(std::string(InputSystem::MaxInputStringBytes * 2, 'x'));
    RunFrames(1);
    EXPECT_EQ(InputSystem::inputString().size(), InputSystem::MaxInputStringBytes);
    RunFrames(1);
    EXPECT_EQ(InputSystem::inputString(), "");
}

TEST_F(TextEntryTest, TheCompositionLastsUntilTypedTextOrTheEndOfTextEntry) {
    InputSystem::SetTextInputActive(true);
    // The caret counts characters, not bytes: the text has two characters in six bytes, so 9 is
    // clamped to 2. The -3 further down is clamped to 0.
    input->Compose("にほ", 9);
    RunFrames(1);
    EXPECT_EQ(InputSystem::compositionString(), "にほ");
    EXPECT_EQ(InputSystem::compositionCursor(), 2);  // the caret stays inside the composition
    RunFrames(1);
    EXPECT_EQ(InputSystem::compositionString(), "にほ");

    input->TypeText("日本");
    RunFrames(1);
    EXPECT_EQ(InputSystem::compositionString(), "");
    EXPECT_EQ(InputSystem::inputString(), "日本");

    input->Compose("か", -3);
    RunFrames(1);
    EXPECT_EQ(InputSystem::compositionCursor(), 0);
    InputSystem::SetTextInputActive(false);
    // No frame runs in between: switching text entry off clears the composition at once.
    EXPECT_EQ(InputSystem::compositionString(), "");
    EXPECT_FALSE(InputSystem::textInputActive());
}

TEST(TextEntryUtf8Test, InvalidBytesAreDroppedAndValidCharactersKept) {
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    } cases[] = {
        {"ascii and kana", "a日本", "a日本"},
        {"four bytes", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"stray byte", "a\xFF" "b", "ab"},
        {"lone continuation", "\x80" "a", "a"},
        {"overlong slash", "\xC0\xAF", ""},
        {"overlong three bytes", "\xE0\x80\xAF", ""},
        {"surrogate", "\xED\xA0\x80", ""},
        {"past the last code point", "\xF4\x90\x80\x80", ""},
        {"cut sequence", std::string("日").substr(0, 2) + "a", "a"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8Text::ValidPart(c.in), c.out) << c.name;
}

TEST(TextEntryUtf8Test, EditsAndCutsKeepWholeCharacters) {
    struct PopCase {
        std::string in;
        std::string out;
    } pops[] = {{"a日", "a"}, {"\xF0\x9F\x98\x80", ""}, {"ab", "a"}, {"a\xFF", "a"}, {"", ""}};
    // Copied by value because PopBack edits the string in place. A stray 0xFF is removed alone and
    // an empty string stays empty.
    for (auto c : pops) {
        Utf8Text::PopBack(c.in);
        EXPECT_EQ(c.in, c.out);
    }
    // The result is the largest byte count within the limit that ends on a character boundary:
    // "日日" is 3 + 3 bytes, so a limit of 5 gives 3.
    EXPECT_EQ(Utf8Text::PrefixWithin("a日", 2), 1u);
    EXPECT_EQ(Utf8Text::PrefixWithin("a日", 4), 4u);
    EXPECT_EQ(Utf8Text::PrefixWithin("日日", 5), 3u);
    EXPECT_EQ(Utf8Text::PrefixWithin("日", 0), 0u);
    EXPECT_EQ(Utf8Text::CodePoints("a日\xF0\x9F\x98\x80"), 3u);
}

}  // namespace
