#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/timeline/Notifications.h"

namespace Platform::Timeline {

class SignalAsset;

// Runs the reactions registered for a signal when an emitter of it notifies this object. Signals
// match by name, so a signal loaded with a timeline and one named in code are the same signal.
class SignalReceiver : public Platform::Core::Behaviour, public INotificationReceiver {
public:
    using Reaction = std::function<void()>;

    void AddReaction(const std::string& signal, Reaction reaction);
    void AddReaction(const SignalAsset& signal, Reaction reaction);
    void RemoveReaction(const std::string& signal);
    int Count() const { return static_cast<int>(reactions_.size()); }

    // A disabled receiver hears nothing.
    void OnNotify(Playable origin, const INotification& notification, Platform::Core::Object* context) override;

private:
    std::map<std::string, std::vector<Reaction>> reactions_;
};

}  // namespace Platform::Timeline
