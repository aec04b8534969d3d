#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "src/settings/PhysicsAttributeType.h"

namespace Orvik::Network {

// A stage or body asset that cannot be used; the message names the source and what is wrong.
class StageAssetException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the reader accepts; anything beyond is refused before it is built.
struct StageAssetLimits {
    static constexpr std::size_t MaxBytes = 8u << 20;
    static constexpr int MaxJsonDepth = 64;
    static constexpr int MaxObjectDepth = 16;
    static constexpr std::size_t MaxObjects = 4096;
    static constexpr std::size_t MaxFields = 32;
    static constexpr std::size_t MaxListLength = 64;
    static constexpr std::size_t MaxStringLength = 256;
    static constexpr std::size_t MaxMeshVertices = 65536;
    static constexpr std::size_t MaxMeshIndices = 3 * 65536;
    static constexpr float MaxCoordinate = 10000.0f;  // positions, centres, vertices
    static constexpr float MaxExtent = 10000.0f;      // sizes, radii, heights
    static constexpr float MaxAngle = 3600.0f;        // Euler angles in degrees
    static constexpr float MaxScale = 1000.0f;
};

enum class StageShapeType { Box, Sphere, Capsule, Cylinder, Mesh };

// A triangle mesh: triangles index vertices three at a time; uvs are one per vertex or none.
struct StageMesh {
    std::vector<Platform::Math::Vector3> vertices;
    std::vector<Platform::Math::Vector2> uvs;
    std::vector<int> triangles;
};

// One collider on an object, in the object's local space. Capsules and cylinders stand along
// `direction` (0 x, 1 y, 2 z); `height` is their full height.
struct StageCollider {
    StageShapeType shape = StageShapeType::Box;
    Platform::Math::Vector3 center;
    Platform::Math::Vector3 size = Platform::Math::Vector3::one();
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
    bool isTrigger = false;
    std::shared_ptr<const StageMesh> mesh;  // shape Mesh only
};

// The authored fields of a marker object, by name. Every field its kind declares is present
// (the kind's default when the asset leaves it out), with the kind's type.
using StageFieldValue = std::variant<bool, double, std::string, std::vector<double>, std::vector<std::string>>;

class StageFields {
public:
    bool Has(const std::string& name) const { return values_.contains(name); }
    // Throws std::out_of_range for a missing field or one of another type.
    bool Bool(const std::string& name) const;
    double Number(const std::string& name) const;
    int Int(const std::string& name) const;
    const std::string& String(const std::string& name) const;
    const std::vector<double>& Numbers(const std::string& name) const;
    const std::vector<std::string>& Strings(const std::string& name) const;
    const std::map<std::string, StageFieldValue>& All() const { return values_; }

    void Set(std::string name, StageFieldValue value) { values_[std::move(name)] = std::move(value); }

private:
    std::map<std::string, StageFieldValue> values_;
};

// One object of a stage: a transform with a tag and a layer, optionally a collider, a surface
// attribute and a marker kind with its fields, and children.
struct StageObject {
    std::string name;
    std::string kind;  // empty: a plain object
    std::string tag = "Untagged";
    std::string layer = "Default";
    bool active = true;
    Platform::Math::Vector3 position;
    Platform::Math::Vector3 rotation;  // Euler angles in degrees
    Platform::Math::Vector3 scale = Platform::Math::Vector3::one();
    std::optional<StageCollider> collider;
    std::optional<PhysicsAttributeType> physicsAttribute;
    StageFields fields;
    std::vector<StageObject> children;
};

// A stage asset: the objects of one stage file. docs/stages-and-bodies.md describes the format.
struct StageAsset {
    std::string name;
    std::vector<StageObject> objects;

    // Parses and checks the text; throws StageAssetException naming `source` and the problem.
    static StageAsset Parse(std::string_view text, const std::string& source);
    // Reads and parses a file (bounded in size before it is read).
    static StageAsset Load(const std::string& path);

    // The object at a "Parent/Child" path of names from the stage's top level, or null.
    const StageObject* Find(std::string_view path) const;
};

// The marker kinds a stage may use, in the order the format lists them.
std::vector<std::string> StageObjectKinds();

// The layer names objects may be on.
const std::vector<std::string>& StageLayerNames();

namespace StageAssetDetail {
// Reads a whole file of at most `maxBytes`; throws StageAssetException when it is missing or larger.
std::string ReadBounded(const std::string& path, std::size_t maxBytes);
// Refuses text whose brackets nest deeper than `maxDepth` before a parser sees it.
void CheckNesting(std::string_view text, int maxDepth, const std::string& source);
}  // namespace StageAssetDetail

}  // namespace Orvik::Network
