/*
 * Declares a log line driven from outside: the log view sets its text, awaits Show, and later
 * starts HideAndDestroy when the line has to make room.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "src/ui/FadeBehaviour.h"

namespace Platform::Tween {
class Tweener;
}

namespace Orvik::Battle {

// One line of the growth log: it opens its height, fades in, and later fades out and goes.
class BattleResultGrowthLogItemView : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Text> text;
    Platform::Core::Ref<Platform::UI::LayoutElement> layoutElement;
    // End value of the opening tween, which starts at 0; left at 0, the line gets no preferred
    // height.
    float originalHeight = 0.0f;
    // Show lasts at least this long, and the log's next job waits for it.
    float heightAnimationDuration = 0.3f;

    BattleResultGrowthLogItemView() = default;
    BattleResultGrowthLogItemView(const BattleResultGrowthLogItemView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void SetText(std::string value);
    Platform::Async::Task<> Show();
    Platform::Async::Task<> HideAndDestroy();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Null until Show, and again after OnDestroy.
    std::shared_ptr<Platform::Tween::Tweener> heightTween;
};

}  // namespace Orvik::Battle
