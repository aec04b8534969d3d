#pragma once
#include <stdexcept>
#include <string>

namespace Orvik::MasterData {

// A master-data asset that cannot be loaded: missing, malformed, of the wrong kind, or referring
// to a record that cannot be loaded. `Address()` names the asset at fault.
class MasterDataLoadException : public std::runtime_error {
public:
    MasterDataLoadException(std::string address, const std::string& message)
        : std::runtime_error(message), address_(std::move(address)) {}
    const std::string& Address() const noexcept { return address_; }

private:
    std::string address_;
};

// An id that an index does not list.
class KeyNotFoundException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

}  // namespace Orvik::MasterData
