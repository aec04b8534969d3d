/*
 * Holds the state of the chat overlay and passes events between its two lists and the outside.
 * Texts and menu presses come in through the subscriptions made in Awake and leave through the
 * view's own subjects. AddComment stores a comment and shows it in the current list only, so the
 * other list falls behind until Rebuild refills it. SwitchLayout moves the layout on and announces
 * a change of list, but leaves the refill to a listener. Either list may be unset and is then
 * skipped.
 */
#include "src/matchmaking/ChatView.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/di/DiContainer.h"
#include "src/matchmaking/ChatCommentListLargeView.h"
#include "src/matchmaking/ChatCommentListSmallView.h"
#include "src/matchmaking/ChatSettingMenu.h"
#include "src/pubsub/IChatController.h"
#include "src/pubsub/IPubSubLogin.h"
#include "platform/core/TimeZone.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::AddTo;

// Copies the authored references only. Login, comments, layout and subjects start afresh, so a
// copy takes over no history from its source, and RemapReferences moves the references to the
// copy's own objects.
ChatView::ChatView(const ChatView& other)
    : Behaviour(other),
      IInjectable(other),
      smallView(other.smallView),
      largeView(other.largeView),
      menuTemplate(other.menuTemplate),
      menuRoot(other.menuRoot),
      menuPositionX(other.menuPositionX),
      menuRootRectTransform(other.menuRootRectTransform) {}

void ChatView::RemapReferences(const Platform::Core::CloneMap& map) {
    smallView = map.Map(smallView.get());
    largeView = map.Map(largeView.get());
    menuTemplate = map.Map(menuTemplate.get());
    menuRoot = map.Map(menuRoot.get());
    menuRootRectTransform = map.Map(menuRootRectTransform.get());
}

// The login may be absent; OpenMenu then cannot recognise the player's own comments and opens a
// menu for them too.
void ChatView::Inject(Platform::DI::DiContainer& container) { Inject(container.TryResolve<AzureWebPubSub::IPubSubLogin>()); }

void ChatView::Inject(std::shared_ptr<AzureWebPubSub::IPubSubLogin> login) { login_ = std::move(login); }

void ChatView::Awake() {
    Ref<ChatView> self(this);
    // The send handlers capture this copy of the subject instead of the view, so they need no
    // check that the view still exists.
    auto sent = onSendComment_;
    auto nonEmpty = [](const std::string& text) { return !text.empty(); };
    if (auto* small = smallView.get()) {
        AddTo(small->OnSwitchLayout().Subscribe([self](const Platform::Reactive::Unit&) {
            if (auto* v = self.get()) v->SwitchLayout();
        }),
              this);
        AddTo(small->OnSendComment().Where(nonEmpty).Subscribe([sent](const std::string& text) { sent.OnNext(text); }), this);
    }
    if (auto* large = largeView.get()) {
        AddTo(large->OnSwitchLayout().Subscribe([self](const Platform::Reactive::Unit&) {
            if (auto* v = self.get()) v->SwitchLayout();
        }),
              this);
        AddTo(large->OnSendComment().Where(nonEmpty).Subscribe([sent](const std::string& text) { sent.OnNext(text); }), this);
        // A press passes; those within the next 100 ms are dropped.
        AddTo(large->OnOpenMenu().Subscribe([self](const OpenMenuData& data) {
            auto* v = self.get();
            if (!v) return;
            const double now = Platform::Core::Time::unscaledTimeAsDouble();
            // A dropped press does not restart the window: of presses at 0, 0.06 and 0.12 s, the
            // first and the third pass. The flag lets the very first press through whatever the
            // clock reads.
            if (v->anyMenuPress_ && now - v->lastMenuPress_ < MenuThrottleSeconds) return;
            v->anyMenuPress_ = true;
            v->lastMenuPress_ = now;
            v->onOpenMenu_.OnNext(data);
        }),
              this);
    }
    if (auto* small = smallView.get()) {
        // Announces the strip as the starting list; a listener that subscribes after Awake misses
        // this.
        onChangeLayoutView_.OnNext(small);
        small->SetLayout(currentLayout_);
        small->EnableExpandButton(true);
    }
    if (auto* large = largeView.get()) large->SetLayout(currentLayout_);
    if (auto* menu = menuTemplate.get()) menu->gameObject()->SetActive(false);
}

