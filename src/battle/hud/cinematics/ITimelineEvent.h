#pragma once
#include <any>

namespace Orvik::Timeline {

// What a timeline event clip raises.
class ITimelineEvent {
public:
    virtual ~ITimelineEvent() = default;
    // The event's argument, as its receiver expects it.
    virtual std::any GetArgument() const = 0;
};

}  // namespace Orvik::Timeline
