/*
 * Builds the chat overlay's object tree in code and wires its components to each other.
 * ChatUITemplate makes the root, then the strip, the large panel and the menu area beneath it, and
 * stores the pointers the view and the presenter work with. The helpers create their nodes under a
 * given parent, so the order of calls is also the order of siblings. Names, dates and messages
 * stay blank, and one row in each list serves as the template for the others.
 */
#include "src/matchmaking/ChatTemplates.h"
#include "src/ui/ScreenCanvas.h"

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "src/matchmaking/AbstractChatCommentListLargeItem.h"
#include "src/matchmaking/AbstractChatCommentListSmallItem.h"
#include "src/matchmaking/ChatCommentListLargeView.h"
#include "src/matchmaking/ChatCommentListSmallView.h"
#include "src/matchmaking/ChatPresenter.h"
#include "src/matchmaking/ChatSettingMenu.h"
#include "src/matchmaking/ChatView.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/CanvasGroupAlphaTween.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/UIRoot.h"
#include "src/matchmaking/MatchMakingTemplateParts.h"

namespace Orvik {

using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Math::Vector2;
using Platform::UI::RectTransform;

namespace {

using Parts = MatchMakingTemplateParts;

// Fills the parent, short of the given margins.
GameObject* Stretched(const std::string& name, GameObject* parent, Vector2 offsetMin, Vector2 offsetMax) {
    auto* go = GameObject::Create(name, parent->transform());
    auto* rect = go->AddComponent<RectTransform>();
    // The anchors sit on the parent's corners, so the offsets are distances from its edges:
    // offsetMin from the left and bottom, offsetMax from the right and top, where an inset is
    // negative. For example, {10, 70} and {-70, -10} in a 600 by 120 parent leave 520 by 40.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return go;
}

// Position comes before size here, while Parts::Node takes size first; both are Vector2, so a swap
// still compiles. The caption box is 10 smaller each way, so a 120 by 50 button has 110 by 40 for
// its text.
Platform::UI::Button* MakeButton(const std::string& name, GameObject* parent, const std::string& caption, Vector2 position, Vector2 size) {
    auto* go = Parts::Node(name, parent, size, position);
    auto* button = go->AddComponent<Platform::UI::Button>();
    button->SetTargetGraphic(go->AddComponent<Platform::UI::Image>());
    Parts::Label("Text", go, caption, {size.x - 10.0f, size.y - 10.0f});
    return button;
}

// A scroll list filling `parent` within the margins; its content grows upwards from the bottom
// edge, so the newest row sits at the bottom.
GameObject* ScrollList(GameObject* parent, Vector2 offsetMin, Vector2 offsetMax, Platform::UI::ScrollRect** scroll) {
    auto* viewport = Stretched("Viewport", parent, offsetMin, offsetMax);
    // Takes the drags that scroll it.
    viewport->AddComponent<Platform::UI::Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.0f);
    auto* content = GameObject::Create("Content", viewport->transform());
    auto* contentRect = content->AddComponent<RectTransform>();
    contentRect->SetAnchorMin({0.0f, 0.0f});
    contentRect->SetAnchorMax({1.0f, 0.0f});
    contentRect->SetPivot({0.5f, 0.0f});
    contentRect->SetSizeDelta({0.0f, 0.0f});
    auto* s = viewport->AddComponent<Platform::UI::ScrollRect>();
    s->viewport = viewport->GetComponent<RectTransform>();
    s->content = contentRect;
    *scroll = s;
    return content;
}

UI::AsyncSprite* SpriteNode(const std::string& name, GameObject* parent, Vector2 size) {
    auto* go = Parts::Node(name, parent, size);
    auto* image = go->AddComponent<Platform::UI::Image>();
    // The picture ignores the pointer, so it cannot take a press or drag meant for something
    // behind it.
    image->raycastTarget = false;
    auto* sprite = go->AddComponent<UI::AsyncSprite>();
    sprite->icon = image;
    return sprite;
}

GameObject* RowNode(const std::string& name, GameObject* content, float height) {
    auto* go = GameObject::Create(name, content->transform());
    auto* rect = go->AddComponent<RectTransform>();
    // A row hangs by its top edge from the top of the content and takes the content's full width,
    // so only the height is given. The offset of a lower row is therefore negative in y.
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSizeDelta({0.0f, height});
    return go;
}

void BuildInput(AbstractChatCommentListView* list, GameObject* parent, Vector2 position, float width) {
    // Field and button share `width` around position.x, with 120 for the button and 20 between
    // them. For a width of 580 at 0, the field is 440 wide and centred on -70, from -290 to 150,
    // and the button is centred on 230, from 170 to 290.
    auto* field = Parts::Node("CommentInput", parent, {width - 140.0f, 50.0f}, {position.x - 70.0f, position.y});
    field->AddComponent<Platform::UI::Image>()->color = Color(1.0f, 1.0f, 1.0f, 0.9f);
    list->commentInput = field->AddComponent<Platform::UI::InputField>();
    list->sendButton = MakeButton("SendButton", parent, "送信", {position.x + width / 2.0f - 60.0f, position.y}, {120.0f, 50.0f});
}

ChatCommentListSmallView* BuildSmallView(GameObject* root) {
    auto* go = Parts::Node("SmallView", root, {600.0f, 120.0f}, {-640.0f, -480.0f});
    auto* rect = go->GetComponent<RectTransform>();
    // With the pivot at the bottom, the y of -480 places the strip's lower edge, and a change of
    // height moves only the upper one.
    rect->SetPivot({0.5f, 0.0f});
    go->AddComponent<Platform::UI::Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.4f);
    auto* fader = Parts::AlphaFade(go);
    auto* list = go->AddComponent<ChatCommentListSmallView>();
    list->fader = fader;
    Platform::UI::ScrollRect* scroll = nullptr;
    // The bottom margin of 70 keeps the comments clear of the 60 high input row, and the right one
    // of 70 leaves a column for the 50 wide layout buttons.
    auto* content = ScrollList(go, {10.0f, 70.0f}, {-70.0f, -10.0f}, &scroll);
    list->scrollRect = scroll;
    list->contentRoot = content->transform();
    auto* row = RowNode("CommentTemplate", content, 32.0f);
    auto* item = row->AddComponent<AbstractChatCommentListSmallItem>();
    auto* text = Stretched("Message", row, {}, {})->AddComponent<Platform::UI::Text>();
    text->alignment = Platform::UI::TextAnchor::MiddleLeft;
    text->raycastTarget = false;
    item->messageText = text;
    item->nameColor = Color(1.0f, 0.8f, 0.2f, 1.0f);
    list->template_ = item;
    // Both buttons have the same place and size, so they cover each other whenever both are
    // active.
    list->expandButton = MakeButton("ExpandButton", go, "＋", {270.0f, 90.0f}, {50.0f, 50.0f});
    list->reduceButton = MakeButton("ReduceButton", go, "－", {270.0f, 90.0f}, {50.0f, 50.0f});
    auto* input = Parts::Node("InputRow", go, {600.0f, 60.0f}, {0.0f, 30.0f});
    // The input row has a fader of its own, apart from the strip's, so it can be hidden while the
    // comments stay visible.
    list->inputFader = Parts::AlphaFade(input);
    BuildInput(list, input, {0.0f, 0.0f}, 580.0f);
    return list;
}

