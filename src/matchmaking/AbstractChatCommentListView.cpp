/*
 * Keeps a bounded list of comment rows and the input below it. AddComment clones the template,
 * drops the oldest row when over the limit, lays the rows out again and corrects the scroll
 * position. Awake wires the input: Enter and the send button meet in TakeInput, which publishes
 * the text through onSendComment_. A controller attached later only triggers a new check of the
 * send button.
 */
#include "src/matchmaking/AbstractChatCommentListView.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"
#include "src/matchmaking/AbstractChatCommentListItem.h"
#include "src/pubsub/IChatController.h"
#include "src/ui/DialogParts.h"

namespace Orvik {

using Platform::Core::Ref;
using Platform::UI::RectTransform;

// Takes the authored fields only: a copy starts with no rows, no controller and subjects of its
// own.
AbstractChatCommentListView::AbstractChatCommentListView(const AbstractChatCommentListView& other)
    : Behaviour(other),
      fader(other.fader),
      template_(other.template_),
      contentRoot(other.contentRoot),
      scrollRect(other.scrollRect),
      sendButton(other.sendButton),
      commentInput(other.commentInput),
      maxLogCount(other.maxLogCount) {}

void AbstractChatCommentListView::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    template_ = map.Map(template_.get());
    contentRoot = map.Map(contentRoot.get());
    scrollRect = map.Map(scrollRect.get());
    sendButton = map.Map(sendButton.get());
    commentInput = map.Map(commentInput.get());
}

namespace {
float HeightOf(const AbstractChatCommentListItem* row) {
    auto* rect = row ? row->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->rect().height : 0.0f;
}
}  // namespace

void AbstractChatCommentListView::Awake() {
    // The template stays in the scene as a hidden original; AddComment activates each copy.
    if (auto* row = template_.get()) row->gameObject()->SetActive(false);
    if (auto* button = sendButton.get()) button->SetInteractable(false);
    // The callbacks hold this reference and test it at each call, as they may outlive the view.
    Ref<AbstractChatCommentListView> self(this);
    if (auto* input = commentInput.get()) {
        input->onValueChanged.AddListener([self](const std::string&) {
            if (auto* v = self.get()) v->UpdateSendButtonInteractable();
        });
        input->onEndEdit.AddListener([self](const std::string& text) {
            using Platform::Input::InputSystem;
            using Platform::Input::Key;
            auto* v = self.get();
            if (!v) return;
            // An edit can also end by losing focus; without the key check that would send the
            // comment too.
            if (InputSystem::GetKeyDown(Key::Enter) || InputSystem::GetKeyDown(Key::NumpadEnter)) v->onEndEditWithEnterKey_.OnNext(text);
        });
    }
    Platform::Reactive::AddTo(Platform::Reactive::Observable<std::string>(onEndEditWithEnterKey_)
                                  .Merge(UI::DialogParts::Clicks(sendButton).Select([](const Platform::Reactive::Unit&) { return std::string(); }))
                                  .Subscribe([self](const std::string&) {
                                      if (auto* v = self.get()) v->TakeInput();
                                  }),
                              this);
}

void AbstractChatCommentListView::TakeInput() {
    auto* input = commentInput.get();
    std::string text = input ? input->text() : std::string();
    // Emptied after the text is copied and before it is published, so subscribers already find the
    // field empty.
    if (input) input->SetText(std::string());
    onSendComment_.OnNext(text);
}

void AbstractChatCommentListView::OnDestroy() {
    // This subscription is not tied to the view through AddTo, so it is disposed by hand.
    if (controllerSubscription_) controllerSubscription_->Dispose();
    controllerSubscription_.reset();
}

void AbstractChatCommentListView::UpdateSendButtonInteractable() {
    auto* button = sendButton.get();
    if (!button) return;
    auto* input = commentInput.get();
    // Spaces count as text: only a missing or empty input turns the button off.
    button->SetInteractable(input && !input->text().empty());
}

