/*
 * Ties a property to its owner and carries its value over the wire: as the word difference from
 * the baseline when it takes fixed words, else whole. A difference only makes sense against the
 * baseline it was written from, so the sender commits its baseline in WriteChange, the receiver
 * replaces its own in ApplyValue, and changes must be applied in the order they were written.
 */
#include "platform/realtime/NetworkedPropertyBase.h"

#include "platform/realtime/NetworkBehaviour.h"
#include "platform/realtime/RealtimeExceptions.h"
#include "platform/realtime/WordDelta.h"

namespace Platform::Realtime {

NetworkedPropertyBase::NetworkedPropertyBase(NetworkBehaviour* owner, std::string name, ChangeCallback onChanged,
                                             NetworkLane lane)
    : owner_(owner),
      offset_(reinterpret_cast<const char*>(this) - reinterpret_cast<const char*>(owner)),
      name_(std::move(name)),
      onChanged_(std::move(onChanged)),
      lane_(lane) {
    index_ = owner_->RegisterProperty(this);
}

// Finds the new owner by stepping back from the copy's own address: with an offset of 64, a
// property at 0x1040 belongs to the behaviour at 0x1000. A property may therefore be copied only
// as a member of an owner being copied, never on its own.
NetworkedPropertyBase::NetworkedPropertyBase(const NetworkedPropertyBase& other)
    : owner_(reinterpret_cast<NetworkBehaviour*>(reinterpret_cast<char*>(this) - other.offset_)),
      offset_(other.offset_),
      name_(other.name_),
      onChanged_(other.onChanged_),
      lane_(other.lane_) {
    index_ = owner_->RegisterProperty(this);
}

void NetworkedPropertyBase::CheckAccess() const {
    if (!owner_->IsNetworkSpawned()) {
        throw InvalidOperationException(owner_->NetworkTypeName() + "." + name_ +
                                        ": networked properties are only accessible once the object is spawned");
    }
}

void NetworkedPropertyBase::WriteChange(NetworkWriter& w) {
    if (FixedWords()) {
        // Scratch space kept between calls: the state authority writes every change of every tick.
        static thread_local NetworkWriter previous, next;
        previous.Clear();
        next.Clear();
        WriteBaseline(previous);
        WriteValue(next);
        WordDelta::Write(w, previous.Bytes(), next.Bytes());
    } else {
        WriteValue(w);
    }
    // Comes last because the difference above is taken from the old baseline.
    CommitBaseline();
}

bool NetworkedPropertyBase::ApplyChange(NetworkReader& r, const DecodeContext& context) {
    if (!FixedWords()) return ApplyValue(r, context);
    static thread_local NetworkWriter previous;
    static thread_local std::vector<std::uint8_t> bytes;
    previous.Clear();
    WriteBaseline(previous);
    WordDelta::Read(r, previous.Bytes(), bytes);
    // The difference has been expanded to a whole value by now, so ApplyValue needs to know only
    // one format.
    NetworkReader whole(bytes);
    bool changed = ApplyValue(whole, context);
    if (!whole.AtEnd()) throw MalformedMessageException(name_ + ": a change of another size");
    return changed;
}

bool NetworkedPropertyBase::ApplyBytes(std::span<const std::uint8_t> bytes, const DecodeContext& context) {
    NetworkReader r(bytes);
    bool changed = ApplyValue(r, context);
    if (!r.AtEnd()) throw MalformedMessageException(name_ + ": a value of another size");
    return changed;
}

void NetworkedPropertyBase::NotifyChanged() {
    if (onChanged_) onChanged_(*owner_);
}

}  // namespace Platform::Realtime
