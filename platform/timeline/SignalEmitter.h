#pragma once
#include <memory>
#include <string>

#include "platform/timeline/Notifications.h"
#include "platform/timeline/SignalAsset.h"

namespace Platform::Timeline {

// A marker that raises its signal when the playhead passes it.
class SignalEmitter : public NotifyingMarker {
public:
    std::shared_ptr<SignalAsset> asset;

    // The signal's name ("" without one).
    std::string id() const override { return asset ? asset->name() : std::string(); }
};

}  // namespace Platform::Timeline
