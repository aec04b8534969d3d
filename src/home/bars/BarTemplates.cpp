/*
 * Builds the header, the footer and a set of simple placeholder screens in code, and registers a
 * builder for each under its address. Each bar starts from BarRoot, gets its installers and a
 * view, has the view's references filled while the nodes are made, and ends with a presenter that
 * receives the view. Register links addresses to builders, while the installers hold only
 * addresses, so both sides must use the same constants. Nothing is built until a registered
 * builder is called.
 */
#include "src/home/bars/BarTemplates.h"
#include "src/ui/ScreenCanvas.h"

#include <memory>
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "src/app/AppScenes.h"
#include "src/home/bars/FooterInstaller.h"
#include "src/home/bars/FooterPresenter.h"
#include "src/home/bars/HeaderInstaller.h"
#include "src/home/bars/HeaderPresenter.h"
#include "src/home/bars/StandInScreen.h"
#include "src/home/bars/StandInScreensInstaller.h"
#include "src/home/menu/BackWindowUIInstaller.h"
#include "src/home/menu/MenuScreenInstallers.h"
#include "src/home/menu/MenuTemplates.h"
#include "src/home/menu/MenuUIInstaller.h"
#include "src/home/menu/ScreenParts.h"
#include "src/matchmaking/IncomingInvitationUIInstaller.h"
#include "src/matchmaking/InvitationTemplates.h"
#include "src/matchmaking/lineup/BattleMatchMakingLineupTemplates.h"
#include "src/profile/ProfileUIPresenter.h"
#include "src/title/AccountLinkInstaller.h"
#include "src/title/AccountLinkTemplates.h"
#include "src/ui/UILayer.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Home {

using Platform::Assets::AssetReference;
using Platform::Core::GameObject;
using Platform::Math::Vector2;
using Template = UI::UITemplates::Template;

namespace {

// The header sits one step above the footer, so it is drawn on top where the two overlap.
constexpr int HeaderSortingOrder = 5000;
constexpr int FooterSortingOrder = 4999;

// A bar's root: a canvas of its own order with its UI root, placed under the application's root.
Template BarRoot(const std::string& name, int sortingOrder) {
    auto root = GameObject::CreateTemplate(name);
    root->AddComponent<Platform::UI::RectTransform>();
    Orvik::UI::ScreenCanvas::AddTo(root.get(), sortingOrder);
    // The layer gets the same order as the canvas above; the two values have to stay equal.
    root->AddComponent<UI::UIRoot>()->layer = std::make_shared<UI::UILayer>(Platform::UI::RenderMode::ScreenSpaceOverlay, sortingOrder);
    return root;
}

// Makes an icon node with a child that holds the picture, then gives the icon an address for each
// of three currency codes, so one icon can show any of them.
Icon::CurrencyIcon* CurrencyIconNode(const std::string& name, GameObject* parent, Vector2 position) {
    auto* go = ScreenParts::Node(name, parent, {64.0f, 64.0f}, position);
    auto* icon = go->AddComponent<Icon::CurrencyIcon>();
    auto* image = ScreenParts::Node("Image", go, {64.0f, 64.0f});
    auto* graphic = image->AddComponent<Platform::UI::Image>();
    // The picture takes no pointer input, so it can't block a button beneath it.
    graphic->raycastTarget = false;
    auto* sprite = image->AddComponent<UI::AsyncSprite>();
    sprite->icon = graphic;
    icon->icon = sprite;
    // Each address is the prefix, the code and ".png"; a new currency needs its code in this list
    // and a picture under that name.
    for (const char* code : {HeaderView::VirtualCurrencyCode, HeaderView::InGameCurrencyCode, HeaderView::RedeemCurrencyCode})
        icon->iconMap[code] = AssetReference(std::string(UI::UITemplates::CurrencyIconPrefix) + code + ".png");
    return icon;
}

// The image behind the sprite ignores pointer input, which matters for the profile icon, whose
// layers lie over the profile button.
UI::AsyncSprite* SpriteNode(const std::string& name, GameObject* parent, Vector2 size) {
    auto* go = ScreenParts::Node(name, parent, size);
    auto* image = go->AddComponent<Platform::UI::Image>();
    image->raycastTarget = false;
    auto* sprite = go->AddComponent<UI::AsyncSprite>();
    sprite->icon = image;
    return sprite;
}

// Hangs the badge under its button, so it moves and hides with it, and leaves it switched off
// until something turns it on.
GameObject* Badge(const std::string& name, Platform::UI::Button* button) {
    auto* badge = ScreenParts::Node(name, button->gameObject(), {32.0f, 32.0f}, {60.0f, 40.0f});
    badge->AddComponent<Platform::UI::Image>()->color = Platform::Math::Color(0.9f, 0.1f, 0.1f, 1.0f);
    badge->SetActive(false);
    return badge;
}

// Used by the header alone; the footer adds its own installer. Each installer is handed addresses
// rather than templates, so Register must have run before those addresses are resolved.
void AddInstallers(GameObject* root) {
    auto* header = root->AddComponent<HeaderInstaller>();
    header->textInputDialogAssetReference = AssetReference(AppScenes::TextInputDialog);
    header->friendUIAssetReference = AssetReference(BarTemplates::FriendUIAddress);
    root->AddComponent<MenuUIInstaller>()->menuUITemplateAssetReference = AssetReference(MenuTemplates::MenuUIAddress);
    root->AddComponent<BackWindowUIInstaller>()->backWindowTemplateAssetReference = AssetReference(MenuTemplates::BackWindowUIAddress);
    root->AddComponent<Title::AccountLinkInstaller>()->UseShippedTemplates();
    MenuScreenInstallers::PlaceOn(*root);
    root->AddComponent<IncomingInvitationUIInstaller>()->incomingInvitationUIAssetReference =
        AssetReference(InvitationTemplates::IncomingInvitationUIAddress);
    root->AddComponent<StandInScreensInstaller>();
}

}  // namespace