Task<> ChatView::Show() {
    Ref<ChatView> self(this);
    if (auto* small = smallView.get()) {
        auto showing = small->Show();
        co_await showing;
    }
    // The view can be destroyed while the strip's task is awaited, so it is checked before a
    // member is read again.
    if (!self) co_return;
    if (auto* large = largeView.get()) {
        auto showing = large->Show();
        co_await showing;
    }
}

Task<> ChatView::Hide() {
    Ref<ChatView> self(this);
    if (auto* small = smallView.get()) {
        auto hiding = small->Hide();
        co_await hiding;
    }
    if (!self) co_return;
    if (auto* large = largeView.get()) {
        auto hiding = large->Hide();
        co_await hiding;
    }
}

void ChatView::Clear() {
    comments_.clear();
    if (auto* small = smallView.get()) small->Clear();
    if (auto* large = largeView.get()) large->Clear();
}

void ChatView::AttachController(const std::shared_ptr<MatchMaking::IChatController>& controller) {
    if (auto* small = smallView.get()) small->AttachController(controller);
    if (auto* large = largeView.get()) large->AttachController(controller);
}

void ChatView::AddComment(std::string playerId, std::string playerName, std::string iconId, std::string frameId, std::string message) {
    const DateTime now = UtcNow();
    const auto offset = Platform::Core::TimeZone::LocalOffset(std::chrono::time_point_cast<std::chrono::system_clock::duration>(now));
    Comment comment{std::move(playerId), std::move(playerName), std::move(iconId), std::move(frameId), std::move(message),
                    DateTimeOffset(now, offset)};
    comments_.push_back(comment);
    // Only what a list can hold is ever shown again, so older comments are not kept for ever.
    int keep = 0;
    if (auto* small = smallView.get()) keep = std::max(keep, small->maxLogCount);
    if (auto* large = largeView.get()) keep = std::max(keep, large->maxLogCount);
    // One comment was added, so dropping one keeps the limit: with lists of 30 and 100 rows, the
    // 101st comment pushes out the oldest. The floor of 1 leaves the new comment in place for
    // back() below, even when neither list is set.
    if (comments_.size() > static_cast<std::size_t>(std::max(keep, 1))) comments_.erase(comments_.begin());
    AddToCurrentList(comments_.back());
}

void ChatView::AddToCurrentList(const Comment& comment) {
    if (currentLayout_ == ChatViewLayout::Full) {
        if (auto* large = largeView.get()) large->AddComment(comment);
    } else if (auto* small = smallView.get()) {
        small->AddComment(comment);
    }
}

void ChatView::Rebuild() {
    AbstractChatCommentListView* list = nullptr;
    switch (currentLayout_) {
        case ChatViewLayout::Minimum:
        case ChatViewLayout::Small:
            list = smallView.get();
            break;
        case ChatViewLayout::Full:
            list = largeView.get();
            break;
        default:
            throw std::out_of_range("CurrentLayout");
    }
    if (!list) return;
    // Without this, rows already in the list would appear a second time.
    list->Clear();
    // The list keeps only its newest rows.
    for (const auto& comment : comments_) list->AddComment(comment);
}

