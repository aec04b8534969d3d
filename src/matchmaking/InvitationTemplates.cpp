#include "src/matchmaking/InvitationTemplates.h"
#include "src/ui/ScreenCanvas.h"

#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/data/PlayerRank.h"
#include "src/matchmaking/BattleMatchMakingFriendListItem.h"
#include "src/matchmaking/BattleMatchMakingTeamInvitationPresenter.h"
#include "src/matchmaking/BattleMatchMakingTeamInvitationView.h"
#include "src/matchmaking/IncomingInvitationListItem.h"
#include "src/matchmaking/IncomingInvitationPresenter.h"
#include "src/matchmaking/IncomingInvitationView.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/CanvasGroupAlphaTween.h"
#include "src/ui/DateTimeText.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/OrvikButton.h"
#include "src/ui/PaginationView.h"
#include "src/ui/PlayerRankIcon.h"
#include "src/ui/ProfileIcon.h"
#include "src/ui/RankNumber.h"
#include "src/ui/UIRoot.h"
#include "src/matchmaking/MatchMakingTemplateParts.h"

namespace Orvik {

using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Math::Vector2;

namespace {

using Parts = MatchMakingTemplateParts;

constexpr const char* RankIconPrefix = "Assets/Orvik/UI/RankIcons/";

UI::OrvikButton* Button(const std::string& name, GameObject* parent, const std::string& caption, Vector2 size, Vector2 position,
                        Platform::UI::Text** captionText = nullptr) {
    auto* go = Parts::Node(name, parent, size, position);
    auto* button = go->AddComponent<UI::OrvikButton>();
    button->SetTargetGraphic(go->AddComponent<Platform::UI::Image>());
    auto* text = Parts::Label("Text", go, caption, {size.x - 20.0f, size.y - 20.0f});
    if (captionText) *captionText = text;
    return button;
}

UI::UITemplates::Template ScreenRoot(const std::string& name) {
    auto root = GameObject::CreateTemplate(name);
    root->AddComponent<Platform::UI::RectTransform>();
    Orvik::UI::ScreenCanvas::AddTo(root.get());
    root->AddComponent<UI::UIRoot>();
    return root;
}

UI::DateTimeText* DateText(const std::string& name, GameObject* parent, Vector2 size, Vector2 position, UI::DateTimeText::DisplayType type) {
    auto* label = Parts::Label(name, parent, "", size, position);
    auto* date = label->gameObject()->AddComponent<UI::DateTimeText>();
    date->text = label;
    date->displayType = type;
    return date;
}

UI::PlayerRankIcon* RankIcon(GameObject* parent, Vector2 position) {
    auto* go = Parts::Node("PlayerRankIcon", parent, {80.0f, 80.0f}, position);
    auto* icon = go->AddComponent<UI::PlayerRankIcon>();
    using SharedModels::PlayerRankGrade;
    const std::pair<PlayerRankGrade, const char*> grades[] = {
        {PlayerRankGrade::Beginner, "Beginner"}, {PlayerRankGrade::Bronze, "Bronze"},     {PlayerRankGrade::Silver, "Silver"},
        {PlayerRankGrade::Gold, "Gold"},         {PlayerRankGrade::Platinum, "Platinum"}, {PlayerRankGrade::Diamond, "Diamond"},
        {PlayerRankGrade::Prime, "Prime"}};
    for (const auto& [grade, gradeName] : grades)
        icon->iconMap[grade] = Platform::Assets::AssetReference(std::string(RankIconPrefix) + gradeName);
    icon->icon = Parts::Sprite("Icon", go, {80.0f, 80.0f});
    auto* number = Parts::Node("Number", go, {80.0f, 20.0f}, {0.0f, -40.0f})->AddComponent<UI::RankNumber>();
    number->rank1 = Parts::Node("1", number->gameObject(), {16.0f, 16.0f});
    number->rank2 = Parts::Node("2", number->gameObject(), {16.0f, 16.0f});
    number->rank3 = Parts::Node("3", number->gameObject(), {16.0f, 16.0f});
    number->rank4 = Parts::Node("4", number->gameObject(), {16.0f, 16.0f});
    number->rank5 = Parts::Node("5", number->gameObject(), {16.0f, 16.0f});
    icon->rankNumber = number;
    return icon;
}

BattleMatchMakingFriendListItem* FriendRow(GameObject* content) {
    auto* go = Parts::Node("FriendListItem", content, {1400.0f, 80.0f});
    Parts::Picture(go, Color(0.12f, 0.13f, 0.18f, 0.9f));
    auto* row = go->AddComponent<BattleMatchMakingFriendListItem>();
    auto* iconNode = Parts::Node("ProfileIcon", go, {76.0f, 76.0f}, {-640.0f, 0.0f});
    auto* profile = iconNode->AddComponent<Icon::ProfileIcon>();
    profile->frameBgImage = Parts::Sprite("FrameBg", iconNode, {76.0f, 76.0f});
    profile->iconImage = Parts::Sprite("Icon", iconNode, {64.0f, 64.0f});
    profile->frameFgImage = Parts::Sprite("FrameFg", iconNode, {76.0f, 76.0f});
    row->profileIcon = profile;
    row->playerRankIcon = RankIcon(go, {-520.0f, 0.0f});
    row->playerName = Parts::Label("PlayerName", go, "", {420.0f, 40.0f}, {-220.0f, 18.0f});
    row->profileTitleText = Parts::Label("ProfileTitle", go, "", {420.0f, 32.0f}, {-220.0f, -20.0f});
    row->lastLoggedInText = DateText("LastLoggedIn", go, {280.0f, 40.0f}, {160.0f, 0.0f}, UI::DateTimeText::DisplayType::Ago);
    row->profileButton = Button("ProfileButton", go, "プロフィール", {200.0f, 64.0f}, {400.0f, 0.0f});
    Platform::UI::Text* inviteText = nullptr;
    row->inviteButton = Button("InviteButton", go, BattleMatchMakingFriendListItem::InviteText, {200.0f, 64.0f}, {610.0f, 0.0f}, &inviteText);
    row->inviteButtonText = inviteText;
    return row;
}

}  // namespace

UI::UITemplates::Template InvitationTemplates::TeamInvitationDialogTemplate() {
    auto root = ScreenRoot("TeamInvitationDialog");
    auto* panel = Parts::Node("Panel", root.get(), {1500.0f, 960.0f});
    Parts::Picture(panel, Color(0.08f, 0.09f, 0.12f, 0.96f));
    auto* view = root->AddComponent<BattleMatchMakingTeamInvitationView>();
    view->fadeBehaviour = Parts::AlphaFade(panel);
    Parts::Label("Title", panel, "フレンド招待", {600.0f, 70.0f}, {0.0f, 430.0f});
    view->closeButton = Button("CloseButton", panel, "閉じる", {200.0f, 70.0f}, {630.0f, 430.0f});
    auto* content = Parts::Node("ListContent", panel, {1420.0f, 800.0f}, {0.0f, -10.0f});
    view->listContentRoot = content;
    view->itemTemplate = FriendRow(content);
    auto* notice = Parts::Label("NotFriendText", panel, "招待できるフレンドがいません", {800.0f, 60.0f}, {0.0f, 0.0f});
    notice->gameObject()->SetActive(false);
    view->notFriendText = notice->gameObject();

    auto* pagesNode = Parts::Node("Pagination", panel, {1000.0f, 80.0f}, {0.0f, -430.0f});
    auto* pages = pagesNode->AddComponent<UI::PaginationView>();
    pages->pageJumpStartPageButton = Button("FirstPageButton", pagesNode, "<<", {90.0f, 70.0f}, {-380.0f, 0.0f});
    pages->pageLeftButton = Button("PrevPageButton", pagesNode, "<", {90.0f, 70.0f}, {-270.0f, 0.0f});
    auto* dropdownNode = Parts::Node("PageDropdown", pagesNode, {300.0f, 70.0f});
    auto* dropdown = dropdownNode->AddComponent<Platform::UI::Dropdown>();
    dropdown->SetTargetGraphic(dropdownNode->AddComponent<Platform::UI::Image>());
    pages->dropdown = dropdown;
    pages->pageRightButton = Button("NextPageButton", pagesNode, ">", {90.0f, 70.0f}, {270.0f, 0.0f});
    pages->pageJumpEndPageButton = Button("LastPageButton", pagesNode, ">>", {90.0f, 70.0f}, {380.0f, 0.0f});

    auto* presenter = root->AddComponent<BattleMatchMakingTeamInvitationPresenter>();
    presenter->view = view;
    presenter->paginationView = pages;
    return root;
}

UI::UITemplates::Template InvitationTemplates::IncomingInvitationTemplate() {
    auto root = ScreenRoot("IncomingInvitationUI");
    auto* panel = Parts::Node("Panel", root.get(), {1200.0f, 900.0f});
    Parts::Picture(panel, Color(0.08f, 0.09f, 0.12f, 0.96f));
    auto* view = root->AddComponent<IncomingInvitationView>();
    view->fader = Parts::AlphaFade(panel);
    Parts::Label("Title", panel, "招待一覧", {600.0f, 70.0f}, {0.0f, 400.0f});
    view->closeButton = Button("CloseButton", panel, "閉じる", {200.0f, 70.0f}, {480.0f, 400.0f});
    auto* content = Parts::Node("ListContent", panel, {1120.0f, 720.0f}, {0.0f, -20.0f});
    view->contentRoot = content;
    auto* rowNode = Parts::Node("IncomingInvitationListItem", content, {1100.0f, 90.0f});
    Parts::Picture(rowNode, Color(0.12f, 0.13f, 0.18f, 0.9f));
    auto* row = rowNode->AddComponent<IncomingInvitationListItem>();
    row->playerNameText = Parts::Label("PlayerName", rowNode, "", {420.0f, 44.0f}, {-300.0f, 20.0f});
    row->invitedAtText = DateText("InvitedAt", rowNode, {420.0f, 36.0f}, {-300.0f, -26.0f}, UI::DateTimeText::DisplayType::InviteAgo);
    row->acceptButton = Button("AcceptButton", rowNode, "参加", {200.0f, 80.0f}, {220.0f, 0.0f});
    row->declineButton = Button("DeclineButton", rowNode, "拒否", {200.0f, 80.0f}, {440.0f, 0.0f});
    view->itemTemplate = row;
    // Shown until the first rows arrive: a list that opens empty relies on it.
    auto* notice = Parts::Label("NoItemText", panel, "招待はありません", {800.0f, 60.0f}, {0.0f, 0.0f});
    view->noItemTextRoot = notice->gameObject();

    root->AddComponent<IncomingInvitationPresenter>()->view = view;
    return root;
}

void InvitationTemplates::Register() {
    using Platform::Assets::TemplateRegistry;
    TemplateRegistry::Register(TeamInvitationDialogAddress, [] { return TeamInvitationDialogTemplate(); });
    TemplateRegistry::Register(IncomingInvitationUIAddress, [] { return IncomingInvitationTemplate(); });
}

}  // namespace Orvik
