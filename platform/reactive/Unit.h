#pragma once

namespace Platform::Reactive {

// The element of streams that only signal that something happened.
struct Unit {
    bool operator==(const Unit&) const = default;
};

}  // namespace Platform::Reactive
