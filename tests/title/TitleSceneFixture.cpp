/*
 * Brings the application up to the title scene and gives title tests their means to press buttons,
 * answer dialogs and read or plant backend data. Tests call Start first and Restart for a further
 * run; both go through WaitForTitle, which tells runs apart by the number of reboots and
 * subscribes to the new title's credentials. The answer methods let some frames run after the
 * click, so the road can move on to its next step.
 */
#include "tests/title/TitleSceneFixture.h"

#include <cstdlib>

#include "platform/assets/TemplateRegistry.h"
#include "platform/backend/BackendClientAPI.h"
#include "platform/backend/BackendSettings.h"
#include "platform/backend/inprocess/ServiceBackendTransport.h"
#include "platform/device/UrlOpener.h"
#include "platform/signin/SignInSettings.h"
#include "platform/signin/inprocess/IdentityProviderTransport.h"
#include "services/backend/ServerApi.h"
#include "services/backend/functions/GameFunctions.h"
#include "src/app/Boot.h"
#include "src/login/CredentialRepository.h"
#include "src/settings/AppSetting.h"
#include "src/strings/StringTable.h"
#include "src/title/AccountLinkTemplates.h"
#include "src/title/GameBalanceDialog.h"
#include "src/title/TitleTemplates.h"
#include "src/title/TitleUI.h"
#include "src/title/TitleView.h"
#include "src/title/UserAgreementDialog.h"
#include "src/ui/ConfirmationDialog.h"
#include "src/ui/DialogParts.h"
#include "src/ui/NotificationDialog.h"

namespace Orvik::Title::Testing {
namespace {

const char* const kTitleSceneTemplates[] = {AccountLinkTemplates::AccountLinkDialogAddress,     AccountLinkTemplates::BackupAttentionAddress,
                                  AccountLinkTemplates::BackupConfirmAddress,         AccountLinkTemplates::DataTransferAttentionAddress,
                                  AccountLinkTemplates::DataTransferConfirmAddress,   TitleTemplates::DeleteAccountConfirmAddress};

}  // namespace

void TitleSceneFixture::SetUp() {
    SignInAppFixture::SetUp();
    // The launcher captures this fixture, so TearDown replaces it with an empty one.
    Platform::Device::UrlOpener::SetLauncher([this](const std::string& url) {
        opened.push_back(url);
        return true;
    });

    AddScene("Home", {}, Boot::HomeSceneAddress);
    AddScene("BattleTutorial", {}, BattleTutorialAddress);
    for (const char* address : kTitleSceneTemplates) AddCatalogAsset(address, "GameObject");
}

void TitleSceneFixture::TearDown() {
    // Goes first, because the subscriptions hold callbacks that write into this fixture's list of
    // added credentials.
    subscriptions_.Dispose();
    SignInAppFixture::TearDown();
    Platform::Device::UrlOpener::SetLauncher({});
}

bool TitleSceneFixture::Start() { return Boot() && WaitForTitle(0); }

bool TitleSceneFixture::Restart() {
    // Read before the reboot, which raises the count: after a first start Reboots() is 0 and the
    // wait is for 1.
    const int reboots = Reboots() + 1;
    App::Reboot();
    return WaitForTitle(reboots);
}

bool TitleSceneFixture::WaitForTitle(int reboots) {
    // The count must match exactly, so an unexpected further reboot makes the wait run out after
    // 900 frames. The instance is tested before use because it can be null midway through a
    // reboot.
    if (!RunUntil([&] { return Reboots() == reboots && App::Instance() && app().CurrentSceneName() == "Title"; }, 900)) return false;
    // The start button is wired once the title view has faded in.
    if (!RunUntil([&] {
            auto* root = Root();
            auto* ui = root ? root->titleUI.get() : nullptr;
            auto views = Live<TitleView>();
            return ui && !views.empty() && ui->CurrentView() == static_cast<ITitleView*>(views.front());
        }, 900))
        return false;
    Settle(30);
    // A reboot makes a new TitleScene, which has to be subscribed to anew. Call this once per
    // title: a second wait on the same one would subscribe twice and record a credential twice.
    subscriptions_.Add(Root()->OnCredentialAdd().Subscribe([this](const TitleScene::CredentialPtr& c) { added.push_back(c); }));
    return true;
}

TitleScene* TitleSceneFixture::Root() const {
    auto roots = Live<TitleScene>();
    return roots.empty() ? nullptr : roots.front();
}

std::shared_ptr<Authentication::BackendCredential> TitleSceneFixture::StoredCredential() const {
    return Authentication::CredentialRepository().Get(TitleId());
}

// Needs a live title view, as front() has nothing to return on an empty list. The click is raised
// on the button itself, with no screen point involved.
void TitleSceneFixture::PressStart() { UI::DialogParts::RaiseClick(Live<TitleView>().front()->startButton); }

void TitleSceneFixture::PressTitleMenu() { UI::DialogParts::RaiseClick(Live<TitleView>().front()->titleMenuButton); }

bool TitleSceneFixture::AnswerUserAgreement(bool agree) {
    auto* dialog = Shown<UserAgreementDialog>();
    if (!dialog) return false;
    UI::DialogParts::RaiseClick(agree ? dialog->decideButton : dialog->cancelButton);
    Settle(30);
    return true;
}

bool TitleSceneFixture::AnswerGameBalance(bool agree) {
    auto* dialog = Shown<GameBalanceDialog>();
    if (!dialog) return false;
    UI::DialogParts::RaiseClick(agree ? dialog->decideButton : dialog->cancelButton);
    Settle(30);
    return true;
}

std::pair<std::string, std::string> TitleSceneFixture::AnswerConfirm(bool confirm) {
    auto* dialog = Shown<UI::ConfirmationDialog>(300);
    if (!dialog) return {};
    // Copied before the click, since answering can take the dialog and its texts away.
    std::pair<std::string, std::string> texts{dialog->titleText->text(), dialog->messageText->text()};
    UI::DialogParts::RaiseClick(confirm ? dialog->confirmButton : dialog->cancelButton);
    Settle(30);
    return texts;
}

int TitleSceneFixture::Calls(const std::string& function) const {
    int calls = 0;
    // Cloud functions share one operation, so the name in the body tells them apart; a body
    // without a name reads as the empty string.
    for (const auto& body : transport->Bodies("ExecuteFunction"))
        if (body.value("FunctionName", std::string()) == function) ++calls;
    return calls;
}

std::string TitleSceneFixture::Text(StringTableKey key) const { return StringTable::Load()->GetLocalized(key); }

void TitleSceneFixture::SetTitleData(const std::string& key, const std::optional<std::string>& value) {
    backend->RunServer([&](Orvik::Services::Backend::ServerApi& api) { api.SetTitleData(key, value); });
}

void TitleSceneFixture::SetUserData(const std::string& key, const std::string& json) {
    Platform::Backend::UpdateUserDataRequest request;
    // Written as the logged-in player, so there must be a current session; SetTitleData goes
    // through the server API and needs none.
    request.AuthenticationContext = auth().CurrentSession()->AuthenticationContext();
    request.Data = {{key, json}};
    auto answer = Await(Platform::Backend::BackendClientAPI::UpdateUserData(std::move(request)));
    EXPECT_FALSE(answer.Error);
}

}  // namespace Orvik::Title::Testing
