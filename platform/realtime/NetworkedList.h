/*
 * Stores a collection as values and, in a parallel vector with the same indexes, the bytes each
 * value travels as. Change tests compare those bytes with two saved copies: the baseline, for what
 * is still to be replicated, and the notified bytes, for what the callback has still to be told.
 * The shared base keeps values and bytes in step through its protected helpers, and the list and
 * the array add the access check, their size rules and their wire layout. A new mutation has to go
 * through those helpers, or a change would stay unnoticed or send stale bytes.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/realtime/NetworkBehaviour.h"
#include "platform/realtime/NetworkedPropertyBase.h"
#include "platform/realtime/RealtimeExceptions.h"

namespace Platform::Realtime {

namespace Detail {

// The state a networked collection keeps: its entries, the baseline and what its callback last saw,
// each with the bytes every entry travels as (an entry set to what it holds keeps its bytes).
template <class T>
class NetworkedEntries : public NetworkedPropertyBase {
public:
    using Codec = NetworkCodec<T>;
    using Entries = std::vector<T>;
    using Wires = std::vector<std::vector<std::uint8_t>>;

    // Compares contents and keeps no dirty flag: an entry added and erased again before the next
    // commit leaves the bytes equal to the baseline, so there is no change to send.
    bool HasWireChange() const override { return wires_ != baselineWires_; }
    void CommitBaseline() override {
        baseline_ = entries_;
        baselineWires_ = wires_;
    }
    // Records the current bytes as seen before returning true, so a second call with no change in
    // between returns false.
    bool TakeNotification() override {
        if (wires_ == notifiedWires_) return false;
        notifiedWires_ = wires_;
        return true;
    }
    // The notified bytes go back too; otherwise the return to the initial entries would itself
    // count as a change for the callback.
    void Reset() override {
        entries_ = baseline_ = initial_;
        wires_ = baselineWires_ = notifiedWires_ = initialWires_;
    }

protected:
    template <class Owner>
    NetworkedEntries(Owner* owner, std::string name, void (Owner::*onChanged)(), Entries initial)
        : NetworkedPropertyBase(owner, std::move(name), Bind(onChanged)) {
        // Entries are kept as they read back from the wire, not as given, so the local value is
        // the one the other peers decode.
        for (const auto& entry : initial) {
            initial_.push_back(Codec::Canonical(entry));
            initialWires_.push_back(EncodeValue(entry));
        }
        entries_ = baseline_ = initial_;
        wires_ = baselineWires_ = notifiedWires_ = initialWires_;
    }
    // The base copy constructor registers the copy with its own owner; the entries, the baseline
    // and the notified bytes come over as they are.
    NetworkedEntries(const NetworkedEntries&) = default;

    void Append(const T& value) {
        entries_.push_back(Codec::Canonical(value));
        wires_.push_back(EncodeValue(value));
    }
    void Replace(std::size_t index, const T& value) {
        // at() throws std::out_of_range before anything is modified, and the unchecked indexing
        // below relies on it.
        if (Detail::Identical(value, entries_.at(index))) return;
        entries_[index] = Codec::Canonical(value);
        wires_[index] = EncodeValue(value);
    }
    // `index` must be below the size, as the vectors do not check it. Both vectors shift down
    // together, which keeps value i beside bytes i.
    void Erase(std::size_t index) {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
        wires_.erase(wires_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void EraseAll() {
        entries_.clear();
        wires_.clear();
    }
    static void WriteWires(NetworkWriter& w, const Wires& wires) {
        for (const auto& wire : wires) w.WriteBytes(wire);
    }
    // Reads `count` entries, which become the entries and the baseline; true when they differ.
    bool TakeFrom(NetworkReader& r, const DecodeContext& context, std::size_t count) {
        // Everything is read into locals first, so a read that throws halfway leaves the entries
        // and the baseline as they were.
        Entries arrived;
        Wires arrivedWires(count);
        arrived.reserve(count);
        for (std::size_t i = 0; i < count; ++i) arrived.push_back(Detail::ReadWithBytes<T>(r, context, arrivedWires[i]));
        // Has to come before the moves below, which overwrite wires_ and empty arrivedWires. The
        // comparison is with the local copy, not the baseline: if a local write already produced
        // the arriving value, the result is false.
        bool changed = arrivedWires != wires_;
        entries_ = baseline_ = std::move(arrived);
        wires_ = baselineWires_ = std::move(arrivedWires);
        return changed;
    }

    Entries initial_;
    Entries entries_;
    Entries baseline_;
    Wires initialWires_;
    Wires wires_;
    Wires baselineWires_;
    Wires notifiedWires_;
};

}  // namespace Detail

// A networked list of at most Capacity entries, in insertion order. Adding to a full list throws
// NetworkCollectionFullException and leaves it as it was. On the wire: a 4-byte count, then the
// entries.
template <class T, std::size_t Capacity>
class NetworkedList : public Detail::NetworkedEntries<T> {
    using Base = Detail::NetworkedEntries<T>;
    using Codec = typename Base::Codec;

public:
    template <class Owner>
    NetworkedList(Owner* owner, std::string name, void (Owner::*onChanged)() = nullptr)
        : Base(owner, std::move(name), onChanged, {}) {}
    NetworkedList(const NetworkedList& other) = default;

    void Add(const T& value) {
        this->CheckAccess();
        if (this->entries_.size() >= Capacity) {
            throw NetworkCollectionFullException(this->Owner().NetworkTypeName() + "." + this->Name() +
                                                 " is full (capacity " + std::to_string(Capacity) + ")");
        }
        this->Append(value);
    }
    void Clear() {
        this->CheckAccess();
        this->EraseAll();
    }
    // Removes the first entry equal to `value`; false when there is none.
    bool Remove(const T& value) {
        this->CheckAccess();
        const auto& entries = this->entries_;
        // Equality is the codec's Same, not operator==. Removing 7 from {7, 3, 7} leaves {3, 7};
        // the loop ends at the first match, since the erase shifts the later indexes.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (Codec::Same(entries[i], value)) {
                this->Erase(i);
                return true;
            }
        }
        return false;
    }
    std::size_t Count() const { return Entries().size(); }
    const T& Get(std::size_t index) const { return Entries().at(index); }
    const std::vector<T>& Entries() const {
        this->CheckAccess();
        return this->entries_;
    }
    // A range-for calls begin() first, so the access check made here covers end() as well. Adding
    // or removing entries inside such a loop invalidates its iterators.
    auto begin() const { return Entries().begin(); }
    auto end() const { return this->entries_.end(); }

    void WriteValue(NetworkWriter& w) const override { Write(w, this->wires_); }
    void WriteBaseline(NetworkWriter& w) const override { Write(w, this->baselineWires_); }
    bool ApplyValue(NetworkReader& r, const DecodeContext& context) override {
        auto count = r.ReadU32();
        // Checked before TakeFrom, which allocates room for `count` entries up front; a count
        // equal to Capacity is still accepted.
        if (count > Capacity) throw MalformedMessageException(this->Name() + " arrived over its capacity");
        return this->TakeFrom(r, context, count);
    }
    bool FixedWords() const override { return false; }

private:
    static void Write(NetworkWriter& w, const typename Base::Wires& wires) {
        // The count comes from the same vector as the bytes that follow, so the two agree; an
        // empty list is just four zero bytes.
        w.WriteU32(static_cast<std::uint32_t>(wires.size()));
        Base::WriteWires(w, wires);
    }
};

// A networked array of exactly Length entries, each starting as T{}. On the wire: the entries.
template <class T, std::size_t Length>
class NetworkedArray : public Detail::NetworkedEntries<T> {
    using Base = Detail::NetworkedEntries<T>;
    using Codec = typename Base::Codec;

public:
    template <class Owner>
    NetworkedArray(Owner* owner, std::string name, void (Owner::*onChanged)() = nullptr)
        : Base(owner, std::move(name), onChanged, std::vector<T>(Length)) {}
    NetworkedArray(const NetworkedArray& other) = default;

    static constexpr std::size_t Size() { return Length; }
    // Both throw std::out_of_range for an index outside the array.
    const T& Get(std::size_t index) const { return Entries().at(index); }
    void Set(std::size_t index, const T& value) {
        this->CheckAccess();
        this->Replace(index, value);
    }
    const std::vector<T>& Entries() const {
        this->CheckAccess();
        return this->entries_;
    }

    void WriteValue(NetworkWriter& w) const override { Base::WriteWires(w, this->wires_); }
    void WriteBaseline(NetworkWriter& w) const override { Base::WriteWires(w, this->baselineWires_); }
    bool ApplyValue(NetworkReader& r, const DecodeContext& context) override {
        // No count travels, so both peers must be built with the same Length.
        return this->TakeFrom(r, context, Length);
    }
    // A fixed number of entries of fixed words is itself of fixed words, so such an array travels
    // as word differences, while a list, whose size varies, is sent whole.
    bool FixedWords() const override { return Codec::FixedWords; }
};

}  // namespace Platform::Realtime
