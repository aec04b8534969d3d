#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/battle/character/ITutorialMarker.h"

namespace Orvik::Tutorial {

class BattleTutorialContext;

// A place the player is asked to walk to. Its template carries a trigger tagged "TutorialMarker" on
// this object or a child; the local player's character calls Touch when it enters it.
class BattleTutorialMarker : public Platform::Core::Behaviour, public Battle::ITutorialMarker {
public:
    BattleTutorialMarker() = default;
    BattleTutorialMarker(const BattleTutorialMarker& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    BattleTutorialContext* Context() const;
    void SetContext(BattleTutorialContext* context);

    // Authored: run at every touch, after the marker manager has reported it.
    std::vector<std::function<void()>> onTouch;

    std::string Id;
    void SetId(std::string id) { Id = std::move(id); }

    // Reports the touch to the context's marker manager, then runs the callbacks.
    void Touch() override;

protected:
    void OnDestroy() override;

private:
    Platform::Core::Ref<BattleTutorialContext> context_;
};

}  // namespace Orvik::Tutorial
