#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/realtime/NetworkBehaviour.h"
#include "platform/realtime/NetworkedPropertyBase.h"
#include "platform/realtime/RealtimeExceptions.h"

namespace Platform::Realtime {

// A networked list of at most Capacity entries, in insertion order. Adding to a full list throws
// NetworkCollectionFullException and leaves it as it was. On the wire: a 4-byte count, then the
// entries.
template <class T, std::size_t Capacity>
class NetworkedList : public NetworkedPropertyBase {
public:
    using Codec = NetworkCodec<T>;

    template <class Owner>
    NetworkedList(Owner* owner, std::string name, void (Owner::*onChanged)() = nullptr)
        : NetworkedPropertyBase(owner, std::move(name), Bind(onChanged)) {}
    NetworkedList(const NetworkedList& other) = default;

    void Add(const T& value) {
        CheckAccess();
        if (entries_.size() >= Capacity) {
            throw NetworkCollectionFullException(Owner().NetworkTypeName() + "." + Name() + " is full (capacity " +
                                                 std::to_string(Capacity) + ")");
        }
        entries_.push_back(Codec::Canonical(value));
    }
    void Clear() {
        CheckAccess();
        entries_.clear();
    }
    // Removes the first entry equal to `value`; false when there is none.
    bool Remove(const T& value) {
        CheckAccess();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (Codec::Same(*it, value)) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }
    std::size_t Count() const {
        CheckAccess();
        return entries_.size();
    }
    const T& Get(std::size_t index) const {
        CheckAccess();
        return entries_.at(index);
    }
    const std::vector<T>& Entries() const {
        CheckAccess();
        return entries_;
    }
    auto begin() const { return Entries().begin(); }
    auto end() const { return entries_.end(); }

    void WriteValue(NetworkWriter& w) const override {
        w.WriteU32(static_cast<std::uint32_t>(entries_.size()));
        for (const auto& e : entries_) Codec::Write(w, e);
    }
    bool ApplyValue(NetworkReader& r, const DecodeContext& context) override {
        auto count = r.ReadU32();
        if (count > Capacity) throw MalformedMessageException(Name() + " arrived over its capacity");
        std::vector<T> arrived;
        arrived.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) arrived.push_back(Codec::Read(r, context));
        bool changed = !Equal(arrived, entries_);
        entries_ = std::move(arrived);
        return changed;
    }
    bool TakeChange() override {
        if (Equal(entries_, replicated_)) return false;
        replicated_ = entries_;
        return true;
    }
    void Reset() override {
        entries_.clear();
        replicated_.clear();
    }

private:
    static bool Equal(const std::vector<T>& a, const std::vector<T>& b) {
        return NetworkCodec<std::vector<T>>::Same(a, b);
    }

    std::vector<T> entries_;
    std::vector<T> replicated_;
};

// A networked array of exactly Length entries, each starting as T{}. On the wire: the entries.
template <class T, std::size_t Length>
class NetworkedArray : public NetworkedPropertyBase {
public:
    using Codec = NetworkCodec<T>;

    template <class Owner>
    NetworkedArray(Owner* owner, std::string name, void (Owner::*onChanged)() = nullptr)
        : NetworkedPropertyBase(owner, std::move(name), Bind(onChanged)), entries_(Length), replicated_(Length) {}
    NetworkedArray(const NetworkedArray& other) = default;

    static constexpr std::size_t Size() { return Length; }
    // Both throw std::out_of_range for an index outside the array.
    const T& Get(std::size_t index) const {
        CheckAccess();
        return entries_.at(index);
    }
    void Set(std::size_t index, const T& value) {
        CheckAccess();
        entries_.at(index) = Codec::Canonical(value);
    }
    const std::vector<T>& Entries() const {
        CheckAccess();
        return entries_;
    }

    void WriteValue(NetworkWriter& w) const override {
        for (const auto& e : entries_) Codec::Write(w, e);
    }
    bool ApplyValue(NetworkReader& r, const DecodeContext& context) override {
        std::vector<T> arrived;
        arrived.reserve(Length);
        for (std::size_t i = 0; i < Length; ++i) arrived.push_back(Codec::Read(r, context));
        bool changed = !NetworkCodec<std::vector<T>>::Same(arrived, entries_);
        entries_ = std::move(arrived);
        return changed;
    }
    bool TakeChange() override {
        if (NetworkCodec<std::vector<T>>::Same(entries_, replicated_)) return false;
        replicated_ = entries_;
        return true;
    }
    void Reset() override {
        entries_.assign(Length, T{});
        replicated_.assign(Length, T{});
    }

private:
    std::vector<T> entries_;
    std::vector<T> replicated_;
};

}  // namespace Platform::Realtime