ChatCommentListLargeView* BuildLargeView(GameObject* root) {
    auto* go = Parts::Node("LargeView", root, {1400.0f, 860.0f}, {0.0f, 0.0f});
    go->AddComponent<Platform::UI::Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.8f);
    auto* fader = Parts::AlphaFade(go);
    auto* list = go->AddComponent<ChatCommentListLargeView>();
    list->fader = fader;
    list->closeButton = MakeButton("CloseButton", go, "閉じる", {600.0f, 390.0f}, {160.0f, 60.0f});
    Platform::UI::ScrollRect* scroll = nullptr;
    // The margins leave a viewport of 1360 by 680, room for six whole rows of 110.
    auto* content = ScrollList(go, {20.0f, 90.0f}, {-20.0f, -90.0f}, &scroll);
    list->scrollRect = scroll;
    list->contentRoot = content->transform();
    auto* row = RowNode("CommentTemplate", content, 110.0f);
    auto* item = row->AddComponent<AbstractChatCommentListLargeItem>();
    item->rectTransform = row->GetComponent<RectTransform>();
    auto* icon = Parts::Node("ProfileIcon", row, {90.0f, 90.0f}, {-600.0f, 0.0f})->AddComponent<Icon::ProfileIcon>();
    icon->frameBgImage = SpriteNode("FrameBg", icon->gameObject(), {90.0f, 90.0f});
    icon->iconImage = SpriteNode("Icon", icon->gameObject(), {72.0f, 72.0f});
    icon->frameFgImage = SpriteNode("FrameFg", icon->gameObject(), {90.0f, 90.0f});
    item->profileIcon = icon;
    item->playerNameText = Parts::Label("PlayerName", row, "", {400.0f, 40.0f}, {-350.0f, 30.0f});
    item->dateTimeText = Parts::Label("DateTime", row, "", {360.0f, 40.0f}, {300.0f, 30.0f});
    auto* message = Parts::Label("Message", row, "", {1000.0f, 50.0f}, {-50.0f, -25.0f});
    message->alignment = Platform::UI::TextAnchor::MiddleLeft;
    // Messages are typed by players, so markup in them is shown as plain characters.
    message->supportRichText = false;
    item->messageText = message;
    item->chatSettingMenuButton = MakeButton("MenuButton", row, "…", {610.0f, 0.0f}, {80.0f, 80.0f});
    list->template_ = item;
    BuildInput(list, go, {0.0f, -390.0f}, 1360.0f);
    return list;
}

}  // namespace

