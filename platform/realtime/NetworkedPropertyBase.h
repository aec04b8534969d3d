#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "platform/realtime/NetworkCodec.h"

namespace Platform::Realtime {

class NetworkBehaviour;

// How a property's values travel. Reliable: in order on the reliable channel, every change
// delivered. Latest: on the unreliable lane as the newest value (full, or the difference from what
// the receiver acknowledged), never held up behind reliable traffic; for high-rate fixed-size
// values such as a pose, whose older values are worth nothing once a newer one is there.
enum class NetworkLane : std::uint8_t { Reliable, Latest };

// The part every networked property shares: its owner, name and number, the access check and the
// change callback. A property is a member of its owner; a copy of the owner (an instantiated
// template) copies the property, which then belongs to the copy, found at the same offset.
//
// The state authority's value is the one that replicates. Elsewhere a write changes only the local
// copy, until the next value from the state authority arrives. Reading or writing before the owner
// is spawned throws InvalidOperationException.
class NetworkedPropertyBase {
public:
    using ChangeCallback = std::function<void(NetworkBehaviour&)>;

    virtual ~NetworkedPropertyBase() = default;
    NetworkedPropertyBase& operator=(const NetworkedPropertyBase&) = delete;

    const std::string& Name() const { return name_; }
    int Index() const { return index_; }
    NetworkBehaviour& Owner() const { return *owner_; }
    NetworkLane Lane() const { return lane_; }

    // --- used by the runner ---
    // The current value, whole.
    virtual void WriteValue(NetworkWriter& w) const = 0;
    // The value the other peers hold (the last one replicated, or received), whole.
    virtual void WriteBaseline(NetworkWriter& w) const = 0;
    // A whole value from the state authority becomes the local copy and the baseline; true when it
    // differs from the local copy.
    virtual bool ApplyValue(NetworkReader& r, const DecodeContext& context) = 0;
    // Every value takes the same whole number of 4-byte words, so changes travel as word differences.
    virtual bool FixedWords() const = 0;
    // State authority: the value differs from the baseline.
    virtual bool HasWireChange() const = 0;
    virtual void CommitBaseline() = 0;
    // State authority: true when the value differs from the one its change callback last saw.
    virtual bool TakeNotification() = 0;
    // Back to the initial value (before a spawn).
    virtual void Reset() = 0;

    // The change from the baseline, which the value then becomes.
    void WriteChange(NetworkWriter& w);
    // Applies a change written by WriteChange against this peer's baseline; true when the local copy
    // changed.
    bool ApplyChange(NetworkReader& r, const DecodeContext& context);
    void NotifyChanged();
    // A whole value from its wire bytes; true when the local copy changed.
    bool ApplyBytes(std::span<const std::uint8_t> bytes, const DecodeContext& context);

protected:
    // A property on the latest-value lane takes fixed words (FixedWords), checked by the runner.
    NetworkedPropertyBase(NetworkBehaviour* owner, std::string name, ChangeCallback onChanged,
                          NetworkLane lane = NetworkLane::Reliable);
    NetworkedPropertyBase(const NetworkedPropertyBase& other);

    template <class Owner>
    static ChangeCallback Bind(void (Owner::*onChanged)()) {
        if (!onChanged) return {};
        return [onChanged](NetworkBehaviour& owner) { (static_cast<Owner&>(owner).*onChanged)(); };
    }

    void CheckAccess() const;

private:
    NetworkBehaviour* owner_;
    std::ptrdiff_t offset_;
    std::string name_;
    ChangeCallback onChanged_;
    int index_ = -1;
    NetworkLane lane_ = NetworkLane::Reliable;
};

}  // namespace Platform::Realtime
