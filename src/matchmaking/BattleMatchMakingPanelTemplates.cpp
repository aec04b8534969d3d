/*
 * Builds the object trees of the selection panel and the team-member menu in code and links each
 * component to its widgets as they are made. Helpers in the unnamed namespace make one piece each,
 * such as a player slot or the item pop-up, and return its main component, which BuildBasePanelOn
 * stores in the panel's fields. TeamMenuTemplate and BasePanelTemplate start from a new template
 * root and return it, while BuildBasePanelOn adds to a node that the caller supplies. Creation
 * order matters wherever siblings overlap, because a later sibling is drawn over an earlier one.
 */
#include "src/matchmaking/BattleMatchMakingPanelTemplates.h"
#include "src/ui/ScreenCanvas.h"

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/characters/CharacterSelectListItem.h"
#include "src/matchmaking/BattleMatchMakingBasePanel.h"
#include "src/matchmaking/BattleMatchMakingCharacterSelectionPanel.h"
#include "src/matchmaking/BattleMatchMakingItemDetailDialog.h"
#include "src/matchmaking/BattleMatchMakingItemElement.h"
#include "src/matchmaking/BattleMatchMakingItemSelectionButton.h"
#include "src/matchmaking/BattleMatchMakingItemSelectionPanel.h"
#include "src/matchmaking/BattleMatchMakingRoomPlayerItem.h"
#include "src/matchmaking/BattleTeamMenu.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/CanvasGroupAlphaTween.h"
#include "src/ui/CharacterIcon.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/OrvikButton.h"
#include "src/ui/OrvikToggle.h"
#include "src/ui/ProfileIcon.h"
#include "src/ui/Tab.h"
#include "src/ui/UIRoot.h"
#include "src/matchmaking/MatchMakingTemplateParts.h"