UI::UITemplates::Template ChatTemplates::ChatUITemplate() {
    auto root = GameObject::CreateTemplate("ChatUI");
    root->AddComponent<RectTransform>();
    Orvik::UI::ScreenCanvas::AddTo(root.get());
    root->AddComponent<UI::UIRoot>();
    auto* view = root->AddComponent<ChatView>();
    view->smallView = BuildSmallView(root.get());
    view->largeView = BuildLargeView(root.get());
    // The area stops 60 short of the top and bottom edges; ChatView::OpenMenu keeps the y of an
    // opened menu within it.
    auto* menuRoot = Stretched("MenuRoot", root.get(), {0.0f, 60.0f}, {0.0f, -60.0f});
    view->menuRoot = menuRoot->transform();
    view->menuRootRectTransform = menuRoot->GetComponent<RectTransform>();
    view->menuPositionX = 420.0f;
    auto* menuGo = Parts::Node("ChatSettingMenu", menuRoot, {240.0f, 200.0f});
    menuGo->AddComponent<Platform::UI::Image>()->color = Color(0.1f, 0.1f, 0.1f, 0.95f);
    // ChatView::Awake switches this menu off, and OpenMenu shows copies of it. Buttons 56 high at
    // steps of 60 leave gaps of 4.
    auto* menu = menuGo->AddComponent<Chat::ChatSettingMenu>();
    menu->viewProfileButton = MakeButton("ViewProfileButton", menuGo, "プロフィール", {0.0f, 60.0f}, {220.0f, 56.0f});
    menu->blockButton = MakeButton("BlockButton", menuGo, "ブロック", {0.0f, 0.0f}, {220.0f, 56.0f});
    menu->reportButton = MakeButton("ReportButton", menuGo, "通報", {0.0f, -60.0f}, {220.0f, 56.0f});
    view->menuTemplate = menu;
    auto* presenter = root->AddComponent<ChatPresenter>();
    presenter->view = view;
    return root;
}

void ChatTemplates::Register() {
    // The registry receives a function, and each call of it builds a new tree.
    Platform::Assets::TemplateRegistry::Register(ChatUIAddress, [] { return ChatUITemplate(); });
}

}  // namespace Orvik
