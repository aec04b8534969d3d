/*
 * Follows a button mapping from its list of definitions to the device controls it stands for. The
 * definitions become a table with one entry per action, the table goes into a resolver, and the
 * resolver gives out paths, finds the matching controls on the connected devices and creates
 * button controls. Resolvers share their path sets with their copies and merges, so a path added
 * through one can appear in another. Most checks need no engine; those that look up real controls
 * run on a scripted input backend.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input/Gamepad.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"
#include "platform/input/ScriptedInputBackend.h"
#include "src/battle/hud/input/ButtonControlResolver.h"
#include "src/battle/hud/input/InputMapping.h"
#include "src/battle/hud/input/OrvikButtonControl.h"
#include "tests/battle/hudinput/HudInputMapping.h"
#include "tests/testing/EngineFixture.h"

namespace {

using Orvik::Battle::ButtonActionType;
using Orvik::UI::Input::ButtonControlResolver;
using Orvik::UI::Input::ButtonInteractionType;
using Orvik::UI::Input::InputMapping;
using Paths = std::vector<std::string>;

using Orvik::Testing::HudInputMappingOf;

// A repeated action is refused, neither joined nor settled by the last entry. The two Jump entries
// are not neighbours, so comparing adjacent entries would miss them, and GetResolver fails in the
// same way as the table.
TEST(InputMappingTest, TwoDefinitionsOfOneActionCannotMakeATable) {
    auto mapping = HudInputMappingOf({{ButtonActionType::Jump, ButtonInteractionType::OnPress, {"<Keyboard>/space"}},
                                   {ButtonActionType::Attack, ButtonInteractionType::Hold, {}},
                                   {ButtonActionType::Jump, ButtonInteractionType::Hold, {"<Gamepad>/buttonSouth"}}});
    EXPECT_THROW(mapping.ToDictionary(), std::invalid_argument);
    EXPECT_THROW(mapping.GetResolver(), std::invalid_argument);
}

TEST(InputMappingTest, SetAddsAPathAndRewritesTheDefinitionsInTableOrder) {
    auto mapping = HudInputMappingOf({{ButtonActionType::Attack, ButtonInteractionType::OnPress, {"<Mouse>/leftButton"}},
                                   {ButtonActionType::Jump, ButtonInteractionType::Toggle, {"<Keyboard>/space"}}});
    mapping.Set(ButtonActionType::Jump, "<Gamepad>/buttonSouth");
    mapping.Set(ButtonActionType::Jump, "<Keyboard>/space");  // already there
    mapping.Set(ButtonActionType::Call, "<Keyboard>/c");      // a new action starts as Hold
    // Actions already present keep their places and a new one goes to the end. Jump keeps its
    // Toggle, since Set only adds a path, and the new path follows the old one.
    ASSERT_EQ(mapping.definitions.size(), 3u);
    EXPECT_EQ(mapping.definitions[0].Action, ButtonActionType::Attack);
    EXPECT_EQ(mapping.definitions[1].Action, ButtonActionType::Jump);
    EXPECT_EQ(mapping.definitions[1].Interaction, ButtonInteractionType::Toggle);
    EXPECT_EQ(mapping.definitions[1].Paths, (Paths{"<Keyboard>/space", "<Gamepad>/buttonSouth"}));
    EXPECT_EQ(mapping.definitions[2].Action, ButtonActionType::Call);
    EXPECT_EQ(mapping.definitions[2].Interaction, ButtonInteractionType::Hold);
    EXPECT_EQ(mapping.definitions[2].Paths, Paths{"<Keyboard>/c"});
}

TEST(InputMappingTest, AMappingAssetIsReadWithinItsBounds) {
    // The numbers are the action values themselves: 1 is Jump and 8388608 is BehindLook. The last
    // entry leaves out its interaction and paths, which is allowed and gives OnPress.
    auto mapping = InputMapping::FromJson(R"({"definitions":[
        {"Action":1,"Interaction":0,"Paths":["<Gamepad>/buttonSouth","<Keyboard>/space","<Gamepad>/buttonSouth"]},
        {"Action":8388608,"Interaction":3,"Paths":["<Keyboard>/b"]},
        {"Action":2}]})");
    ASSERT_EQ(mapping->definitions.size(), 3u);
    EXPECT_EQ(mapping->definitions[1].Action, ButtonActionType::BehindLook);
    EXPECT_EQ(mapping->definitions[1].Interaction, ButtonInteractionType::Toggle);
    EXPECT_EQ(mapping->definitions[2].Interaction, ButtonInteractionType::OnPress);
    // The table's set drops the repeated path.
    EXPECT_EQ(mapping->GetResolver()->GetPaths(ButtonActionType::Jump), (Paths{"<Gamepad>/buttonSouth", "<Keyboard>/space"}));
    EXPECT_TRUE(InputMapping::FromJson(R"({})")->definitions.empty());

    std::string many = R"({"definitions":[)";
    // Counting up to and including the limit makes one definition too many, so the text is valid
    // JSON that breaks only the bound. The path list below is built in the same way.
    for (std::size_t i = 0; i <= InputMapping::MaxDefinitions; ++i) many += std::string(i ? "," : "") + R"({"Action":1})";
    many += "]}";
    std::string manyPaths = R"({"definitions":[{"Action":1,"Paths":[)";
    for (std::size_t i = 0; i <= InputMapping::MaxPathsPerDefinition; ++i) manyPaths += std::string(i ? "," : "") + R"("a")";
    manyPaths += "]}]}";
    // Texts that fail by syntax, shape, type or size: a wrong container, a missing Action, a
    // number given as text or as a fraction, a path of 300 characters, one entry or byte over a
    // limit, and brackets nested 100 deep.
    const std::vector<std::string> broken = {
        "", "[]", "{\"definitions\":{}}", R"({"definitions":[1]})", R"({"definitions":[{"Interaction":0}]})",
        R"({"definitions":[{"Action":"Jump"}]})", R"({"definitions":[{"Action":1,"Paths":"<Keyboard>/a"}]})",
        R"({"definitions":[{"Action":1,"Paths":[3]}]})",
        R"({"definitions":[{"Action":1,"Paths":[")" + std::string(300, 'a') + R"("]}]})",
        R"({"definitions":[{"Action":1,"Interaction":1.5}]})", many, manyPaths,
        std::string(InputMapping::MaxTextBytes + 1, ' '), std::string(100, '[') + std::string(100, ']'),
    };
    // Some of these texts are very long, so a failure prints only the first 80 characters.
    for (const auto& text : broken) EXPECT_THROW(InputMapping::FromJson(text), std::invalid_argument) << text.substr(0, 80);
    // Here the fields have the right type but the value names nothing. An action must be a single
    // one: 3 would be 1 and 2 together and is refused although both exist alone. Neither exception
    // type derives from the other, so the two lists cannot pass for each other.
    const std::vector<std::string> outOfRange = {
        R"({"definitions":[{"Action":0}]})", R"({"definitions":[{"Action":3}]})",
        R"({"definitions":[{"Action":33554431}]})", R"({"definitions":[{"Action":1,"Interaction":4}]})",
        R"({"definitions":[{"Action":1,"Interaction":-1}]})",
    };
    for (const auto& text : outOfRange) EXPECT_THROW(InputMapping::FromJson(text), std::out_of_range) << text;
}

TEST(InputMappingTest, AResolverAnswersOnlyForTheActionsItMaps) {
    auto resolver = HudInputMappingOf({{ButtonActionType::Jump, ButtonInteractionType::Toggle, {"<Keyboard>/space"}}}).GetResolver();
    EXPECT_EQ(resolver->GetPaths(ButtonActionType::Attack), Paths{""});
    // An unmapped action has no result at all, whereas one mapped without paths, as at the end of
    // this test, resolves to an empty list.
    EXPECT_FALSE(resolver->Resolve(ButtonActionType::Attack).has_value());
    EXPECT_EQ(resolver->CreateOrvikButtonControl(ButtonActionType::Attack), nullptr);
    auto control = resolver->CreateOrvikButtonControl(ButtonActionType::Jump);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Interaction(), ButtonInteractionType::Toggle);
    EXPECT_TRUE(control->Interactive());
    EXPECT_EQ(control->ActionType(), ButtonActionType::Jump);
    // The control keeps the very resolver that made it, not a copy.
    EXPECT_EQ(control->Resolver(), resolver);
    // An empty mapping resolves nothing.
    EXPECT_TRUE(HudInputMappingOf({{ButtonActionType::Jump, ButtonInteractionType::Hold, {}}})
                    .GetResolver()->Resolve(ButtonActionType::Jump)->empty());
}

TEST(InputMappingTest, AMergeAddsTheOthersPathsIntoTheSetsItShares) {
    auto source = HudInputMappingOf({{ButtonActionType::Jump, ButtonInteractionType::Toggle, {"<Keyboard>/space"}},
                                  {ButtonActionType::Attack, ButtonInteractionType::Hold, {"<Mouse>/leftButton"}}})
                      .GetResolver();
    auto other = HudInputMappingOf({{ButtonActionType::Jump, ButtonInteractionType::Hold, {"<Gamepad>/buttonSouth", "<Keyboard>/space"}},
                                 {ButtonActionType::Call, ButtonInteractionType::Hold, {"<Keyboard>/c"}}})
                     .GetResolver();
    // The source's own entries come first: Jump has the space key already, so only the pad button
    // is added behind it, and its Toggle wins over the other's Hold.
    auto merged = source->Merge(*other);

    EXPECT_EQ(merged->GetPaths(ButtonActionType::Jump), (Paths{"<Keyboard>/space", "<Gamepad>/buttonSouth"}));
    EXPECT_EQ(merged->mapping().Find(ButtonActionType::Jump)->InteractionType, ButtonInteractionType::Toggle);
    // An action that only the other maps arrives as OnPress, although the other has it as Hold.
    EXPECT_EQ(merged->mapping().Find(ButtonActionType::Call)->InteractionType, ButtonInteractionType::OnPress);
    EXPECT_EQ(merged->GetPaths(ButtonActionType::Attack), Paths{"<Mouse>/leftButton"});
    // The source shares its sets with the merge: its Jump gained the path too, but it maps no Call.
    EXPECT_EQ(source->GetPaths(ButtonActionType::Jump), (Paths{"<Keyboard>/space", "<Gamepad>/buttonSouth"}));
    EXPECT_EQ(source->GetPaths(ButtonActionType::Call), Paths{""});
    // The sharing goes one way: the other keeps its own set, in its own order.
    EXPECT_EQ(other->GetPaths(ButtonActionType::Jump), (Paths{"<Gamepad>/buttonSouth", "<Keyboard>/space"}));
    // A copy shares the sets as well; a resolver merged with itself changes nothing.
    ButtonControlResolver copy(*source);
    EXPECT_EQ(copy.mapping().Find(ButtonActionType::Jump)->Paths, source->mapping().Find(ButtonActionType::Jump)->Paths);
    // Both sides are the same object here, so the merge reads from the very sets it adds to.
    EXPECT_EQ(source->Merge(*source)->GetPaths(ButtonActionType::Jump), source->GetPaths(ButtonActionType::Jump));
}

// Resolving looks at live devices, so these checks need an engine that can run frames.
class InputMappingResolveTest : public Orvik::Testing::EngineFixture {};

TEST_F(InputMappingResolveTest, ResolvingWalksThePathsThenTheGamepadKeyboardAndMouse) {
    auto input = Platform::Input::ScriptedInputBackend::Install();
    input->GamepadConnect();
    input->MouseMove({10, 10});
    // The devices are seen by the resolver once a frame has taken up the connection and the mouse
    // move.
    RunFrames(1);
    // The order of the paths comes first, the order of the devices second. The first pattern
    // matches names ending in Button, which gives three mouse buttons and not buttonSouth; the
    // space key follows, and the pad comes last through the third path.
    auto resolver = HudInputMappingOf({{ButtonActionType::Jump, ButtonInteractionType::Hold,
                                     {"*/*Button", "<Keyboard>/space", "*/buttonSouth"}}})
                        .GetResolver();
    std::vector<std::string> found;
    const auto controls = resolver->Resolve(ButtonActionType::Jump);
    for (auto* control : *controls) found.push_back(control->fullPath());
    EXPECT_EQ(found, (Paths{"<Mouse>/leftButton", "<Mouse>/rightButton", "<Mouse>/middleButton", "<Keyboard>/space",
                            "<Gamepad>/buttonSouth"}));
    // A device that is not there is skipped.
    input->GamepadConnect(false);
    RunFrames(1);
    // Of the five controls only the pad's button is gone; the other paths still resolve.
    EXPECT_EQ(resolver->Resolve(ButtonActionType::Jump)->size(), 4u);

    // Paths a merge adds to the shared set are resolved from then on, by the source as well.
    auto before = resolver->Resolve(ButtonActionType::Jump);
    // The merged resolver is thrown away. The call matters for its effect on the set that the
    // source shares with it.
    resolver->Merge(*HudInputMappingOf({{ButtonActionType::Jump, ButtonInteractionType::Hold, {"<Keyboard>/j"}}}).GetResolver());
    auto after = resolver->Resolve(ButtonActionType::Jump);
    ASSERT_EQ(after->size(), before->size() + 1);
    // The added path is walked last, so its key is at the back. Comparing addresses shows that
    // resolving returns the keyboard's own key object.
    EXPECT_EQ(after->back(), &Platform::Input::Keyboard::current()->key(Platform::Input::Key::J));
}

}  // namespace
