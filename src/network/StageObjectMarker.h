#pragma once
#include <string>

#include "platform/core/Component.h"
#include "src/network/StageAsset.h"

namespace Platform::Core {
class Transform;
}

namespace Orvik::Network {

// The root object of a stage built from stage assets; marker paths are resolved from here.
class StageRoot : public Platform::Core::Component {
public:
    StageRoot() = default;
    StageRoot(const StageRoot& other) : Component(other), stageName(other.stageName) {}

    std::string stageName;
};

// A stage object of a marker kind ("SpawnPoint", "LockDeviceTerminal" …) with the fields the asset
// gave it. The subsystem that owns a kind registers a builder for it (StageObjectBuilders) that
// adds the real components; the marker stays, so the authored values remain readable.
class StageObjectMarker : public Platform::Core::Component {
public:
    StageObjectMarker() = default;
    StageObjectMarker(const StageObjectMarker& other) : Component(other), kind_(other.kind_), fields_(other.fields_) {}

    void Set(std::string kind, StageFields fields) {
        kind_ = std::move(kind);
        fields_ = std::move(fields);
    }
    const std::string& Kind() const { return kind_; }
    const StageFields& Fields() const { return fields_; }

    // The object that a path field names ("Towers/Tower1/Seat0", from the stage root), or null
    // for an empty path or one that names nothing.
    Platform::Core::Transform* Resolve(const std::string& path) const;
    // The stage root this marker belongs to, or null.
    StageRoot* Root() const;

private:
    std::string kind_;
    StageFields fields_;
};

}  // namespace Orvik::Network
