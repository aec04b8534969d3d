/*
 * Drives a UI text field with scripted clicks, typing, composition and key presses, and checks its
 * text, its change notifications and whether the input system is taking text entry. Selecting the
 * field starts text entry; typed text then reaches it on the next frame, while composed text is
 * kept beside the text until it is committed. The fixture records each notification in order, so
 * the tests can tell a change that was reported from one that was silent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/math/Rect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using Platform::Input::InputSystem;
using Platform::Input::Key;
using Platform::Input::MouseButton;
using Platform::Input::ScriptedInputBackend;
using Platform::Math::Rect;
using Platform::Math::Vector2;
using Platform::UI::InputField;

// An 800 x 90 field centred at (1000, 300) on a screen canvas, and what it reported.
class InputFieldTest : public Orvik::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        input = ScriptedInputBackend::Install();
        auto* canvas = RootCanvas("Canvas", 0);
        // Node takes an offset from the canvas centre at (1200, 540), so the field is placed at
        // (-200, -240) from there.
        auto* go = Node("Field", canvas->transform(), {800, 90}, Vector2(1000, 300) - Vector2(1200, 540));
        auto* image = go->AddComponent<Platform::UI::Image>();
        field = go->AddComponent<InputField>();
        field->SetTargetGraphic(image);
        field->onValueChanged.AddListener([this](const std::string& text) { changes.push_back(text); });
        // One frame lets the new canvas and field settle before a test clicks or selects.
        RunFrames(1);
    }

    // Types between two frames and runs one.
    void Type(const std::string& text) {
        input->TypeText(text);
        RunFrames(1);
    }

    std::shared_ptr<ScriptedInputBackend> input;
    InputField* field = nullptr;
    std::vector<std::string> changes;
};

TEST_F(InputFieldTest, ASelectedFieldAsksForTextEntryAtItsRectangleAndTakesTypedText) {
    // The field is not selected yet, so this text is dropped and is not delivered later when the
    // field gains focus.
    Type("ignored");
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(InputSystem::textInputActive());

    input->MouseClick(MouseButton::Left, {1000, 300});
    RunFrames(3);
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(InputSystem::textInputActive());
    // The centre less half the size gives the corner: 1000 - 400 = 600 and 300 - 45 = 255.
    EXPECT_EQ(InputSystem::textInputRect(), Rect(600, 255, 800, 90));

    Type("ab");
    Type("日本");
    input->KeyPress(Key::Backspace);
    RunFrames(2);
    // Backspace removed one whole character: each of the two typed characters takes three bytes in
    // UTF-8, and cutting a single byte would leave invalid text.
    EXPECT_EQ(field->text(), "ab日");
    // A typed chunk gives one notification however many characters it has, and the ignored text
    // gave none.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "ab日本", "ab日"}));
}

TEST_F(InputFieldTest, OnlyValidCharactersOfOneLineAreTaken) {
    field->Select();
    RunFrames(1);
    // Bytes FF and C0 AF are not valid UTF-8, and the newline, tab and DEL are control characters;
    // the rest is kept. The literal is split after \xAF because the b would otherwise be read as
    // part of the hex escape.
    Type("a\xFF\xC0\xAF" "b\n\tc\x7F" "日");
    EXPECT_EQ(field->text(), "abc日");
}

TEST_F(InputFieldTest, TheCompositionShowsBesideTheTextUntilItIsCommitted) {
    field->SetText("x");
    field->Select();
    RunFrames(1);
    // The second argument is the composition cursor, which the field passes on as given.
    input->Compose("にほ", 1);
    RunFrames(1);
    EXPECT_EQ(field->text(), "x");
    EXPECT_EQ(field->compositionString(), "にほ");
    EXPECT_EQ(field->compositionCursor(), 1);
    // Backspace edits the composition, not the text.
    input->KeyPress(Key::Backspace);
    RunFrames(2);
    EXPECT_EQ(field->text(), "x");

    // Typed text commits the composition: it is appended to the text, and the composed string is
    // cleared.
    input->TypeText("日本");
    RunFrames(1);
    EXPECT_EQ(field->text(), "x日本");
    EXPECT_EQ(field->compositionString(), "");
}

TEST_F(InputFieldTest, LosingSelectionOrInteractabilityStopsTextEntry) {
    // Lambdas without captures convert to this plain function pointer, which is why field and
    // event system are passed in.
    struct Case {
        const char* name;
        void (*leave)(InputField*, Platform::UI::EventSystem*);
    } cases[] = {
        {"deselected", [](InputField*, Platform::UI::EventSystem* events) { events->SetSelectedGameObject(nullptr); }},
        {"not interactable", [](InputField* f, Platform::UI::EventSystem*) { f->SetInteractable(false); }},
        {"disabled", [](InputField* f, Platform::UI::EventSystem*) { f->SetEnabled(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one field, so whatever the previous case switched off is restored before
        // selecting it.
        field->SetInteractable(true);
        field->SetEnabled(true);
        field->Select();
        input->Compose("に");
        RunFrames(1);
        ASSERT_TRUE(InputSystem::textInputActive());
        ASSERT_EQ(field->compositionString(), "に");

        c.leave(field, events);
        // Checked before another frame runs: text entry and composition must end within the call
        // itself, not at the next update.
        EXPECT_FALSE(InputSystem::textInputActive());
        EXPECT_EQ(field->compositionString(), "");
        const std::string before = field->text();
        Type("z");
        EXPECT_EQ(field->text(), before);
        EXPECT_FALSE(InputSystem::textInputActive());
    }
}

TEST_F(InputFieldTest, SettingTheTextStillWorksWithoutTyping) {
    field->SetText("name");
    field->SetText("name");
    field->SetTextWithoutNotify("quiet");
    EXPECT_EQ(field->text(), "quiet");
    // Setting the same text again reports nothing, and neither does SetTextWithoutNotify, so one
    // entry remains.
    EXPECT_EQ(changes, std::vector<std::string>{"name"});
}

}  // namespace
