#pragma once
#include <functional>
#include <string>

namespace Orvik::Network {

class StageObjectMarker;

// Per marker kind, the code that turns a marker into the kind's components. A stage runs the
// builder of each marker once all its objects exist (so path fields resolve), in asset order.
// A kind without a builder stays a marker.
class StageObjectBuilders {
public:
    using Builder = std::function<void(StageObjectMarker& marker)>;

    // Replaces an earlier builder of the kind.
    static void Register(const std::string& kind, Builder builder);
    static void Unregister(const std::string& kind);
    static Builder Find(const std::string& kind);
};

}  // namespace Orvik::Network