namespace Orvik {

using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Math::Vector2;

namespace {

using Parts = MatchMakingTemplateParts;

// One Image serves as the button's face and as its target graphic. A caption gets a label 20 units
// smaller each way, so a 240 by 80 button holds a 220 by 60 text box. An empty caption adds no
// label, which leaves the face free for a caller's own icons.
UI::OrvikButton* Button(const std::string& name, GameObject* parent, const std::string& caption, Vector2 size, Vector2 position) {
    auto* go = Parts::Node(name, parent, size, position);
    auto* button = go->AddComponent<UI::OrvikButton>();
    button->SetTargetGraphic(go->AddComponent<Platform::UI::Image>());
    if (!caption.empty()) Parts::Label("Text", go, caption, {size.x - 20.0f, size.y - 20.0f});
    return button;
}

BattleMatchMakingRoomPlayerItem* PlayerSlot(const std::string& name, GameObject* parent, Vector2 position) {
    auto* go = Parts::Node(name, parent, {440.0f, 120.0f}, position);
    auto* slot = go->AddComponent<BattleMatchMakingRoomPlayerItem>();
    auto* button = go->AddComponent<Platform::UI::Button>();
    auto* face = go->AddComponent<Platform::UI::Image>();
    face->color = Color(0.12f, 0.13f, 0.18f, 0.9f);
    button->SetTargetGraphic(face);
    slot->button = button;

    // The three sprites are made from back to front: the 84-unit icon lies over the background and
    // under the front frame, so the frame can cover its edge.
    auto* icon = Parts::Node("ProfileIcon", go, {100.0f, 100.0f}, {-160.0f, 0.0f});
    auto* profile = icon->AddComponent<Icon::ProfileIcon>();
    profile->frameBgImage = Parts::Sprite("FrameBg", icon, {100.0f, 100.0f});
    profile->iconImage = Parts::Sprite("Icon", icon, {84.0f, 84.0f});
    profile->frameFgImage = Parts::Sprite("FrameFg", icon, {100.0f, 100.0f});
    slot->profileIcon = profile;
    slot->playerName = Parts::Label("PlayerName", go, "", {260.0f, 44.0f}, {40.0f, 24.0f});
    slot->rank = Parts::Label("Rank", go, "", {260.0f, 36.0f}, {40.0f, -24.0f});
    slot->rollIcon = Parts::Sprite("RollIcon", go, {40.0f, 40.0f}, {190.0f, 30.0f});
    auto* ready = Parts::Node("ReadyImage", go, {120.0f, 36.0f}, {150.0f, -30.0f});
    Parts::Picture(ready, Color(0.2f, 0.8f, 0.3f, 1.0f));
    Parts::Label("Text", ready, "READY", {110.0f, 30.0f});
    // Hidden until SetReady(true); switching the node takes the plate and its READY text together.
    ready->SetActive(false);
    slot->readyImage = ready;
    auto* leader = Parts::Node("LeaderIcon", go, {40.0f, 40.0f}, {-210.0f, 50.0f});
    Parts::Picture(leader, Color(1.0f, 0.8f, 0.2f, 1.0f));
    leader->SetActive(false);
    slot->leaderIcon = leader;
    // The anchor has no picture. It only marks the spot that MenuAnchor() returns, 140 units below
    // the slot's own position.
    slot->menuAnchor = Parts::Node("MenuAnchor", go, {10.0f, 10.0f}, {0.0f, -140.0f})->GetComponent<Platform::UI::RectTransform>();
    return slot;
}

BattleMatchMakingItemSelectionButton* ItemSlotButton(const std::string& name, GameObject* parent, Vector2 position) {
    auto* slot = Button(name, parent, "", {120.0f, 120.0f}, position);
    auto* go = slot->gameObject();
    auto* view = go->AddComponent<BattleMatchMakingItemSelectionButton>();
    view->button = slot;
    view->itemImage = Parts::Sprite("ItemImage", go, {100.0f, 100.0f});
    // Only the image component is disabled, its node stays active; a new slot therefore shows just
    // the grey empty icon on the button face.
    view->itemImage->icon->SetEnabled(false);
    auto* empty = Parts::Node("EmptyIcon", go, {60.0f, 60.0f});
    Parts::Picture(empty, Color(0.5f, 0.5f, 0.5f, 1.0f));
    view->emptyIcon = empty;
    return view;
}

BattleMatchMakingCharacterSelectionPanel* CharacterList(GameObject* parent) {
    auto* go = Parts::Node("CharacterSelectionPanel", parent, {1200.0f, 760.0f});
    auto* list = go->AddComponent<BattleMatchMakingCharacterSelectionPanel>();
    list->fader = Parts::AlphaFade(go);
    // Takes raycasts so that a tap between the controls lands on this pop-up and not on the slots
    // beneath it.
    Parts::Picture(go, Color(0.1f, 0.1f, 0.14f, 0.95f))->raycastTarget = true;
    Parts::Label("Title", go, "キャラクター選択", {600.0f, 60.0f}, {0.0f, 330.0f});
    list->decideButton = Button("DecideButton", go, "決定", {240.0f, 80.0f}, {0.0f, -320.0f});
    list->contentRoot = Parts::Node("Content", go, {1120.0f, 520.0f}, {0.0f, 10.0f})->transform();

    // The row template is a child of the panel and not of Content, which keeps it apart from the
    // rows listed there.
    auto* rowGo = Parts::Node("CharacterSelectListItem", go, {260.0f, 120.0f});
    auto* row = rowGo->AddComponent<Characters::CharacterSelectListItem>();
    auto* select = rowGo->AddComponent<UI::OrvikButton>();
    select->SetTargetGraphic(rowGo->AddComponent<Platform::UI::Image>());
    row->selectButton = select;
    auto* iconGo = Parts::Node("CharacterIcon", rowGo, {100.0f, 100.0f}, {-70.0f, 0.0f});
    // The references form a chain on one object: CharacterIcon points to the AsyncSprite, and that
    // to the Image. White as the tint leaves a sprite's own colours unchanged.
    auto* icon = iconGo->AddComponent<Icon::CharacterIcon>();
    auto* iconSprite = iconGo->AddComponent<UI::AsyncSprite>();
    iconSprite->icon = Parts::Picture(iconGo, Color::white());
    icon->icon = iconSprite;
    row->characterIcon = icon;
    row->characterName = Parts::Label("Name", rowGo, "", {140.0f, 40.0f}, {60.0f, 25.0f});
    row->levelText = Parts::Label("Level", rowGo, "", {140.0f, 36.0f}, {60.0f, -25.0f});
    row->roleIcon = Parts::Sprite("RoleIcon", rowGo, {36.0f, 36.0f}, {105.0f, 40.0f});
    // Made after the icon and the labels so that its 60 percent black darkens the whole row, and
    // before the free-play mark, which stays bright on top.
    auto* gray = Parts::Node("GrayOut", rowGo, {260.0f, 120.0f});
    Parts::Picture(gray, Color(0.0f, 0.0f, 0.0f, 0.6f));
    gray->SetActive(false);
    row->grayOut = gray;
    auto* trial = Parts::Node("FreePlayMark", rowGo, {100.0f, 30.0f}, {-70.0f, 45.0f});
    Parts::Label("Text", trial, "無料", {90.0f, 26.0f});
    trial->SetActive(false);
    row->freePlayMark = trial;
    list->itemTemplate = row;
    return list;
}

// Tabs and pages both start with weapons chosen, so the first view agrees without any tab event.
// Keep the two starting states in step when changing either.
BattleMatchMakingItemSelectionPanel* ItemPopup(GameObject* parent) {
    auto* go = Parts::Node("ItemSelectionPanel", parent, {1400.0f, 820.0f});
    auto* popup = go->AddComponent<BattleMatchMakingItemSelectionPanel>();
    popup->fader = Parts::AlphaFade(go);
    Parts::Picture(go, Color(0.1f, 0.1f, 0.14f, 0.95f))->raycastTarget = true;
    popup->decideButton = Button("DecideButton", go, "決定", {240.0f, 80.0f}, {200.0f, -350.0f});
    popup->closeButton = Button("CloseButton", go, "閉じる", {240.0f, 80.0f}, {-200.0f, -350.0f});

    auto* tabs = Parts::Node("Tabs", go, {600.0f, 80.0f}, {-350.0f, 350.0f});
    auto* tab = tabs->AddComponent<UI::Tab>();
    float x = -150.0f;
    // Each id names its toggle's node and is also the key stored beside the toggle in the tab. x
    // takes the values -150 and 150, which leaves 20 units between toggles 280 wide.
    for (const char* id : {BattleMatchMakingItemSelectionPanel::WeaponTabId, BattleMatchMakingItemSelectionPanel::SupportTabId}) {
        auto* toggleGo = Parts::Node(id, tabs, {280.0f, 80.0f}, {x, 0.0f});
        auto* toggle = toggleGo->AddComponent<UI::OrvikToggle>();
        toggle->SetTargetGraphic(toggleGo->AddComponent<Platform::UI::Image>());
        // The id is wrapped in a std::string because == on two character pointers would compare
        // addresses instead of text.
        Parts::Label("Text", toggleGo, std::string(id) == "Weapon" ? "武器" : "サポート", {260.0f, 60.0f});
        // Sets the starting state without raising a change event.
        toggle->SetIsOnWithoutNotify(std::string(id) == BattleMatchMakingItemSelectionPanel::WeaponTabId);
        tab->toggles.push_back({id, toggle});
        x += 300.0f;
    }
    popup->toggleTab = tab;

    // The two pages share the list area; the weapons page shows first.
    for (bool weapons : {true, false}) {
        // Both pages get the same size and position, so just one of them may be active at a time.
        auto* page = Parts::Node(weapons ? "WeaponsView" : "SupportsView", go, {860.0f, 560.0f}, {-230.0f, 20.0f});
        auto* content = Parts::Node("Content", page, {860.0f, 560.0f});
        // The empty text is a sibling of Content, so destroying the list's children leaves it in
        // place.
        auto* empty = Parts::Label("EmptyText", page, weapons ? "所持している武器はありません" : "所持しているサポートアイテムはありません",
                            {700.0f, 60.0f})->gameObject();
        empty->SetActive(false);
        if (weapons) {
            popup->weaponsView = page;
            popup->weaponContentRoot = content->transform();
            popup->weaponsEmptyText = empty;
        } else {
            page->SetActive(false);
            popup->supportsView = page;
            popup->supportContentRoot = content->transform();
            popup->supportsEmptyText = empty;
        }
    }
    auto* onlyOne = Parts::Label("OnlyOneWeaponText", go, "武器は1つまで装備できます", {700.0f, 50.0f}, {-230.0f, 290.0f})->gameObject();
    onlyOne->SetActive(false);
    popup->onlyOneWeaponText = onlyOne;

    // Entry templates stay outside the lists, whose children each opening destroys.
    auto* templates = Parts::Node("Templates", go, {0.0f, 0.0f});
    auto* remove = Button("RemoveButton", templates, "はずす", {160.0f, 160.0f}, {});
    // The remove entry is kept as a plain object because it has no view component of its own,
    // whereas the item entry is kept through its BattleMatchMakingItemElement.
    popup->removeButtonTemplate = remove->gameObject();
    auto* entryButton = Button("ItemElement", templates, "", {160.0f, 160.0f}, {});
    auto* entryGo = entryButton->gameObject();
    auto* entry = entryGo->AddComponent<BattleMatchMakingItemElement>();
    entry->button = entryButton;
    entry->itemIcon = Parts::Sprite("ItemIcon", entryGo, {120.0f, 120.0f}, {0.0f, 10.0f});
    entry->remainingText = Parts::Label("Remaining", entryGo, "", {60.0f, 36.0f}, {50.0f, -55.0f});
    entry->equippedText = Parts::Label("Equipped", entryGo, "", {150.0f, 36.0f}, {0.0f, 55.0f});
    // Made last in the entry, so the half-transparent frame tints the icon and texts when it is
    // shown.
    auto* frame = Parts::Node("SelectFrame", entryGo, {160.0f, 160.0f});
    Parts::Picture(frame, Color(1.0f, 0.9f, 0.3f, 0.5f));
    frame->SetActive(false);
    entry->selectFrame = frame;
    popup->itemElement = entry;

    // Stands to the right of the pages: the centres are 690 apart (-230 and 460) and the half
    // widths add up to 430 + 220 = 650, which leaves a gap of 40.
    auto* detailGo = Parts::Node("ItemDetailDialog", go, {440.0f, 560.0f}, {460.0f, 20.0f});
    Parts::Picture(detailGo, Color(0.16f, 0.17f, 0.22f, 1.0f));
    auto* detail = detailGo->AddComponent<BattleMatchMakingItemDetailDialog>();
    detail->itemIcon = Parts::Sprite("ItemIcon", detailGo, {160.0f, 160.0f}, {0.0f, 160.0f});
    detail->title = Parts::Label("Title", detailGo, "", {400.0f, 50.0f}, {0.0f, 40.0f});
    detail->remaining = Parts::Label("Remaining", detailGo, "", {400.0f, 40.0f}, {0.0f, -10.0f});
    detail->description = Parts::Label("Description", detailGo, "", {400.0f, 200.0f}, {0.0f, -150.0f});
    detailGo->SetActive(false);
    popup->itemDetailDialog = detail;
    return popup;
}

}  // namespace

BattleMatchMakingPanelTemplates::Template BattleMatchMakingPanelTemplates::TeamMenuTemplate() {
    auto root = GameObject::CreateTemplate("BattleTeamMenu");
    root->AddComponent<Platform::UI::RectTransform>();
    Orvik::UI::ScreenCanvas::AddTo(root.get());
    root->AddComponent<UI::UIRoot>();
    auto* menu = root->AddComponent<BattleTeamMenu>();
    menu->fader = Parts::AlphaFade(root.get());
    // A tap beside the menu's content stays on the menu.
    root->AddComponent<Platform::UI::Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.0f);
    auto* content = Parts::Node("Content", root.get(), {360.0f, 420.0f});
    Parts::Picture(content, Color(0.14f, 0.15f, 0.2f, 0.97f));
    menu->contentRoot = content->GetComponent<Platform::UI::RectTransform>();
    menu->playerNameText = Parts::Label("PlayerName", content, "", {320.0f, 50.0f}, {0.0f, 170.0f});
    // The first three buttons are 80 apart (95, 15, -65) and 70 tall, so 10 units separate them.
    // The close button follows after 85 units and stands slightly apart.
    menu->profileButton = Button("ProfileButton", content, "プロフィール", {300.0f, 70.0f}, {0.0f, 95.0f});
    menu->transferLeaderButton = Button("TransferLeaderButton", content, "リーダー譲渡", {300.0f, 70.0f}, {0.0f, 15.0f});
    menu->kickButton = Button("KickButton", content, "キック", {300.0f, 70.0f}, {0.0f, -65.0f});
    menu->closeButton = Button("CloseButton", content, "閉じる", {300.0f, 70.0f}, {0.0f, -150.0f});
    return root;
}

