#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/realtime/NetworkCodec.h"

namespace Platform::Realtime {

// One tick of a peer's input: a value its OnInput callback sets, carried with its codec (so floats
// travel as fixed point and a malformed input reads as none).
class NetworkInput {
public:
    static constexpr std::size_t MaxBytes = 512;

    template <class T>
    void Set(const T& value) {
        NetworkWriter w;
        NetworkCodec<T>::Write(w, value);
        if (w.Size() > MaxBytes) throw std::length_error("a network input is limited to 512 bytes");
        bytes_ = w.Take();
    }

    template <class T>
    bool TryGet(T& out) const {
        if (bytes_.empty()) return false;
        try {
            NetworkReader r(bytes_);
            T value = NetworkCodec<T>::Read(r, DecodeContext{});
            if (!r.AtEnd()) return false;
            out = std::move(value);
            return true;
        } catch (const MalformedMessageException&) {
            return false;
        }
    }

    bool IsSet() const { return !bytes_.empty(); }
    void Clear() { bytes_.clear(); }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    void SetBytes(std::span<const std::uint8_t> bytes) { bytes_.assign(bytes.begin(), bytes.end()); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace Platform::Realtime