// With both layouts enabled and both lists set, the cycle is Minimum, Small, Full, Minimum. With
// only the small one enabled it alternates between Minimum and Small, with only the large one
// between Minimum and Full, and with neither it stays at Minimum.
void ChatView::SwitchLayout() {
    auto* small = smallView.get();
    auto* large = largeView.get();
    const bool largePossible = largeLayoutEnabled_ && large;
    auto toFull = [&] {
        // Set before the announcement, so a listener that calls Rebuild fills the large list and
        // not the strip.
        currentLayout_ = ChatViewLayout::Full;
        onChangeLayoutView_.OnNext(large);
        if (small) small->EnableExpandButton(true);
    };
    switch (currentLayout_) {
        case ChatViewLayout::Full:
            currentLayout_ = ChatViewLayout::Minimum;
            if (small) onChangeLayoutView_.OnNext(small);
            if (small) small->EnableExpandButton(true);
            // The menu lives under menuRoot, not in the panel, so it would otherwise stay on
            // screen after the panel closes.
            CloseMenu();
            break;
        case ChatViewLayout::Small:
            if (largePossible) {
                toFull();
            } else {
                // Small and Minimum both use the strip, so no change of list is announced.
                currentLayout_ = ChatViewLayout::Minimum;
            }
            break;
        case ChatViewLayout::Minimum:
            if (smallLayoutEnabled_) {
                currentLayout_ = ChatViewLayout::Small;
                if (small) small->EnableExpandButton(large != nullptr);
            } else if (largePossible) {
                toFull();
            }
            break;
        default:
            throw std::out_of_range("CurrentLayout");
    }
    ApplyLayout();
}

void ChatView::ApplyLayout() {
    if (auto* small = smallView.get()) small->SetLayout(currentLayout_);
    if (auto* large = largeView.get()) large->SetLayout(currentLayout_);
}

void ChatView::OpenMenu(const OpenMenuData& data) {
    if (auto* open = openMenu_.get()) {
        const bool samePlayer = open->BackendId == data.BackendId;
        Platform::Core::Object::Destroy(open->gameObject());
        openMenu_ = Ref<Chat::ChatSettingMenu>();
        // A second press on the same author's row only closes the menu.
        if (samePlayer) return;
    }
    openMenu_ = Ref<Chat::ChatSettingMenu>();
    const auto session = login_ ? login_->CurrentSession() : nullptr;
    // Comes after the closing above, so a press on the player's own row still closes another
    // player's menu.
    if (session && session->BackendId() == data.BackendId) return;
    auto* original = menuTemplate.get();
    auto* parent = menuRoot.get();
    if (!original || !parent) return;

    auto* go = Platform::Core::Instantiate(original->gameObject(), parent);
    auto* menu = go->GetComponent<Chat::ChatSettingMenu>();
    menu->BackendId = data.BackendId;
    // Subject and id are captured by value, so the handler depends on neither the view nor `data`.
    // The block and report streams can be reached through OpenedMenu().
    auto profile = onOpenProfile_;
    const std::string id = data.BackendId;
    AddTo(menu->OnViewProfileButtonClicked().Subscribe([profile, id](const Platform::Reactive::Unit&) { profile.OnNext(id); }), menu);

    if (auto* rect = go->GetComponent<Platform::UI::RectTransform>()) {
        // The x is set in anchored coordinates and the y in world coordinates. The x goes first
        // because SetPosition below reads back the world x that results from it.
        auto anchored = rect->anchoredPosition();
        anchored.x = menuPositionX;
        rect->SetAnchoredPosition(anchored);
        float y = data.PositionY;
        if (auto* area = menuRootRectTransform.get()) {
            const auto corners = area->GetWorldCorners();
            // Ordering the two corners gives std::clamp its low bound first, as it requires. In an
            // area from 60 to 1020, a row at 1050 puts the menu at 1020.
            const float bottom = std::min(corners[0].y, corners[1].y);
            const float top = std::max(corners[0].y, corners[1].y);
            y = std::clamp(y, bottom, top);
        }
        rect->SetPosition({rect->position().x, y});
    }
    go->SetActive(true);
    openMenu_ = Ref<Chat::ChatSettingMenu>(menu);
}

void ChatView::CloseMenu() {
    if (auto* open = openMenu_.get()) Platform::Core::Object::Destroy(open->gameObject());
    // Resetting the reference makes OpenedMenu() return null from here on.
    openMenu_ = Ref<Chat::ChatSettingMenu>();
}

void ChatView::EnableLayout(bool small, bool large) {
    // Only stores the limits; a layout already showing stays until the next SwitchLayout.
    smallLayoutEnabled_ = small;
    largeLayoutEnabled_ = large;
}

}  // namespace Orvik
