/*
 * Keeps lists of callbacks under signal names and, when a signal emitter's notification arrives,
 * runs the list under its id in order of registration.
 */
#include "platform/timeline/SignalReceiver.h"

#include "platform/timeline/SignalAsset.h"
#include "platform/timeline/SignalEmitter.h"

namespace Platform::Timeline {

void SignalReceiver::AddReaction(const std::string& signal, Reaction reaction) {
    reactions_[signal].push_back(std::move(reaction));
}

void SignalReceiver::AddReaction(const SignalAsset& signal, Reaction reaction) { AddReaction(signal.name(), std::move(reaction)); }

// Drops the name's whole list of reactions; a name without one is left as it is.
void SignalReceiver::RemoveReaction(const std::string& signal) { reactions_.erase(signal); }

void SignalReceiver::OnNotify(Playable, const INotification& notification, Platform::Core::Object*) {
    // Notifications of other types are ignored, even when their id equals a registered name.
    if (!isActiveAndEnabled() || !dynamic_cast<const SignalEmitter*>(&notification)) return;
    auto it = reactions_.find(notification.id());
    if (it == reactions_.end()) return;
    // A reaction may register or remove others: run the ones there were when the signal came.
    const auto reactions = it->second;
    for (const auto& reaction : reactions)
        if (reaction) reaction();
}

}  // namespace Platform::Timeline