// Call this once per node: each call adds another panel component and another full set of
// children. The parts become children of the node, except for the team menu template, which has a
// root of its own.
BattleMatchMakingBasePanel* BattleMatchMakingPanelTemplates::BuildBasePanelOn(GameObject* node) {
    auto* panel = node->AddComponent<BattleMatchMakingBasePanel>();
    panel->fader = Parts::AlphaFade(node);
    panel->mainPlayerItem = PlayerSlot("MainPlayerItem", node, {-640.0f, 200.0f});
    const char* names[] = {"Player1Item", "Player2Item", "Player3Item", "Player4Item"};
    // Pointers to the four fields let one loop fill them. The order must match the names above, so
    // that player1Item gets the node "Player1Item".
    Platform::Core::Ref<BattleMatchMakingRoomPlayerItem>* others[] = {&panel->player1Item, &panel->player2Item, &panel->player3Item,
                                                                       &panel->player4Item};
    // y runs through 330, 170, 10 and -150; with slots 120 tall, 40 units stay free between
    // neighbours.
    for (int i = 0; i < 4; ++i) *others[i] = PlayerSlot(names[i], node, {640.0f, 330.0f - i * 160.0f});

    auto* roomLine = Parts::Node("RoomIdLine", node, {440.0f, 40.0f}, {-640.0f, 460.0f});
    panel->roomId = Parts::Label("RoomId", roomLine, "", {440.0f, 40.0f});
    panel->changeCharacterButton = Button("ChangeCharacterButton", node, "キャラクター変更", {300.0f, 80.0f}, {-640.0f, 40.0f});
    // The two slots are 140 apart and 120 wide, and their middle, -640, is the x of slot 0 above
    // them.
    panel->firstItemSelectionButton = ItemSlotButton("FirstItemSelectionButton", node, {-710.0f, -100.0f});
    panel->secondItemSelectionButton = ItemSlotButton("SecondItemSelectionButton", node, {-570.0f, -100.0f});
    // The pop-ups come last so that they lie over the slots.
    panel->characterSelectionPanel = CharacterList(node);
    panel->itemSelectionPanel = ItemPopup(node);
    panel->teamMenuTemplate = TeamMenuTemplate();
    return panel;
}

BattleMatchMakingPanelTemplates::Template BattleMatchMakingPanelTemplates::BasePanelTemplate() {
    auto root = GameObject::CreateTemplate("BattleMatchMakingPanel");
    root->AddComponent<Platform::UI::RectTransform>();
    Orvik::UI::ScreenCanvas::AddTo(root.get());
    auto* node = Parts::Node("BattleMatchMakingBasePanel", root.get(), {1920.0f, 1080.0f});
    // The returned panel pointer can be dropped, since the component stays on its node under root
    // and can be found there.
    BuildBasePanelOn(node);
    return root;
}

}  // namespace Orvik
