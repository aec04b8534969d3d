#pragma once
#include <memory>

#include "platform/core/Object.h"
#include "src/battle/world/IProgression.h"

namespace Orvik::Battle {

// A progression that the HUD reads through a hold on the object it belongs to (a lock device, an
// item box, a healed character): once that object has gone it keeps its last value, so a panel
// lingering on a finished work never reads freed memory.
class ObjectProgression : public IProgression {
public:
    // None for none. A progression that belongs to no object is read as it is.
    static std::shared_ptr<const IProgression> Of(const IProgression* target);

    float Progress() const override;
    float MaxProgress() const override;

private:
    ObjectProgression(const IProgression* target, const Platform::Core::Object* owner);
    const IProgression* Live() const;

    const IProgression* target;
    Platform::Core::Ref<const Platform::Core::Object> owner;
    bool owned;
    mutable float lastProgress = 0.0f;
    mutable float lastMaxProgress = 1.0f;
};

}  // namespace Orvik::Battle
