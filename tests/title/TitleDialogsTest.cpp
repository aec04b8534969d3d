/*
 * Drives the title scene's dialogs one at a time, without the application object: the two
 * agreement dialogs, the title menu and the account deletion confirmation. A test or its fixture
 * instantiates a template, subscribes to the dialog's streams and records what they publish; the
 * test then taps buttons, runs frames and compares the record. Since dialogs destroy themselves
 * after closing, the tests hold Ref handles, which turn false once the object is gone. The last
 * fixture loads the confirmation through the shipped catalog instead of a template added by the
 * test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Addressables.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "src/addressable/AssetLoader.h"
#include "src/ui/UIManager.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Unit.h"
#include "src/title/DeleteAccountConfirm.h"
#include "src/title/DeleteAccountConfirmAsyncFactory.h"
#include "src/title/DeleteAccountConfirmInstaller.h"
#include "src/title/GameBalanceDialog.h"
#include "src/title/TitleMenuDialog.h"
#include "src/title/TitleTemplates.h"
#include "src/title/UserAgreementDialog.h"
#include "src/ui/DialogParts.h"
#include "src/ui/UIRoot.h"
#include "tests/title/TitleFixture.h"

using namespace Orvik::Title;
using Orvik::ResolutionLevel;
using Orvik::UI::DialogParts;
using Platform::Core::GameObject;
using Platform::Core::Ref;
using Platform::Reactive::Unit;

namespace {

using TitleDialogsTest = Orvik::Testing::TitleFixture;

// One of the two agreement dialogs, as the tests drive it.
struct AgreementDialog {
    // Turns false when the dialog is destroyed, which is how the test sees that the fade-out has
    // ended.
    Ref<GameObject> root;
    Ref<Platform::UI::Button> decide;
    Ref<Platform::UI::Button> cancel;
    // Held apart from the dialog because the test subscribes to it once more after the dialog is
    // gone.
    Platform::Reactive::Observable<bool> onClose;
    // Captures the dialog as a raw pointer, so call it only while root is still set.
    std::function<void()> back;
};

// Both spawn functions have the same signature, so an AgreementCase can hold either as a plain
// function pointer. OnBack takes its flag by reference, hence the local variable; its result is
// dropped because the test watches the root instead.
AgreementDialog SpawnUserAgreement() {
    auto* dialog = Platform::Core::Instantiate(TitleTemplates::UserAgreementDialogTemplate().get())->GetComponent<UserAgreementDialog>();
    return {dialog->dialogRoot, dialog->decideButton, dialog->cancelButton, dialog->OnClose(), [dialog] {
                bool flag = true;
                static_cast<void>(dialog->OnBack(flag));
            }};
}

AgreementDialog SpawnGameBalance() {
    auto* dialog = Platform::Core::Instantiate(TitleTemplates::GameBalanceDialogTemplate().get())->GetComponent<GameBalanceDialog>();
    return {dialog->dialogRoot, dialog->decideButton, dialog->cancelButton, dialog->OnClose(), [dialog] {
                bool flag = true;
                static_cast<void>(dialog->OnBack(flag));
            }};
}

// Decide and Cancel tap the dialog's buttons; Back calls OnBack directly, as no button stands for
// it.
enum class Answer { Decide, Cancel, Back };

// One way to answer one dialog. The expected value is what onClose publishes: true for Decide,
// false for both Cancel and Back.
struct AgreementCase {
    const char* name;
    AgreementDialog (*spawn)();
    Answer action;
    bool expected;
};

class AgreementDialogTest : public TitleDialogsTest, public ::testing::WithParamInterface<AgreementCase> {};

// Closes the dialog in one way, then raises both clicks while it fades out. In TermsDecide the tap
// on decide publishes nothing yet; after the fade the list must be exactly {true}. A cancel click
// that still counted would add a false, and a second decide another true.
TEST_P(AgreementDialogTest, TheFirstDecideOrCancelIsTheOnlyAnswer) {
    const auto& c = GetParam();
    auto dialog = c.spawn();
    std::vector<bool> answers;
    bool completed = false;
    auto subscription = dialog.onClose.Subscribe([&](bool a) { answers.push_back(a); }, nullptr, [&] { completed = true; });
    RunSeconds(0.5);  // it fades itself in
    switch (c.action) {
        case Answer::Decide: TapOn(dialog.decide.get()); break;
        case Answer::Cancel: TapOn(dialog.cancel.get()); break;
        case Answer::Back: dialog.back(); break;
    }
    // During the fade-out neither button answers again.
    DialogParts::RaiseClick(dialog.decide);
    DialogParts::RaiseClick(dialog.cancel);
    EXPECT_TRUE(answers.empty());  // published once faded out
    // The answer is compared only after the root is gone, because it is not published earlier. The
    // limit of 60 frames, one second at the fixture's rate, makes a dialog that never closes fail
    // instead of hanging.
    ASSERT_TRUE(RunUntil([&] { return !dialog.root; }, 60));
    EXPECT_EQ(answers, std::vector<bool>{c.expected});
    EXPECT_TRUE(completed);
    // A late subscriber still hears the answer.
    std::vector<bool> late;
    dialog.onClose.Subscribe([&](bool a) { late.push_back(a); });
    // No frame runs between subscribing and this check, so the stream has to replay its value
    // inside Subscribe itself.
    EXPECT_EQ(late, std::vector<bool>{c.expected});
}

// Two dialogs times three ways to answer. The case name becomes the suffix of the test name, so
// keep it unique and alphanumeric, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Cases, AgreementDialogTest,
                         ::testing::Values(AgreementCase{"TermsDecide", SpawnUserAgreement, Answer::Decide, true},
                                           AgreementCase{"TermsCancel", SpawnUserAgreement, Answer::Cancel, false},
                                           AgreementCase{"TermsBack", SpawnUserAgreement, Answer::Back, false},
                                           AgreementCase{"BalanceDecide", SpawnGameBalance, Answer::Decide, true},
                                           AgreementCase{"BalanceCancel", SpawnGameBalance, Answer::Cancel, false},
                                           AgreementCase{"BalanceBack", SpawnGameBalance, Answer::Back, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reading the terms is no answer: the dialog must stay open with its close stream silent. Uneven
// taps, one on terms and two on privacy, would expose swapped streams, since the counts must come
// out as 1 and 2.
TEST_F(TitleDialogsTest, TheTermsReadingButtonsOnlyReportTheirClicks) {
    auto* dialog = Platform::Core::Instantiate(TitleTemplates::UserAgreementDialogTemplate().get())->GetComponent<UserAgreementDialog>();
    int terms = 0, privacy = 0, answers = 0;
    auto s1 = dialog->OnTermsOfUseButton().Subscribe([&](const Unit&) { ++terms; });
    auto s2 = dialog->OnPrivacyPolicyButton().Subscribe([&](const Unit&) { ++privacy; });
    auto s3 = dialog->OnClose().Subscribe([&](bool) { ++answers; });
    Ref<UserAgreementDialog> alive(dialog);
    ASSERT_TRUE(RunUntilDone(dialog->Show(), 60));
    TapOn(dialog->termsOfUseButton.get());
    TapOn(dialog->privacyPolicyButton.get());
    TapOn(dialog->privacyPolicyButton.get());
    // Runs 30 frames so that a close wrongly started by one of the taps has time to show.
    RunSeconds(0.5);
    EXPECT_EQ(terms, 1);
    EXPECT_EQ(privacy, 2);
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(alive);
}

// Every test here starts with a menu that is already shown and with its level and close streams
// being recorded.
class TitleMenuTest : public TitleDialogsTest {
protected:
    void SetUp() override {
        TitleDialogsTest::SetUp();
        menu = Platform::Core::Instantiate(TitleTemplates::TitleMenuDialogTemplate().get())->GetComponent<TitleMenuDialog>();
        subscriptions.push_back(menu->OnResolutionLevelChanged().Subscribe([this](ResolutionLevel l) { levels.push_back(l); }));
        subscriptions.push_back(menu->OnCloseButtonClicked().Subscribe([this](const Unit&) { ++closeClicks; }));
        // A failed assertion in SetUp makes GoogleTest skip the test body, so the tests can use
        // the menu without checking it again.
        ASSERT_TRUE(RunUntilDone(menu->Show(), 60));
    }
    TitleMenuDialog* menu = nullptr;
    std::vector<ResolutionLevel> levels;
    int closeClicks = 0;
    std::vector<Platform::Reactive::DisposablePtr> subscriptions;
};

// The cases run in turn on the same menu, so each call has to replace the line that the previous
// one left.
TEST_F(TitleMenuTest, ThePlayerIdLineHasItsPrefixOnlyWithAnId) {
    struct Case {
        std::optional<std::string> id;
        std::string shown;
    };
    for (const auto& c : std::vector<Case>{{"A1B2C3D4", "プレイヤーID：A1B2C3D4"}, {"", ""}, {std::nullopt, ""}}) {
        // Gives the case without an ID a printable name in the failure trace.
        SCOPED_TRACE(c.id.value_or("(none)"));
        menu->SetPlayerId(c.id);
        EXPECT_EQ(menu->playerId->text(), c.shown);
    }
}

// Turning on one level turns another off, and only the one turned on may be published. Going from
// Middle to High must therefore record {High}, not Middle as well.
TEST_F(TitleMenuTest, OnlyATurnedOnLevelIsPublished) {
    // What the toggles held at creation went before anyone listened.
    EXPECT_TRUE(levels.empty());
    menu->SetResolutionLevel(ResolutionLevel::Middle);  // on already
    EXPECT_TRUE(levels.empty());
    menu->SetResolutionLevel(ResolutionLevel::High);
    EXPECT_EQ(levels, std::vector<ResolutionLevel>{ResolutionLevel::High});
    EXPECT_FALSE(menu->middleToggle->isOn());
    // A value that matches none of the five toggles is ignored: the list keeps its single entry.
    menu->SetResolutionLevel(static_cast<ResolutionLevel>(9));
    EXPECT_EQ(levels.size(), 1u);

    struct Case {
        Platform::UI::Toggle* toggle;
        ResolutionLevel level;
    };
    // The order matters because High is on at this point. Starting with VeryLow makes each tap hit
    // a toggle that is off: VeryLow, Low, Middle, High, then VeryHigh. A tap on the level already
    // on would not test a change.
    for (const auto& c : std::vector<Case>{{menu->veryLowToggle.get(), ResolutionLevel::VeryLow},
                                           {menu->lowToggle.get(), ResolutionLevel::Low},
                                           {menu->middleToggle.get(), ResolutionLevel::Middle},
                                           {menu->highToggle.get(), ResolutionLevel::High},
                                           {menu->veryHighToggle.get(), ResolutionLevel::VeryHigh}}) {
        levels.clear();
        TapOn(c.toggle);
        EXPECT_EQ(levels, std::vector<ResolutionLevel>{c.level}) << static_cast<int>(c.level);
    }
}

// Compares all four counters after each tap, so a click that reaches a wrong stream, or two
// streams, is noticed. After the second tap, for example, the counters must be {1, 1, 0, 0}.
TEST_F(TitleMenuTest, TheEntriesReachTheirStreams) {
    struct Case {
        const char* name;
        Platform::UI::Button* button;
        Platform::Reactive::Observable<Unit> stream;
    };
    const std::vector<Case> cases = {{"information", menu->informationButton.get(), menu->OnInformationButton()},
                                     {"data repair", menu->dataRepairButton.get(), menu->OnDataRepairButton()},
                                     {"contact", menu->contactButton.get(), menu->OnContactButton()},
                                     {"account reset", menu->accountResetButton.get(), menu->OnAccountResetButton()}};
    std::vector<int> counts(cases.size(), 0);
    // All streams are subscribed before the first tap; otherwise a stray click on a later entry's
    // stream would go unheard.
    for (size_t i = 0; i < cases.size(); ++i)
        subscriptions.push_back(cases[i].stream.Subscribe([&counts, i](const Unit&) { ++counts[i]; }));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        TapOn(cases[i].button);
        std::vector<int> expected(cases.size(), 0);
        for (size_t j = 0; j <= i; ++j) expected[j] = 1;
        EXPECT_EQ(counts, expected);
    }
    EXPECT_EQ(closeClicks, 0);
}

TEST_F(TitleMenuTest, TheCloseButtonClosesTheMenuWithoutAnyLevel) {
    // Taken before the tap, since the raw menu pointer cannot tell whether its object still
    // exists. After the close, only the fixture's records are read.
    Ref<GameObject> root(menu->dialogRoot.get());
    TapOn(menu->closeButton.get());
    EXPECT_EQ(closeClicks, 1);
    ASSERT_TRUE(RunUntil([&] { return !root; }, 60));
    EXPECT_TRUE(levels.empty());
}

// The back key shares the closing with the close button but not its click stream, so a listener to
// OnCloseButtonClicked hears nothing.
TEST_F(TitleMenuTest, TheBackKeyClosesTheMenuWithoutAClickOnClose) {
    Ref<GameObject> root(menu->dialogRoot.get());
    bool withSceneTransition = true;
    auto back = menu->OnBack(withSceneTransition);
    // OnBack receives the flag by reference and must leave it as it was.
    EXPECT_TRUE(withSceneTransition);
    EXPECT_FALSE(back.IsCompleted());  // it ends with the fade-out
    ASSERT_TRUE(RunUntilDone(back, 60));
    RunFrames(1);
    EXPECT_FALSE(root);
    EXPECT_EQ(closeClicks, 0);
}

// Creates the confirmation through its installer, container and asynchronous factory instead of
// instantiating the template directly, so the wiring is tested too.
class DeleteAccountConfirmTest : public TitleDialogsTest {
protected:
    void SetUp() override {
        TitleDialogsTest::SetUp();
        auto reference = AddTemplate(TitleTemplates::DeleteAccountConfirmAddress, TitleTemplates::DeleteAccountConfirmTemplate);
        installer = GameObject::Create("Installers")->AddComponent<DeleteAccountConfirmInstaller>();
        // The installer carries the template reference, so it is set before the container installs
        // it.
        installer->deleteAccountConfirmDialogTemplateAssetReference = reference;
        container = std::make_unique<Platform::DI::DiContainer>();
        container->Install(*installer);
        container->ResolveRoots();
        auto factory = container->Resolve<DeleteAccountConfirmAsyncFactory>();
        // Resolving twice must give the same factory.
        ASSERT_EQ(factory, container->Resolve<DeleteAccountConfirmAsyncFactory>());
        auto create = factory->Create();
        ASSERT_TRUE(RunUntilDone(create, 60));
        auto* screen = create.GetResult();
        ASSERT_NE(screen, nullptr);
        confirm = screen->GetComponent<DeleteAccountConfirm>();
        ASSERT_NE(confirm, nullptr);
        alive = Ref<GameObject>(screen->gameObject());
        // The owner listens after creation.
        subscriptions.push_back(confirm->OnDecide().Subscribe([this](const Unit&) { answers.push_back("decide"); }));
        subscriptions.push_back(confirm->OnCancel().Subscribe([this](const Unit&) { answers.push_back("cancel"); }));
    }
    // The container is null if a test has reset it or SetUp stopped early. Otherwise it is
    // disposed before the base fixture is torn down.
    void TearDown() override {
        if (container) container->Dispose();
        TitleDialogsTest::TearDown();
    }

    DeleteAccountConfirmInstaller* installer = nullptr;
    std::unique_ptr<Platform::DI::DiContainer> container;
    DeleteAccountConfirm* confirm = nullptr;
    Ref<GameObject> alive;
    std::vector<std::string> answers;
    std::vector<Platform::Reactive::DisposablePtr> subscriptions;
};

// The toggle is switched on, off and on again, and the decide button must follow it: usable,
// unusable, usable. The tap made before the first switch must publish nothing, so the final list
// holds one "decide".
TEST_F(DeleteAccountConfirmTest, ItShowsOnlyWhenAskedAndConfirmsOnlyWhileAcknowledged) {
    // Creation alone must not show the screen, unlike the agreement dialogs, which fade themselves
    // in.
    RunSeconds(0.5);
    EXPECT_FALSE(confirm->fader->Visible());
    ASSERT_TRUE(RunUntilDone(confirm->Show(), 60));
    EXPECT_FALSE(confirm->decideButton->interactable());
    TapOn(confirm->decideButton.get());
    EXPECT_TRUE(answers.empty());

    TapOn(confirm->confirmedToggle.get());
    EXPECT_TRUE(confirm->decideButton->interactable());
    TapOn(confirm->confirmedToggle.get());
    EXPECT_FALSE(confirm->decideButton->interactable());
    TapOn(confirm->confirmedToggle.get());
    TapOn(confirm->decideButton.get());
    EXPECT_EQ(answers, std::vector<std::string>{"decide"});
    ASSERT_TRUE(RunUntil([&] { return !alive; }, 60));
}

TEST_F(DeleteAccountConfirmTest, TheBackKeyCancelsEvenWhileTheConfirmButtonIsUnusable) {
    ASSERT_TRUE(RunUntilDone(confirm->Show(), 60));
    ASSERT_FALSE(confirm->decideButton->interactable());
    bool withSceneTransition = true;
    // Here the task is already complete on return and the answer is published at once; only the
    // object's removal takes further frames.
    EXPECT_TRUE(confirm->OnBack(withSceneTransition).IsCompleted());
    EXPECT_TRUE(withSceneTransition);
    EXPECT_EQ(answers, std::vector<std::string>{"cancel"});
    ASSERT_TRUE(RunUntil([&] { return !alive; }, 60));
}

TEST_F(DeleteAccountConfirmTest, DisposingTheContainerTakesTheLiveConfirmationWithIt) {
    container->Dispose();
    // Leaves a null pointer, so TearDown does not dispose the container a second time.
    container.reset();
    RunFrames(2);
    EXPECT_FALSE(alive);
}

}  // namespace

namespace {

// Uses the plain engine fixture and registers the title templates itself, so the confirmation must
// be found by its address in the shipped catalog.
class ShippedTitleTemplatesTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::Assets::Addressables::Configure({});  // the shipped catalog
        GameObject::Create("UIManager")->AddComponent<Orvik::UI::UIManager>();
        TitleTemplates::Register();
    }
    void TearDown() override {
        // The registry is reached through static calls, so the entry is removed here to keep it
        // from outlasting the test.
        Platform::Assets::TemplateRegistry::Unregister(TitleTemplates::DeleteAccountConfirmAddress);
        EngineFixture::TearDown();
    }
};

TEST_F(ShippedTitleTemplatesTest, TheShippedCatalogGivesTheDeletionConfirmation) {
    Orvik::AssetLoader loader;
    auto made = loader.InstantiateAsync(Platform::Assets::AssetReference(TitleTemplates::DeleteAccountConfirmAddress), nullptr, false);
    ASSERT_TRUE(RunUntil([&] { return made.IsCompleted(); }, 60));
    auto* go = made.GetResult();
    ASSERT_NE(go, nullptr);
    EXPECT_NE(go->GetComponent<DeleteAccountConfirm>(), nullptr);
    // Both components must sit on the top object, because GetComponent does not search children.
    EXPECT_NE(go->GetComponent<Orvik::UI::UIRoot>(), nullptr);
    loader.Dispose();
}

}  // namespace