Template BarTemplates::HeaderTemplate() {
    auto root = BarRoot("Header", HeaderSortingOrder);
    // A plain pointer for the wiring below; root keeps ownership and is what the method returns.
    auto* go = root.get();
    AddInstallers(go);
    auto* view = go->AddComponent<HeaderView>();

    // Profile, back button, currency and menu each hang under a node of their own that the view
    // holds, so a whole group can be switched through one object, as is done with the redeem part
    // below.
    auto* profile = ScreenParts::Node("PlayerProfile", go, {560.0f, 120.0f}, {-660.0f, 480.0f});
    view->playerProfileObject = profile;
    view->profileButton = ScreenParts::MakeButton("ProfileButton", profile, "", {}, {560.0f, 120.0f});
    auto* icon = ScreenParts::Node("ProfileIcon", profile, {100.0f, 100.0f}, {-220.0f, 0.0f})->AddComponent<Icon::ProfileIcon>();
    // Siblings are drawn in the order they are made, so the icon lies between the frame's
    // background and foreground. Swapping these lines would change what covers what.
    icon->frameBgImage = SpriteNode("FrameBg", icon->gameObject(), {100.0f, 100.0f});
    icon->iconImage = SpriteNode("Icon", icon->gameObject(), {80.0f, 80.0f});
    icon->frameFgImage = SpriteNode("FrameFg", icon->gameObject(), {100.0f, 100.0f});
    view->profileIcon = icon;
    view->userNameText = ScreenParts::Label("UserNameText", profile, "", {360.0f, 50.0f}, {40.0f, 25.0f});
    view->playerLevelText = ScreenParts::Label("PlayerLevelText", profile, "", {360.0f, 40.0f}, {40.0f, -30.0f});

    // Shares its corner with the profile: measured from centres, the button covers x from -950 to
    // -810 and the profile from -940 to -380. Moving either one affects the other.
    auto* back = ScreenParts::Node("BackButtonObject", go, {140.0f, 100.0f}, {-880.0f, 480.0f});
    view->backButtonObject = back;
    view->backButton = ScreenParts::MakeButton("BackButton", back, "戻る", {}, {140.0f, 100.0f});

    auto* currency = ScreenParts::Node("CurrencyObject", go, {800.0f, 80.0f}, {100.0f, 490.0f});
    view->currencyObject = currency;
    view->inGameCurrencyIcon = CurrencyIconNode("InGameCurrencyIcon", currency, {-360.0f, 0.0f});
    view->inGameCurrencyText = ScreenParts::Label("InGameCurrencyText", currency, "", {160.0f, 60.0f}, {-240.0f, 0.0f});
    view->virtualCurrencyIcon = CurrencyIconNode("VirtualCurrencyIcon", currency, {-120.0f, 0.0f});
    view->virtualCurrencyText = ScreenParts::Label("VirtualCurrencyText", currency, "", {160.0f, 60.0f}, {0.0f, 0.0f});
    view->purchaseButton = ScreenParts::MakeButton("PurchaseButton", currency, "+", {100.0f, 0.0f}, {60.0f, 60.0f});
    // A child of the currency node, so hiding the currency hides the redeem part too, whatever its
    // own state.
    auto* redeem = ScreenParts::Node("RedeemObject", currency, {260.0f, 80.0f}, {280.0f, 0.0f});
    view->redeemObject = redeem;
    view->redeemCurrencyIcon = CurrencyIconNode("RedeemCurrencyIcon", redeem, {-80.0f, 0.0f});
    view->redeemCurrencyText = ScreenParts::Label("RedeemCurrencyText", redeem, "", {160.0f, 60.0f}, {40.0f, 0.0f});
    // The redeem currency shows only in the shop's mode.
    redeem->SetActive(false);

    auto* menu = ScreenParts::Node("MenuObject", go, {560.0f, 100.0f}, {680.0f, 480.0f});
    view->menuObject = menu;
    // The four menu buttons stand 140 apart and are 120 wide, which leaves gaps of 20. A fifth
    // would need new positions and a wider node than 560.
    view->incomingInvitationButton = ScreenParts::MakeButton("IncomingInvitationButton", menu, "招待", {-210.0f, 0.0f}, {120.0f, 100.0f});
    view->friendButton = ScreenParts::MakeButton("FriendButton", menu, "フレンド", {-70.0f, 0.0f}, {120.0f, 100.0f});
    // The badge takes the button as its parent, so the button has to be made and stored first.
    view->friendBadge = Badge("FriendBadge", view->friendButton.get());
    view->battlePassButton = ScreenParts::MakeButton("BattlePassButton", menu, "パス", {70.0f, 0.0f}, {120.0f, 100.0f});
    view->battlePassBadge = Badge("BattlePassBadge", view->battlePassButton.get());
    view->menuButton = ScreenParts::MakeButton("MenuButton", menu, "メニュー", {210.0f, 0.0f}, {120.0f, 100.0f});

    // Added last, when the view it receives already has its references.
    go->AddComponent<HeaderPresenter>()->mainView = view;
    return root;
}

