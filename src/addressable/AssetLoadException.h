#pragma once
#include <stdexcept>

namespace Orvik {

// Remote content or its catalogs could not be fetched.
class AssetLoadException : public std::runtime_error {
public:
    AssetLoadException() : std::runtime_error("Remote content could not be loaded") {}
};

}  // namespace Orvik
