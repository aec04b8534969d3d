/*
 * Builds the menu screen and the back window in code, each as a screen root with a panel, its
 * buttons, a view and a presenter. The view gets references to the fader and buttons, and the
 * presenter gets the view. Register ties each builder to its asset address.
 */
#include "src/home/menu/MenuTemplates.h"

#include <string>

#include "platform/assets/TemplateRegistry.h"
#include "platform/ui/Image.h"
#include "src/home/menu/BackWindowUIPresenter.h"
#include "src/home/menu/MenuUIPresenter.h"
#include "src/home/menu/ScreenParts.h"

namespace Orvik::Home {

using Platform::Core::GameObject;
using Template = UI::UITemplates::Template;

Template MenuTemplates::MenuUITemplate() {
    // Screen fills this in through the pointer it is given, so it can be read only after that
    // call.
    UI::FadeBehaviour* fader = nullptr;
    // The screens it opens set the bars for themselves; the menu keeps those of the screen below.
    auto root = ScreenParts::Screen("MenuUI", HeaderMode::Keep, FooterMode::Keep, &fader);
    auto* panel = ScreenParts::Node("Panel", root.get(), {600.0f, 1000.0f}, {600.0f, 0.0f});
    panel->AddComponent<Platform::UI::Image>();
    auto* view = root->AddComponent<MenuUIView>();
    view->fader = fader;
    float y = 420.0f;
    // Captures y by reference, so the order of the calls below is the order down the panel. The
    // first button lands at 420, the second at 330 and the tenth at 420 - 9 * 90 = -390.
    auto entry = [&](const std::string& name, const std::string& caption) {
        auto* button = ScreenParts::MakeButton(name, panel, caption, {0.0f, y}, {520.0f, 80.0f});
        y -= 90.0f;
        return button;
    };
    view->menuCloseButton = entry("MenuCloseButton", "閉じる");
    view->rankingButton = entry("RankingButton", "ランキング");
    view->infoButton = entry("InfoButton", "お知らせ");
    view->belongingsButton = entry("BelongingsButton", "所持品");
    view->historyButton = entry("HistoryButton", "アイテム履歴");
    view->helpButton = entry("HelpButton", "ヘルプ");
    view->settingButton = entry("SettingButton", "設定");
    view->backupButton = entry("BackupButton", "データ連携");
    view->supportButton = entry("SupportButton", "サポート");
    view->titleBackButton = entry("TitleBackButton", "タイトルへ戻る");
    // Without this link the presenter's Awake returns early, and the menu neither shows itself nor
    // reacts to clicks.
    root->AddComponent<MenuUIPresenter>()->menuUIView = view;
    return root;
}

Template MenuTemplates::BackWindowUITemplate() {
    UI::FadeBehaviour* fader = nullptr;
    auto root = ScreenParts::Screen("BackWindowUI", HeaderMode::Keep, FooterMode::Keep, &fader);
    auto* panel = ScreenParts::Node("Panel", root.get(), {960.0f, 560.0f});
    panel->AddComponent<Platform::UI::Image>();
    ScreenParts::Label("Message", panel, "タイトル画面に戻りますか？", {900.0f, 200.0f}, {0.0f, 60.0f});
    auto* view = root->AddComponent<BackWindowUIView>();
    view->fader = fader;
    // MakeButton takes the position before the size, the reverse of Node and Label: this one sits
    // at (430, 230) and measures 80 by 80.
    view->windowCloseButton = ScreenParts::MakeButton("WindowCloseButton", panel, "×", {430.0f, 230.0f}, {80.0f, 80.0f});
    view->noButton = ScreenParts::MakeButton("NoButton", panel, "いいえ", {-200.0f, -180.0f});
    view->yesButton = ScreenParts::MakeButton("YesButton", panel, "はい", {200.0f, -180.0f});
    root->AddComponent<BackWindowUIPresenter>()->backWindowView = view;
    return root;
}

void MenuTemplates::Register() {
    using Platform::Assets::TemplateRegistry;
    TemplateRegistry::Register(MenuUIAddress, [] { return MenuUITemplate(); });
    TemplateRegistry::Register(BackWindowUIAddress, [] { return BackWindowUITemplate(); });
}

}  // namespace Orvik::Home
