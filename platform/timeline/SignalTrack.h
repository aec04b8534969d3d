#pragma once
#include <memory>

#include "platform/timeline/SignalEmitter.h"
#include "platform/timeline/TrackAsset.h"

namespace Platform::Timeline {

// A track of signal emitters, bound to the object whose receivers hear them.
class SignalTrack : public TrackAsset {
public:
    std::shared_ptr<SignalEmitter> CreateSignal(double time, std::shared_ptr<SignalAsset> signal) {
        auto emitter = CreateMarker<SignalEmitter>(time);
        emitter->asset = std::move(signal);
        return emitter;
    }
};

// The timeline's own row of markers; they notify the director's object.
class MarkerTrack : public SignalTrack {};

}  // namespace Platform::Timeline