Template BarTemplates::FooterTemplate() {
    auto root = BarRoot("Footer", FooterSortingOrder);
    auto* go = root.get();
    go->AddComponent<FooterInstaller>()->battleSelectDialogAssetReference = AssetReference(BattleMatchMakingLineupTemplates::BattleSelectDialogAddress);
    auto* view = go->AddComponent<FooterView>();
    // Placed on the root, so the fade covers the whole bar with all its buttons.
    view->fader = ScreenParts::AlphaFade(go);
    auto* bar = ScreenParts::Node("Bar", go, {1920.0f, 140.0f}, {0.0f, -470.0f});
    view->homeButton = ScreenParts::MakeButton("HomeButton", bar, "ホーム", {-720.0f, 0.0f}, {260.0f, 120.0f});
    view->characterButton = ScreenParts::MakeButton("CharacterButton", bar, "キャラクター", {-420.0f, 0.0f}, {260.0f, 120.0f});
    // The two battle buttons share the middle of the bar. This larger one starts visible and
    // battleButton starts hidden, so code that switches them should show one and hide the other.
    view->homeBattleButton = ScreenParts::MakeButton("HomeBattleButton", bar, "バトル", {0.0f, 20.0f}, {420.0f, 160.0f});
    view->battleButton = ScreenParts::MakeButton("BattleButton", bar, "バトル", {0.0f, 0.0f}, {300.0f, 120.0f});
    view->battleButton->gameObject()->SetActive(false);
    view->gachaButton = ScreenParts::MakeButton("GachaButton", bar, "ガチャ", {420.0f, 0.0f}, {260.0f, 120.0f});
    view->shopButton = ScreenParts::MakeButton("ShopButton", bar, "ショップ", {720.0f, 0.0f}, {260.0f, 120.0f});
    go->AddComponent<FooterPresenter>()->mainView = view;
    return root;
}