void AbstractChatCommentListView::AttachController(const std::shared_ptr<MatchMaking::IChatController>& controller) {
    // Dropping the old subscription first leaves at most one controller prompting this view;
    // passing null just detaches.
    if (controllerSubscription_) controllerSubscription_->Dispose();
    controllerSubscription_.reset();
    if (auto* button = sendButton.get()) button->SetInteractable(false);
    chatController_ = controller;
    if (!controller) return;
    Ref<AbstractChatCommentListView> self(this);
    // The state only prompts a fresh look at the input; it does not enter the rule.
    controllerSubscription_ = controller->OnConnectStateChanged().Subscribe([self](bool) {
        if (auto* v = self.get()) v->UpdateSendButtonInteractable();
    });
}

// Rows of height 30, 20 and 50 land at y 0, -30 and -50, and the content becomes 100 high. Rows
// without a rect take no space.
void AbstractChatCommentListView::LayoutRows() {
    float offset = 0.0f;
    for (const auto& item : items_) {
        auto* row = item.get();
        auto* rect = row ? row->GetComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        // Each row hangs from the content's top edge below the rows before it.
        auto anchorMin = rect->anchorMin();
        auto anchorMax = rect->anchorMax();
        auto pivot = rect->pivot();
        // With anchors and pivot at the top, the y position is the distance between the two top
        // edges; x values stay as authored.
        anchorMin.y = anchorMax.y = pivot.y = 1.0f;
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetPivot(pivot);
        auto position = rect->anchoredPosition();
        position.y = -offset;
        rect->SetAnchoredPosition(position);
        offset += rect->rect().height;
    }
    auto* root = contentRoot.get();
    auto* content = root ? root->gameObject()->GetComponent<RectTransform>() : nullptr;
    if (content) content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, offset);
}

void AbstractChatCommentListView::AddComment(const ChatViewComment& comment) {
    auto* original = template_.get();
    auto* root = contentRoot.get();
    if (!original || !root) return;
    auto* scroll = scrollRect.get();
    // Measured before the new row exists, since the correction below needs the old heights and
    // position.
    const float viewportHeight = scroll ? scroll->ViewportHeight() : 0.0f;
    const float contentHeight = scroll ? scroll->ContentHeight() : 0.0f;
    const float position = scroll ? scroll->verticalNormalizedPosition() : 0.0f;

    auto* go = Platform::Core::Instantiate(original->gameObject(), root);
    auto* row = go->GetComponent<AbstractChatCommentListItem>();
    row->SetComment(comment);
    go->SetActive(true);
    items_.emplace_back(row);
    OnRowAdded(*row, comment);

    const float scrollable = std::max(0.0f, contentHeight - viewportHeight);
    float kept = scrollable;
    // A negative limit counts as zero, and at zero the row just added is itself removed.
    if (static_cast<int>(items_.size()) > std::max(0, maxLogCount)) {
        auto* oldest = items_.front().get();
        // The height must be read before the row is destroyed. It is subtracted because that much
        // content vanishes above the reader.
        kept = scrollable - HeightOf(oldest);
        items_.erase(items_.begin());
        if (oldest) Platform::Core::Object::Destroy(oldest->gameObject());
    }
    LayoutRows();
    // A reader at the bottom follows the newest row by itself.
    if (!scroll || scrollable * position < 1.0f) return;
    const float scrollableNow = scroll->ScrollableHeight();
    if (scrollableNow <= 0.0f) return;
    // Keeps the same rows in view by adding the new row's height to the distance from the bottom.
    // With 300 scrollable at position 0.5, that distance is 150; a 40-high row makes it 190 of
    // 340, about 0.56. If a 40-high oldest row also goes, kept is 260 and the result is 190 of
    // 300.
    scroll->SetVerticalNormalizedPosition((scrollable * position + (scrollableNow - kept)) / scrollableNow);
}

void AbstractChatCommentListView::Clear() {
    for (const auto& item : items_) {
        if (auto* row = item.get()) Platform::Core::Object::Destroy(row->gameObject());
    }
    // Emptied before the layout, so that the content shrinks to height zero.
    items_.clear();
    LayoutRows();
}

}  // namespace Orvik
