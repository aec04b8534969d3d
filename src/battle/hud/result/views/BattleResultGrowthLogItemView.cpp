/*
 * Opens one log line from zero height, then fades it in, and on request fades it out and destroys
 * its object. Show runs the two stages in order: a height tween completes a task, and the fade-in
 * starts after that task ends. OnDestroy stops the tween, so a line removed halfway leaves nothing
 * running on its layout element.
 */
#include "src/battle/hud/result/views/BattleResultGrowthLogItemView.h"

#include "platform/async/ComponentCancellation.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/WhenAll.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweener.h"

namespace Orvik::Battle {

// heightTween is left out, so a copy starts without a tween. A shared one would be killed by the
// copy's OnDestroy while the original was still opening.
BattleResultGrowthLogItemView::BattleResultGrowthLogItemView(const BattleResultGrowthLogItemView& other)
    : Behaviour(other),
      fader(other.fader),
      text(other.text),
      layoutElement(other.layoutElement),
      originalHeight(other.originalHeight),
      heightAnimationDuration(other.heightAnimationDuration) {}

void BattleResultGrowthLogItemView::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    text = map.Map(text.get());
    layoutElement = map.Map(layoutElement.get());
}

void BattleResultGrowthLogItemView::Awake() {
    // Starts with no height, so the line takes up no preferred room until Show opens it.
    if (auto* layout = layoutElement.get()) layout->preferredHeight = 0.0f;
}

void BattleResultGrowthLogItemView::OnDestroy() {
    if (heightTween) heightTween->Kill();
    heightTween = nullptr;
}

void BattleResultGrowthLogItemView::SetText(std::string value) {
    if (auto* label = text.get()) label->SetText(std::move(value));
}

Platform::Async::Task<> BattleResultGrowthLogItemView::Show() {
    Platform::Core::Ref<BattleResultGrowthLogItemView> self(this);
    const auto destroyed = Platform::Async::GetCancellationTokenOnDestroy(this);
    Platform::Async::TaskCompletionSource<> opened;
    // The setter captures this reference rather than the view, and looks it up on each step, so a
    // layout element that has gone is skipped.
    Platform::Core::Ref<Platform::UI::LayoutElement> layout = layoutElement;
    heightTween = Platform::Tween::Tweener::To([] { return 0.0f; },
                                               // The line keeps its pace without a layout element;
                                               // the tween ends with the line (OnDestroy).
                                               [layout](float value) {
                                                   if (auto* element = layout.get()) element->preferredHeight = value;
                                                   return true;
                                               },
                                               originalHeight, heightAnimationDuration);
    // The callback holds its own copy of opened, which completes the task awaited below.
    heightTween->SetTarget(this).OnComplete([opened] { opened.TrySetResult(); });
    // OnDestroy kills the tween, and a killed tween may never reach OnComplete; the destroy token
    // ends the wait in that case.
    co_await Platform::Async::AttachExternalCancellation(opened.GetTask(), destroyed);
    if (!self) co_return;
    if (auto* fade = fader.get()) co_await fade->FadeIn();
}

Platform::Async::Task<> BattleResultGrowthLogItemView::HideAndDestroy() {
    Platform::Core::Ref<BattleResultGrowthLogItemView> self(this);
    if (auto* fade = fader.get()) co_await fade->FadeOut();
    // The object may have gone during the fade, and gameObject() needs a live component.
    if (!self) co_return;
    Destroy(gameObject());
}

}  // namespace Orvik::Battle
