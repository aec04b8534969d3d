#pragma once
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/realtime/NetworkBehaviour.h"
#include "platform/realtime/NetworkedPropertyBase.h"

namespace Platform::Realtime {

// A networked property of type T: int, bool, an enumeration, float, Vector2/3, Quaternion (floats
// as fixed point, so what is read back is the value as every peer reads it), PlayerRef, a network
// object reference, NetworkString<N> or a struct listing its NetworkFields.
//
//     Networked<int> Hp{this, "Hp", 100, &Breakable::OnHpChanged};
//     Networked<Vector3> Position{this, "Position", NetworkLane::Latest};
template <class T>
class Networked : public NetworkedPropertyBase {
public:
    using Codec = NetworkCodec<T>;

    template <class Owner>
    Networked(Owner* owner, std::string name, T initial = T{}, void (Owner::*onChanged)() = nullptr,
              NetworkLane lane = NetworkLane::Reliable)
        : NetworkedPropertyBase(owner, std::move(name), Bind(onChanged), lane),
          initial_(Held::Of(initial)),
          value_(initial_),
          baseline_(initial_),
          notified_(initial_) {
        if (lane == NetworkLane::Latest && !Codec::FixedWords)
            throw std::logic_error(Name() + ": only values of fixed words travel on the latest-value lane");
    }
    template <class Owner>
    Networked(Owner* owner, std::string name, void (Owner::*onChanged)(), NetworkLane lane = NetworkLane::Reliable)
        : Networked(owner, std::move(name), T{}, onChanged, lane) {}
    template <class Owner>
    Networked(Owner* owner, std::string name, NetworkLane lane) : Networked(owner, std::move(name), T{}, static_cast<void (Owner::*)()>(nullptr), lane) {}
    template <class Owner>
    Networked(Owner* owner, std::string name, T initial, NetworkLane lane)
        : Networked(owner, std::move(name), std::move(initial), static_cast<void (Owner::*)()>(nullptr), lane) {}
    Networked(const Networked& other) = default;

    const T& Get() const {
        CheckAccess();
        return value_.value;
    }
    // Setting the value this property holds keeps the bytes it travels as (see Detail::Identical).
    void Set(const T& value) {
        CheckAccess();
        if (Detail::Identical(value, value_.value)) return;
        // Scratch space kept between calls: the bytes go into the ones this value already holds.
        static thread_local NetworkWriter scratch;
        scratch.Clear();
        Codec::Write(scratch, value);
        value_.value = Codec::Canonical(value);
        value_.wire.assign(scratch.Bytes().begin(), scratch.Bytes().end());
    }
    operator T() const { return Get(); }
    Networked& operator=(const T& value) {
        Set(value);
        return *this;
    }

    void WriteValue(NetworkWriter& w) const override { w.WriteBytes(value_.wire); }
    void WriteBaseline(NetworkWriter& w) const override { w.WriteBytes(baseline_.wire); }
    bool ApplyValue(NetworkReader& r, const DecodeContext& context) override {
        // The bytes go into the ones this value already holds: a pose arriving every tick
        // allocates nothing.
        static thread_local std::vector<std::uint8_t> bytes;
        T arrived = Detail::ReadWithBytes<T>(r, context, bytes);
        bool changed = bytes != value_.wire;
        value_.value = std::move(arrived);
        value_.wire.assign(bytes.begin(), bytes.end());
        baseline_ = value_;
        return changed;
    }
    bool FixedWords() const override { return Codec::FixedWords; }
    bool HasWireChange() const override { return value_.wire != baseline_.wire; }
    void CommitBaseline() override { baseline_ = value_; }
    bool TakeNotification() override {
        if (value_.wire == notified_.wire) return false;
        notified_ = value_;
        return true;
    }
    void Reset() override { value_ = baseline_ = notified_ = initial_; }

private:
    // A value as it reads back and the bytes it travels as.
    struct Held {
        T value;
        std::vector<std::uint8_t> wire;

        static Held Of(const T& value) { return Held{Codec::Canonical(value), EncodeValue(value)}; }
    };

    Held initial_;
    Held value_;
    Held baseline_;
    Held notified_;
};

// A reference to a network object. It travels as the object's id and is looked up when read, so it
// reads as none once the object is gone (or before it exists on this peer).
template <>
class Networked<NetworkObject*> : public NetworkedPropertyBase {
public:
    template <class Owner>
    Networked(Owner* owner, std::string name, void (Owner::*onChanged)() = nullptr)
        : NetworkedPropertyBase(owner, std::move(name), Bind(onChanged)) {}
    Networked(const Networked& other) = default;

    NetworkObject* Get() const {
        CheckAccess();
        return Detail::FindObject(DecodeContext{Owner().Runner()}, id_);
    }
    NetworkId Id() const {
        CheckAccess();
        return id_;
    }
    void Set(const NetworkObject* object) {
        CheckAccess();
        id_ = Detail::IdOf(object);
    }
    operator NetworkObject*() const { return Get(); }
    Networked& operator=(const NetworkObject* object) {
        Set(object);
        return *this;
    }

    void WriteValue(NetworkWriter& w) const override { w.WriteU32(id_.Raw); }
    void WriteBaseline(NetworkWriter& w) const override { w.WriteU32(baseline_.Raw); }
    bool ApplyValue(NetworkReader& r, const DecodeContext&) override {
        NetworkId arrived{r.ReadU32()};
        bool changed = arrived != id_;
        id_ = baseline_ = arrived;
        return changed;
    }
    bool FixedWords() const override { return true; }
    bool HasWireChange() const override { return id_ != baseline_; }
    void CommitBaseline() override { baseline_ = id_; }
    bool TakeNotification() override {
        if (id_ == notified_) return false;
        notified_ = id_;
        return true;
    }
    void Reset() override { id_ = baseline_ = notified_ = NetworkId{}; }

private:
    NetworkId id_;
    NetworkId baseline_;
    NetworkId notified_;
};

}  // namespace Platform::Realtime
