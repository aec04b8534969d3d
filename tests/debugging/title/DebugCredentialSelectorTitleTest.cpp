#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "src/debugging/DebugCredentialRepository.h"
#include "src/debugging/title/DebugCredentialSelector.h"
#include "platform/scenes/SceneContext.h"
#include "src/login/CredentialRepository.h"
#include "src/settings/AppSetting.h"
#include "src/title/AccountLinkDialog.h"
#include "src/title/AccountLinkService.h"
#include "src/title/DataTransferAttention.h"
#include "src/title/DataTransferConfirm.h"
#include "src/title/TitleView.h"
#include "src/ui/DialogParts.h"
#include "src/title/TitleTexts.h"
#include "tests/title/TitleSceneFixture.h"

namespace Orvik::Debugging {
namespace {

class DebugCredentialSelectorTitleTest : public Orvik::Title::Testing::TitleSceneFixture {
protected:
    // A selector with a dropdown of its own, made on the shown title screen.
    DebugCredentialSelector* MakeSelector() {
        auto* go = Platform::Core::GameObject::Create("Selector");
        go->SetActive(false);
        auto* selector = go->AddComponent<DebugCredentialSelector>();
        selector->dropdown = go->AddComponent<Platform::UI::Dropdown>();
        go->SetActive(true);
        return selector;
    }
};

TEST_F(DebugCredentialSelectorTitleTest, AnAccountTakenOverByARestoreIsAddedOnceTheSelectorIsInjected) {
    ASSERT_TRUE(Start());
    std::shared_ptr<Title::AccountLinkService> service;
    for (auto* context : Live<Platform::Scenes::SceneContext>())
        if (!context->isApplicationContext && context->Container())
            service = context->Container()->Resolve<Title::AccountLinkService>();
    ASSERT_TRUE(service);
    Platform::Core::Ref<DebugCredentialSelector> selector(MakeSelector());
    selector->Inject(service);

    auto elsewhere = Await(auth().CreateAccount(TitleId(), true));
    ASSERT_TRUE(elsewhere);
    EXPECT_TRUE(Await(auth().LinkWithGoogle(AppSetting::GoogleAuthWebClientId())));
    NewStoredPlayer();
    UI::DialogParts::RaiseClick(Live<Title::TitleView>().front()->accountLinkButton);
    auto* dialog = Shown<Title::AccountLinkDialog>();
    ASSERT_NE(dialog, nullptr);
    UI::DialogParts::RaiseClick(dialog->signInWithGoogleButton);
    auto* warning = Shown<Title::DataTransferAttention>();
    ASSERT_NE(warning, nullptr);
    UI::DialogParts::RaiseClick(warning->decideButton);
    Settle(120);
    for (auto* result : Live<Title::DataTransferConfirm>()) UI::DialogParts::RaiseClick(result->decideButton);
    Settle(60);

    auto listed = DebugCredentialRepository().GetAll();
    ASSERT_EQ(listed.Count(), 1u);
    EXPECT_EQ(listed[0]->PlayFabId, elsewhere->PlayFabId);
    ASSERT_TRUE(selector.get());
    ASSERT_EQ(selector->dropdown->options.size(), 2u);
}

TEST_F(DebugCredentialSelectorTitleTest, AnAccountTheTitleScreenCreatesIsAddedToTheListAndShown) {
    ASSERT_TRUE(Start());
    Authentication::CredentialRepository().Set(TitleId(), nullptr);
    ASSERT_TRUE(Restart());
    Platform::Core::Ref<DebugCredentialSelector> selector(MakeSelector());
    Platform::Core::Ref<Platform::UI::Dropdown> shown(selector->dropdown.get());
    int notices = 0;
    auto subscription = selector->OnSelectionChanged().Subscribe([&](const Platform::Reactive::Unit&) { ++notices; });
    ASSERT_EQ(shown->options.size(), 1u);

    PressStart();
    ASSERT_TRUE(AnswerUserAgreement(true));
    ASSERT_TRUE(AnswerGameBalance(true));
    EXPECT_EQ(AnswerConfirm(true).first, Title::TitleTexts::NewUserTitle);
    ASSERT_TRUE(RunUntil([&] { return !added.empty(); }, 900));

    auto listed = DebugCredentialRepository().GetAll();
    ASSERT_EQ(listed.Count(), 1u);
    EXPECT_EQ(listed[0]->Key, added[0]->Key);
    EXPECT_GE(notices, 1);
    ASSERT_TRUE(selector.get() && shown.get());
    ASSERT_EQ(shown->options.size(), 2u);
    EXPECT_EQ(shown->options[1].text, DebugCredentialSelector::OptionText(*added[0]));
    subscription->Dispose();
}

}  // namespace
}  // namespace Orvik::Debugging
