#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/realtime/NetworkBehaviour.h"
#include "platform/realtime/NetworkedPropertyBase.h"
#include "platform/realtime/RealtimeExceptions.h"

namespace Platform::Realtime {

namespace Detail {

// The state a networked collection keeps: its entries, the baseline and what its callback last saw.
template <class T>
class NetworkedEntries : public NetworkedPropertyBase {
public:
    using Codec = NetworkCodec<T>;
    using Entries = std::vector<T>;

    bool HasWireChange() const override { return !Same(entries_, baseline_); }
    void CommitBaseline() override { baseline_ = entries_; }
    bool TakeNotification() override {
        if (Same(entries_, notified_)) return false;
        notified_ = entries_;
        return true;
    }
    void Reset() override { entries_ = baseline_ = notified_ = initial_; }

protected:
    template <class Owner>
    NetworkedEntries(Owner* owner, std::string name, void (Owner::*onChanged)(), Entries initial)
        : NetworkedPropertyBase(owner, std::move(name), Bind(onChanged)),
          initial_(initial),
          entries_(initial),
          baseline_(initial),
          notified_(std::move(initial)) {}
    NetworkedEntries(const NetworkedEntries&) = default;

    static bool Same(const Entries& a, const Entries& b) { return NetworkCodec<Entries>::Same(a, b); }
    static void WriteEntries(NetworkWriter& w, const Entries& entries) {
        for (const auto& e : entries) Codec::Write(w, e);
    }
    // Takes what arrived as the entries and the baseline.
    bool Take(Entries arrived) {
        bool changed = !Same(arrived, entries_);
        entries_ = arrived;
        baseline_ = std::move(arrived);
        return changed;
    }

    Entries initial_;
    Entries entries_;
    Entries baseline_;
    Entries notified_;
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
        this->entries_.push_back(Codec::Canonical(value));
    }
    void Clear() {
        this->CheckAccess();
        this->entries_.clear();
    }
    // Removes the first entry equal to `value`; false when there is none.
    bool Remove(const T& value) {
        this->CheckAccess();
        auto& entries = this->entries_;
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (Codec::Same(*it, value)) {
                entries.erase(it);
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
    auto begin() const { return Entries().begin(); }
    auto end() const { return this->entries_.end(); }

    void WriteValue(NetworkWriter& w) const override { Write(w, this->entries_); }
    void WriteBaseline(NetworkWriter& w) const override { Write(w, this->baseline_); }
    bool ApplyValue(NetworkReader& r, const DecodeContext& context) override {
        auto count = r.ReadU32();
        if (count > Capacity) throw MalformedMessageException(this->Name() + " arrived over its capacity");
        std::vector<T> arrived;
        arrived.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) arrived.push_back(Codec::Read(r, context));
        return this->Take(std::move(arrived));
    }
    bool FixedWords() const override { return false; }

private:
    static void Write(NetworkWriter& w, const std::vector<T>& entries) {
        w.WriteU32(static_cast<std::uint32_t>(entries.size()));
        Base::WriteEntries(w, entries);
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
        this->entries_.at(index) = Codec::Canonical(value);
    }
    const std::vector<T>& Entries() const {
        this->CheckAccess();
        return this->entries_;
    }

    void WriteValue(NetworkWriter& w) const override { Base::WriteEntries(w, this->entries_); }
    void WriteBaseline(NetworkWriter& w) const override { Base::WriteEntries(w, this->baseline_); }
    bool ApplyValue(NetworkReader& r, const DecodeContext& context) override {
        std::vector<T> arrived;
        arrived.reserve(Length);
        for (std::size_t i = 0; i < Length; ++i) arrived.push_back(Codec::Read(r, context));
        return this->Take(std::move(arrived));
    }
    bool FixedWords() const override { return Codec::FixedWords; }
};

}  // namespace Platform::Realtime
