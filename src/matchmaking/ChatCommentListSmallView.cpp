/*
 * Drives the small strip through two faders, one for the strip and one for its input row, and
 * through a target height. SetLayout starts the fades and sets the target, and Update then moves
 * the real height towards it frame by frame. Either of the two buttons publishes the same switch
 * event, so a listener must know the current layout to decide the next one.
 */
#include "src/matchmaking/ChatCommentListSmallView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "src/ui/DialogParts.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik {

using Platform::Async::Task;

// rectTransform_, the target height and the layout are not taken over: Awake looks up the
// transform on the copy's own object, and SetLayout sets the other two.
ChatCommentListSmallView::ChatCommentListSmallView(const ChatCommentListSmallView& other)
    : AbstractChatCommentListView(other),
      minimumHeight(other.minimumHeight),
      maxHeight(other.maxHeight),
      animationSpeed(other.animationSpeed),
      expandButton(other.expandButton),
      reduceButton(other.reduceButton),
      inputFader(other.inputFader) {}

void ChatCommentListSmallView::RemapReferences(const Platform::Core::CloneMap& map) {
    AbstractChatCommentListView::RemapReferences(map);
    expandButton = map.Map(expandButton.get());
    reduceButton = map.Map(reduceButton.get());
    inputFader = map.Map(inputFader.get());
}

void ChatCommentListSmallView::Awake() {
    AbstractChatCommentListView::Awake();
    rectTransform_ = gameObject()->GetComponent<Platform::UI::RectTransform>();
}

Platform::Reactive::Observable<Platform::Reactive::Unit> ChatCommentListSmallView::OnSwitchLayout() const {
    return UI::DialogParts::Clicks(expandButton).Merge(UI::DialogParts::Clicks(reduceButton));
}

void ChatCommentListSmallView::SetLayout(ChatViewLayout layout) {
    currentLayout_ = layout;
    switch (layout) {
        case ChatViewLayout::Minimum:
            UI::DialogParts::Fade(inputFader, false).Forget();
            UI::DialogParts::Fade(fader, true).Forget();
            targetHeight_ = minimumHeight;
            if (auto* scroll = scrollRect.get()) scroll->SetVerticalNormalizedPosition(0.0f);
            break;
        case ChatViewLayout::Small:
            UI::DialogParts::Fade(inputFader, true).Forget();
            UI::DialogParts::Fade(fader, true).Forget();
            targetHeight_ = maxHeight;
            break;
        // The target height stays at its last value, since the strip is faded out and its height
        // does not matter here.
        case ChatViewLayout::Full:
            UI::DialogParts::Fade(inputFader, false).Forget();
            UI::DialogParts::Fade(fader, false).Forget();
            break;
        default:
            throw std::out_of_range("layout");
    }
}

// The two buttons are switched in opposition, so one call keeps exactly one of them active when
// both are assigned.
void ChatCommentListSmallView::EnableExpandButton(bool value) {
    if (auto* button = expandButton.get()) button->gameObject()->SetActive(value);
    if (auto* button = reduceButton.get()) button->gameObject()->SetActive(!value);
}

// Hide leaves currentLayout_ alone, so this brings back the strip, input row and height of the
// layout last set.
Task<> ChatCommentListSmallView::Show() {
    SetLayout(currentLayout_);
    return Platform::Async::CompletedTask();
}

Task<> ChatCommentListSmallView::Hide() {
    // Both fades are asked for at once, so a layout chosen meanwhile is not undone by a late one.
    auto strip = UI::DialogParts::Fade(fader, false);
    auto input = UI::DialogParts::Fade(inputFader, false);
    co_await strip;
    co_await input;
}

void ChatCommentListSmallView::Update() {
    auto* rect = rectTransform_.get();
    if (!rect) return;
    auto size = rect->sizeDelta();
    // Moving by a fraction of the gap only creeps closer to the target, so a small tolerance
    // decides when to stop writing the size.
    if (std::abs(size.y - targetHeight_) <= 1e-4f) return;
    // The step is the share of the remaining gap covered this frame. At speed 5 and 0.02 s it is
    // 0.1, so a height of 120 heading for 400 goes to 148, then 173.2. A 0.3 s frame would give
    // 1.5; the clamp makes it 1, landing on the target instead of overshooting.
    const float step = std::clamp(animationSpeed * Platform::Core::Time::unscaledDeltaTime(), 0.0f, 1.0f);
    size.y += (targetHeight_ - size.y) * step;
    rect->SetSizeDelta(size);
}

}  // namespace Orvik
