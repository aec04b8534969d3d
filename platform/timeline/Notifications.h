#pragma once
#include <string>

#include "platform/animation/Playable.h"

namespace Platform::Core {
class Object;
}

namespace Platform::Timeline {

using Platform::Animation::Playable;

// A point in time on a track.
class IMarker {
public:
    virtual ~IMarker() = default;
    double time = 0;
};

// What a marker that notifies sends to the receivers.
class INotification {
public:
    virtual ~INotification() = default;
    virtual std::string id() const = 0;
};

// A component that hears the notifications of the track bound to its object (of the timeline's
// own marker track when on the director's object). `context` is the track's bound object.
class INotificationReceiver {
public:
    virtual ~INotificationReceiver() = default;
    virtual void OnNotify(Playable origin, const INotification& notification, Platform::Core::Object* context) = 0;
};

// A marker that notifies, and when: `retroactive` ones also fire when playback starts after them;
// `emitOnce` ones fire only on the first pass after Play, not again on later loops.
class NotifyingMarker : public IMarker, public INotification {
public:
    bool retroactive = false;
    bool emitOnce = false;
};

}  // namespace Platform::Timeline
