#pragma once
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "src/matchmaking/AbstractChatCommentListView.h"

namespace Orvik {

// The strip at the edge of the hosting screen: short while Minimum, grown to its input row while
// Small, faded out while the large panel is up. Its height eases towards the layout's target.
class ChatCommentListSmallView : public AbstractChatCommentListView {
public:
    // Authored.
    float minimumHeight = 120.0f;
    float maxHeight = 400.0f;
    float animationSpeed = 5.0f;
    Platform::Core::Ref<Platform::UI::Button> expandButton;
    Platform::Core::Ref<Platform::UI::Button> reduceButton;
    Platform::Core::Ref<UI::FadeBehaviour> inputFader;

    ChatCommentListSmallView() = default;
    ChatCommentListSmallView(const ChatCommentListSmallView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The expand and reduce buttons.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnSwitchLayout() const override;
    void SetLayout(ChatViewLayout layout) override;
    // Shows the expand button, or the reduce button in its place.
    void EnableExpandButton(bool value);
    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;

    ChatViewLayout CurrentLayout() const { return currentLayout_; }
    float TargetHeight() const { return targetHeight_; }

protected:
    void Awake() override;
    void Update() override;

private:
    Platform::Core::Ref<Platform::UI::RectTransform> rectTransform_;
    float targetHeight_ = 0.0f;
    ChatViewLayout currentLayout_ = ChatViewLayout::Minimum;
};

}  // namespace Orvik
