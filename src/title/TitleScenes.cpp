/*
 * Builds the title scene's object tree in code and hands the builder to the scene registry.
 * BuildTitle makes the context with its installers first, then the TitleScene root with the UI and
 * the music as its children, and fills their fields with templates from TitleTemplates. The music
 * reaches TitleUI as two callbacks, so the UI code needs no knowledge of the music component.
 * Register passes BuildTitle on without calling it.
 */
#include "src/title/TitleScenes.h"
#include "src/ui/ScreenCanvas.h"

#include <memory>

#include "platform/assets/AssetReference.h"
#include "platform/core/GameObject.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneReference.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "src/app/AppScenes.h"
#include "src/app/Boot.h"
#include "src/app/HeaderFooterMode.h"
#include "src/app/PushNotificationInstaller.h"
#include "src/settings/SoundMasterData.h"
#include "src/sound/BGM.h"
#include "src/title/AccountLinkInstaller.h"
#include "src/title/AccountLinkTemplates.h"
#include "src/title/DeleteAccountConfirmInstaller.h"
#include "src/title/TitleScene.h"
#include "src/title/TitleTemplates.h"
#include "src/title/TitleUI.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Title {

using Platform::Core::GameObject;

namespace {

void BuildTitle() {
    auto* context = GameObject::Create("SceneContext")->AddComponent<Platform::Scenes::SceneContext>();
    context->monoInstallers.emplace_back(GameObject::Create("PushNotificationInstaller")->AddComponent<PushNotificationInstaller>());
    auto* accountLink = GameObject::Create("AccountLinkInstaller")->AddComponent<AccountLinkInstaller>();
    accountLink->UseShippedTemplates();
    context->monoInstallers.emplace_back(accountLink);
    auto* deletion = GameObject::Create("DeleteAccountConfirmInstaller")->AddComponent<DeleteAccountConfirmInstaller>();
    // Names the dialog by address instead of handing over a built template.
    // TitleTemplates::Register uses the same constant as its key, and the two must stay equal for
    // the reference to resolve.
    deletion->deleteAccountConfirmDialogTemplateAssetReference = Platform::Assets::AssetReference(TitleTemplates::DeleteAccountConfirmAddress);
    context->monoInstallers.emplace_back(deletion);

    auto* rootObject = GameObject::Create("TitleScene");
    auto* root = rootObject->AddComponent<TitleScene>();
    root->homeScene = Platform::Scenes::SceneReference(Boot::HomeSceneAddress);
    // Templates go to the object that instantiates them: these three to the scene root, the
    // attention, title and tracking ones to TitleUI below.
    root->userAgreementDialogTemplate = TitleTemplates::UserAgreementDialogTemplate();
    root->gameBalanceDialogTemplate = TitleTemplates::GameBalanceDialogTemplate();
    root->titleMenuDialogTemplate = TitleTemplates::TitleMenuDialogTemplate();

    auto* ui = GameObject::Create("TitleUI", rootObject->transform());
    ui->AddComponent<Platform::UI::RectTransform>();
    Orvik::UI::ScreenCanvas::AddTo(ui);
    auto* mode = ui->AddComponent<HeaderFooterMode>();
    mode->headerMode = HeaderMode::Disabled;
    mode->footerMode = FooterMode::Disabled;
    root->titleUIRoot = ui->AddComponent<UI::UIRoot>();
    auto* titleUI = ui->AddComponent<TitleUI>();
    titleUI->attentionUITemplate = TitleTemplates::AttentionScreenTemplate();
    titleUI->titleUITemplate = TitleTemplates::TitleScreenTemplate();
    titleUI->appTrackingTransparencyDialogTemplate = TitleTemplates::AppTrackingTransparencyDialogTemplate();
    root->titleUI = titleUI;

    auto* bgm = GameObject::Create("BGM", rootObject->transform())->AddComponent<Sound::BGM>();
    bgm->soundMasterData =
        std::make_shared<Sound::SoundMasterData>("TitleBGM", TitleScenes::TitleBGMCueSheetAddress, 1, TitleScenes::TitleBGMCueName);
    // The title sequence starts the music itself.
    bgm->autoPlay = false;
    // Both callbacks are copied along with TitleUI::Music and can outlive the component, so they
    // capture a watched reference and not the raw pointer. Once the music object is destroyed,
    // get() gives null and a call does nothing.
    Platform::Core::Ref<Sound::BGM> music(bgm);
    titleUI->bgm.play = [music] {
        if (auto* live = music.get()) live->Play();
    };
    titleUI->bgm.stop = [music] {
        if (auto* live = music.get()) live->Stop();
    };
}

}  // namespace

// TitleTemplates::Register belongs to this set because BuildTitle refers to the deletion dialog by
// its address.
void TitleScenes::Register() {
    Platform::Scenes::SceneRegistry::Register(AppScenes::TitleScene, BuildTitle);
    AccountLinkTemplates::Register();
    TitleTemplates::Register();
}

}  // namespace Orvik::Title
