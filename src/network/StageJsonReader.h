/*
 * Converts parsed JSON into stage types, refusing whatever is malformed, out of range or unknown.
 * Small readers (Number, String, Vec3, Bool, Array) check one value each, and Mesh and Collider
 * combine them into a StageCollider. Each takes a `where` path that grows on the way down, so an
 * error names the exact member. The first problem throws, so no partly filled result reaches the
 * caller.
 */
#pragma once
// The checked JSON reading shared by the stage and body formats; included by their .cpp files only.
#include <cmath>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "src/network/StageAsset.h"

namespace Orvik::Network::StageAssetDetail {

using Platform::Math::Vector2;
using Platform::Math::Vector3;
using json = nlohmann::json;

struct JsonReader {
    std::string source;

    // With source "a.json", where "collider.radius" and what "not a number", the message is
    // "a.json: collider.radius: not a number"; an empty where drops the middle part.
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw StageAssetException(source + ": " + (where.empty() ? "" : where + ": ") + what);
    }

    // Without this check a misspelled optional member would go unnoticed and its default would be
    // used. The caller must have made sure that the value is an object.
    void Members(const json& object, const std::string& where, std::initializer_list<const char*> allowed) const {
        for (const auto& [key, value] : object.items()) {
            bool known = false;
            for (const char* name : allowed) known = known || key == name;
            if (!known) Fail(where, "unknown member \"" + key + "\"");
        }
    }

    // Both bounds are inclusive. The test runs on the double, before narrowing to float, so a
    // number too large for a float is caught by the range and not turned into infinity.
    float Number(const json& value, const std::string& where, double min, double max) const {
        if (!value.is_number()) Fail(where, "not a number");
        double number = value.get<double>();
        if (!std::isfinite(number) || number < min || number > max) {
            std::ostringstream range;
            range << "out of range [" << min << ", " << max << "]";
            Fail(where, range.str());
        }
        return static_cast<float>(number);
    }

    std::string String(const json& value, const std::string& where) const {
        if (!value.is_string()) Fail(where, "not a string");
        auto text = value.get<std::string>();
        // The limit counts bytes, so text outside ASCII reaches it with fewer characters.
        if (text.size() > StageAssetLimits::MaxStringLength) Fail(where, "longer than " + std::to_string(StageAssetLimits::MaxStringLength));
        return text;
    }

    Vector3 Vec3(const json& value, const std::string& where, double min, double max) const {
        if (!value.is_array() || value.size() != 3) Fail(where, "not an array of 3 numbers");
        return {Number(value[0], where + "[0]", min, max), Number(value[1], where + "[1]", min, max),
                Number(value[2], where + "[2]", min, max)};
    }

    bool Bool(const json& value, const std::string& where) const {
        if (!value.is_boolean()) Fail(where, "not a boolean");
        return value.get<bool>();
    }

    // Returns the same value it was given, not a copy; the reference is good only as long as the
    // caller's document lives.
    const json& Array(const json& value, const std::string& where, std::size_t maxCount) const {
        if (!value.is_array()) Fail(where, "not an array");
        if (value.size() > maxCount) Fail(where, "more than " + std::to_string(maxCount) + " entries");
        return value;
    }