// One builder serves all the placeholder screens; they differ only in name, header mode and the
// profile flag. The name is used for the object and also as the visible title.
Template BarTemplates::StandInTemplate(const char* name, HeaderMode headerMode, bool profile) {
    UI::FadeBehaviour* fader = nullptr;
    // Screen hands the fader back through the last argument; StandInScreen receives it below.
    auto root = ScreenParts::Screen(name, headerMode, FooterMode::Keep, &fader);
    auto* panel = ScreenParts::Node("Panel", root.get(), {960.0f, 560.0f});
    panel->AddComponent<Platform::UI::Image>();
    ScreenParts::Label("Title", panel, name, {900.0f, 80.0f}, {0.0f, 200.0f});
    auto* screen = root->AddComponent<StandInScreen>();
    screen->fader = fader;
    screen->closeButton = ScreenParts::MakeButton("CloseButton", panel, "閉じる", {0.0f, -180.0f});
    // Only the row with the profile flag gets this presenter on top of the common parts.
    if (profile) root->AddComponent<Profile::ProfileUIPresenter>();
    return root;
}

// Lists the menu, back window and invitation addresses and the nine placeholder screens. Header,
// footer and the account link templates are not in it, although Register covers them. A new
// placeholder needs an entry both here and in the table in Register.
std::vector<std::string> BarTemplates::Addresses() {
    return {MenuTemplates::MenuUIAddress, MenuTemplates::BackWindowUIAddress, FriendUIAddress, ProfileUIAddress,
            InvitationTemplates::IncomingInvitationUIAddress, InAppPurchaseUIAddress, BattlePassUIAddress, RankingUIAddress, ItemHistoryUIAddress,
            OptionSettingUIAddress, SupportMenuUIAddress, ItemListUIAddress};
}

void BarTemplates::Register() {
    using Platform::Assets::TemplateRegistry;
    // Registers a function, not a finished template; HeaderTemplate runs when that function is
    // called.
    TemplateRegistry::Register(AppScenes::Header, [] { return HeaderTemplate(); });
    TemplateRegistry::Register(AppScenes::Footer, [] { return FooterTemplate(); });
    MenuTemplates::Register();
    Title::AccountLinkTemplates::Register();
    InvitationTemplates::Register();
    // One table row per placeholder screen: its address, its name, the mode the header takes and
    // whether it gets the profile presenter.
    struct StandIn {
        const char* address;
        const char* name;
        HeaderMode headerMode;
        bool profile;
    };
    // The paid currency's shop shows the redeem currency; the other screens keep the bars.
    for (const auto& s : {StandIn{FriendUIAddress, "FriendUI", HeaderMode::Keep, false},
                          StandIn{ProfileUIAddress, "ProfileUI", HeaderMode::Keep, true},
                          StandIn{InAppPurchaseUIAddress, "InAppPurchaseUI", HeaderMode::Shop, false},
                          StandIn{BattlePassUIAddress, "BattlePassUI", HeaderMode::Keep, false},
                          StandIn{RankingUIAddress, "RankingUI", HeaderMode::Keep, false},
                          StandIn{ItemHistoryUIAddress, "ItemHistoryUI", HeaderMode::Keep, false},
                          StandIn{OptionSettingUIAddress, "OptionSettingUI", HeaderMode::Keep, false},
                          StandIn{SupportMenuUIAddress, "SupportMenuUI", HeaderMode::Keep, false},
                          StandIn{ItemListUIAddress, "ItemListUI", HeaderMode::Keep, false}}) {
        // The row is captured by value because the table is a temporary that ends with the loop,
        // while the builder is called later.
        TemplateRegistry::Register(s.address, [s] { return StandInTemplate(s.name, s.headerMode, s.profile); });
    }
}

}  // namespace Orvik::Home
