/*
 * Builds the account link popups in code and registers a builder for each under its asset address.
 * A builder starts from the shared popup frame, adds the dialog component to the root, creates the
 * controls under the panel and stores them in the dialog's public fields. Clicks are not handled
 * here; the dialog classes subscribe to the buttons they find in those fields.
 */
#include "src/title/AccountLinkTemplates.h"

#include <string>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/title/AccountLinkDialog.h"
#include "src/title/BackupAttention.h"
#include "src/title/BackupConfirm.h"
#include "src/title/DataTransferAttention.h"
#include "src/title/DataTransferConfirm.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Title {

using Platform::Core::GameObject;
using Platform::Math::Vector2;
using Platform::UI::Button;
using Platform::UI::Text;
using Template = UI::UITemplates::Template;

namespace {

// `parent` must not be null. The size and position numbers of the controls below all end up here,
// relative to that parent.
GameObject* Node(const std::string& name, GameObject* parent, Vector2 size, Vector2 position = {}) {
    auto* go = GameObject::Create(name, parent->transform());
    auto* rect = go->AddComponent<Platform::UI::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

Text* Label(const std::string& name, GameObject* parent, const std::string& text, Vector2 size, Vector2 position) {
    auto* label = Node(name, parent, size, position)->AddComponent<Text>();
    label->SetText(text);
    // Labels give up raycasts so that a tap on a caption reaches the button or mask image behind
    // it.
    label->raycastTarget = false;
    return label;
}

// The image shares the button's object, while the caption is a child inset by 10 units on every
// side: the default 320 x 100 button gets a 300 x 80 label, the 80 x 80 close button a 60 x 60
// one.
Button* MakeButton(const std::string& name, GameObject* parent, const std::string& caption, Vector2 position,
                   Vector2 size = {320.0f, 100.0f}) {
    auto* go = Node(name, parent, size, position);
    auto* button = go->AddComponent<Button>();
    button->SetTargetGraphic(go->AddComponent<Platform::UI::Image>());
    Label("Text", go, caption, {size.x - 20.0f, size.y - 20.0f}, {});
    return button;
}

// A grey cover over a provider button, letting no tap through.
GameObject* Mask(const std::string& name, GameObject* parent, Vector2 position) {
    auto* go = Node(name, parent, {420.0f, 110.0f}, position);
    go->AddComponent<Platform::UI::Image>()->color = Platform::Math::Color(0.0f, 0.0f, 0.0f, 0.5f);
    Label("Text", go, "連携済み", {400.0f, 90.0f}, {});
    return go;
}

// The root carries the dialog component and is what a builder returns; the panel only parents the
// controls. `panel` is a plain pointer set by PopupFrameTemplate.
struct Frame {
    Template root;
    GameObject* panel = nullptr;
};

Frame PopupFrame(const std::string& name, const std::string& title, const std::string& message) {
    Frame frame;
    frame.root = UI::UITemplates::PopupFrameTemplate(name, &frame.panel);
    // Both texts are looked up by name and used without a null check, so the shared frame has to
    // provide Title and Message directly under the panel, each with a Text.
    frame.panel->transform()->Find("Title")->gameObject()->GetComponent<Text>()->SetText(title);
    frame.panel->transform()->Find("Message")->gameObject()->GetComponent<Text>()->SetText(message);
    return frame;
}

constexpr Vector2 kClosePosition{430.0f, 230.0f};
constexpr Vector2 kCloseSize{80.0f, 80.0f};
// With the default width of 320 the left button spans x -360 to -40 and the right one 40 to 360,
// which leaves 80 units between them.
constexpr Vector2 kLeftPosition{-200.0f, -180.0f};
constexpr Vector2 kRightPosition{200.0f, -180.0f};

}  // namespace

Template AccountLinkTemplates::AccountLinkDialogTemplate() {
    // The frame's own title and message stay blank because this dialog brings its own headings and
    // prompt.
    auto frame = PopupFrame("AccountLinkDialog", "", "");
    auto* dialog = frame.root->AddComponent<AccountLinkDialog>();
    dialog->fader = frame.root->GetComponent<UI::FadeBehaviour>();
    // The backup and restore headings occupy the same spot and are stored as objects, so that one
    // can be shown without the other. Both are left active here.
    dialog->linkTitle = Label("LinkTitle", frame.panel, "データ連携", {900.0f, 80.0f}, {0.0f, 200.0f})->gameObject();
    dialog->restoreTitle = Label("RestoreTitle", frame.panel, "データ引き継ぎ", {900.0f, 80.0f}, {0.0f, 200.0f})->gameObject();
    // Stored as a Text, unlike the headings, so that its wording can be replaced: it starts with
    // the restore prompt, and AccountLinkTexts::BackupSelect holds the backup one.
    dialog->selectText = Label("SelectText", frame.panel, "引き継ぎ方法を選択してください", {900.0f, 60.0f}, {0.0f, 120.0f});
    dialog->signInWithAppleButton = MakeButton("SignInWithAppleButton", frame.panel, "Appleでサインイン", {0.0f, 30.0f}, {400.0f, 100.0f});
    dialog->signInWithGoogleButton = MakeButton("SignInWithGoogleButton", frame.panel, "Googleでサインイン", {0.0f, -60.0f}, {400.0f, 100.0f});
    dialog->signInWithFacebookButton =
        MakeButton("SignInWithFacebookButton", frame.panel, "Facebookでログイン", {0.0f, -150.0f}, {400.0f, 100.0f});
    // Each mask repeats its button's position, so moving a button means moving its mask too. At
    // 420 x 110 over 400 x 100 it reaches 10 units past the sides and 5 past the top and bottom.
    // The masks are created after the buttons so that they lie on top.
    dialog->alreadyLinkedWithAppleMask = Mask("AlreadyLinkedWithAppleMask", frame.panel, {0.0f, 30.0f});
    dialog->alreadyLinkedWithGoogleMask = Mask("AlreadyLinkedWithGoogleMask", frame.panel, {0.0f, -60.0f});
    dialog->alreadyLinkedWithFacebookMask = Mask("AlreadyLinkedWithFacebookMask", frame.panel, {0.0f, -150.0f});
    dialog->closeButton = MakeButton("CloseButton", frame.panel, "×", kClosePosition, kCloseSize);
    dialog->cancelButton = MakeButton("CancelButton", frame.panel, "キャンセル", {0.0f, -240.0f});
    return frame.root;
}

Template AccountLinkTemplates::BackupAttentionTemplate() {
    auto frame = PopupFrame("BackupAttention", "データ連携",
                            "アカウントをバックアップします。\nバックアップしたアカウントで別の端末にデータを引き継げます。");
    auto* dialog = frame.root->AddComponent<BackupAttention>();
    // The fade component comes with the shared frame's root; the dialog's Show and HideAndDestroy
    // work on it.
    dialog->fader = frame.root->GetComponent<UI::FadeBehaviour>();
    dialog->closeButton = MakeButton("CloseButton", frame.panel, "×", kClosePosition, kCloseSize);
    dialog->cancelButton = MakeButton("CancelButton", frame.panel, "キャンセル", kLeftPosition);
    dialog->decideButton = MakeButton("DecideButton", frame.panel, "次へ", kRightPosition);
    return frame.root;
}

Template AccountLinkTemplates::BackupConfirmTemplate() {
    auto frame = PopupFrame("BackupConfirm", "データ連携", "このデータをバックアップします。よろしいですか？");
    auto* dialog = frame.root->AddComponent<BackupConfirm>();
    dialog->fader = frame.root->GetComponent<UI::FadeBehaviour>();
    dialog->closeButton = MakeButton("CloseButton", frame.panel, "×", kClosePosition, kCloseSize);
    // Both labels stay blank until PlayerInfoSet fills them. The two 60-high lines meet at y -70,
    // halfway between their centres at -40 and -100.
    dialog->playerNameText = Label("PlayerNameText", frame.panel, "", {600.0f, 60.0f}, {0.0f, -40.0f});
    dialog->playerLevelText = Label("PlayerLevelText", frame.panel, "", {600.0f, 60.0f}, {0.0f, -100.0f});
    dialog->cancelButton = MakeButton("CancelButton", frame.panel, "キャンセル", kLeftPosition);
    dialog->decideButton = MakeButton("DecideButton", frame.panel, "バックアップ", kRightPosition);
    return frame.root;
}

Template AccountLinkTemplates::DataTransferAttentionTemplate() {
    auto frame = PopupFrame("DataTransferAttention", "データ引き継ぎ",
                            "この端末のデータは引き継いだデータに置き換わります。\nよろしいですか？");
    auto* dialog = frame.root->AddComponent<DataTransferAttention>();
    dialog->fader = frame.root->GetComponent<UI::FadeBehaviour>();
    dialog->closeButton = MakeButton("CloseButton", frame.panel, "×", kClosePosition, kCloseSize);
    dialog->cancelButton = MakeButton("CancelButton", frame.panel, "キャンセル", kLeftPosition);
    // Decide here accepts that the restored data replaces the data on this device.
    dialog->decideButton = MakeButton("DecideButton", frame.panel, "引き継ぐ", kRightPosition);
    return frame.root;
}

Template AccountLinkTemplates::DataTransferConfirmTemplate() {
    auto frame = PopupFrame("DataTransferConfirm", "データ引き継ぎ完了", "データを引き継ぎました。");
    auto* dialog = frame.root->AddComponent<DataTransferConfirm>();
    dialog->fader = frame.root->GetComponent<UI::FadeBehaviour>();
    dialog->closeButton = MakeButton("CloseButton", frame.panel, "×", kClosePosition, kCloseSize);
    dialog->playerNameText = Label("PlayerNameText", frame.panel, "", {600.0f, 60.0f}, {0.0f, -40.0f});
    dialog->playerLevelText = Label("PlayerLevelText", frame.panel, "", {600.0f, 60.0f}, {0.0f, -100.0f});
    // The message reports a finished transfer, so there is nothing to cancel: a single OK sits
    // centred in the row that the button pairs use elsewhere.
    dialog->decideButton = MakeButton("DecideButton", frame.panel, "OK", {0.0f, -180.0f});
    return frame.root;
}

// Nothing is built at this point; a lambda creates its tree when it is run. Loading a dialog takes
// the same address constant as its registration.
void AccountLinkTemplates::Register() {
    using Platform::Assets::TemplateRegistry;
    TemplateRegistry::Register(AccountLinkDialogAddress, [] { return AccountLinkDialogTemplate(); });
    TemplateRegistry::Register(BackupAttentionAddress, [] { return BackupAttentionTemplate(); });
    TemplateRegistry::Register(BackupConfirmAddress, [] { return BackupConfirmTemplate(); });
    TemplateRegistry::Register(DataTransferAttentionAddress, [] { return DataTransferAttentionTemplate(); });
    TemplateRegistry::Register(DataTransferConfirmAddress, [] { return DataTransferConfirmTemplate(); });
}

}  // namespace Orvik::Title