    // Reads flat number lists: three numbers per point, three indices per triangle, two numbers
    // per texture coordinate. Vertices must be read first, because triangles and uvs are checked
    // against the number of points.
    std::shared_ptr<const StageMesh> Mesh(const json& collider, const std::string& where) const {
        auto mesh = std::make_shared<StageMesh>();
        if (!collider.contains("vertices") || !collider.contains("triangles")) Fail(where, "a mesh needs vertices and triangles");
        // The list is counted in numbers, not points, hence three times the vertex limit.
        const auto& vertices = Array(collider["vertices"], where + ".vertices", 3 * StageAssetLimits::MaxMeshVertices);
        if (vertices.size() % 3 != 0 || vertices.size() < 9) Fail(where + ".vertices", "not a list of at least 3 points of 3 numbers");
        for (std::size_t i = 0; i < vertices.size(); i += 3) {
            // The path names the first number of the point, so a bad value at position 4 is
            // reported as vertices[3].
            const auto at = where + ".vertices[" + std::to_string(i) + "]";
            mesh->vertices.push_back({Number(vertices[i], at, -StageAssetLimits::MaxCoordinate, StageAssetLimits::MaxCoordinate),
                                      Number(vertices[i + 1], at, -StageAssetLimits::MaxCoordinate, StageAssetLimits::MaxCoordinate),
                                      Number(vertices[i + 2], at, -StageAssetLimits::MaxCoordinate, StageAssetLimits::MaxCoordinate)});
        }
        const auto& triangles = Array(collider["triangles"], where + ".triangles", StageAssetLimits::MaxMeshIndices);
        if (triangles.empty() || triangles.size() % 3 != 0) Fail(where + ".triangles", "not a list of whole triangles");
        for (std::size_t i = 0; i < triangles.size(); ++i) {
            const auto at = where + ".triangles[" + std::to_string(i) + "]";
            if (!triangles[i].is_number_integer()) Fail(at, "not an index");
            auto index = triangles[i].get<std::int64_t>();
            // The bound is the number of points, not of list entries: 12 numbers make 4 points, so
            // the indices 0 to 3 are valid. An unsigned value too big for int64 turns negative in
            // the conversion and fails the first test.
            if (index < 0 || index >= static_cast<std::int64_t>(mesh->vertices.size())) Fail(at, "no such vertex");
            mesh->triangles.push_back(static_cast<int>(index));
        }
        if (collider.contains("uvs")) {
            const auto& uvs = Array(collider["uvs"], where + ".uvs", 2 * StageAssetLimits::MaxMeshVertices);
            // Texture coordinates are optional, but must be complete when given: 4 points need
            // exactly 8 numbers.
            if (uvs.size() != 2 * mesh->vertices.size()) Fail(where + ".uvs", "not one coordinate pair per vertex");
            for (std::size_t i = 0; i < uvs.size(); i += 2) {
                const auto at = where + ".uvs[" + std::to_string(i) + "]";
                // Coordinates may lie outside 0 to 1, which lets a texture repeat across the mesh.
                mesh->uvs.push_back({Number(uvs[i], at, -1000, 1000), Number(uvs[i + 1], at, -1000, 1000)});
            }
        }
        return mesh;
    }

    // Only the shape is required, plus vertices and triangles for a mesh. Other absent members
    // leave the StageCollider defaults in place.
    StageCollider Collider(const json& value, const std::string& where) const {
        if (!value.is_object()) Fail(where, "not an object");
        Members(value, where, {"shape", "center", "size", "radius", "height", "direction", "isTrigger", "vertices", "uvs", "triangles"});
        StageCollider collider;
        if (!value.contains("shape")) Fail(where, "no shape");
        auto shape = String(value["shape"], where + ".shape");
        static const std::pair<const char*, StageShapeType> shapes[] = {{"Box", StageShapeType::Box},
                                                                        {"Sphere", StageShapeType::Sphere},
                                                                        {"Capsule", StageShapeType::Capsule},
                                                                        {"Cylinder", StageShapeType::Cylinder},
                                                                        {"Mesh", StageShapeType::Mesh}};
        bool found = false;
        for (const auto& [name, type] : shapes)
            if (shape == name) collider.shape = type, found = true;
        if (!found) Fail(where + ".shape", "unknown shape \"" + shape + "\"");
        const double extent = StageAssetLimits::MaxExtent;
        if (value.contains("center"))
            collider.center = Vec3(value["center"], where + ".center", -StageAssetLimits::MaxCoordinate, StageAssetLimits::MaxCoordinate);
        // The lower bound of 0.0001 rules out zero and negative sizes; the same holds for radius
        // and height below.
        if (value.contains("size")) collider.size = Vec3(value["size"], where + ".size", 0.0001, extent);
        if (value.contains("radius")) collider.radius = Number(value["radius"], where + ".radius", 0.0001, extent);
        if (value.contains("height")) collider.height = Number(value["height"], where + ".height", 0.0001, extent);
        if (value.contains("direction")) {
            // Tested before Number, because the cast would otherwise cut 1.5 down to 1. A value
            // written as 1.0 is refused too, since the parser stores it as a float.
            if (!value["direction"].is_number_integer()) Fail(where + ".direction", "not 0, 1 or 2");
            collider.direction = static_cast<int>(Number(value["direction"], where + ".direction", 0, 2));
        }
        if (value.contains("isTrigger")) collider.isTrigger = Bool(value["isTrigger"], where + ".isTrigger");
        // Only the mesh members are tied to a shape. A radius on a Box is still read and range
        // checked, and AddStageCollider then leaves it aside.
        const bool meshMembers = value.contains("vertices") || value.contains("uvs") || value.contains("triangles");
        if (collider.shape == StageShapeType::Mesh)
            collider.mesh = Mesh(value, where);
        else if (meshMembers)
            Fail(where, "vertices, uvs and triangles belong to a mesh");
        return collider;
    }
};

}  // namespace Orvik::Network::StageAssetDetail
