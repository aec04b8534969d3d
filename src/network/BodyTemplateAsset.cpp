/*
 * Reads a body template from JSON into an asset and stops with an exception at the first rule it
 * breaks. Size and nesting are checked on the raw text, then the document is parsed and its parts
 * are read in a fixed order. Bones come first, because the animator, anchors, colliders, renderers
 * and parts name bones by path and are checked against the finished tree. Renderers come before
 * parts, because the face must refer to one of them.
 */
#include "src/network/BodyTemplateAsset.h"

#include <algorithm>
#include <set>

#include "src/network/StageJsonReader.h"

namespace Orvik::Network {

namespace {

// Adds the body rules to the shared JSON reader. It carries a bone count across the recursion, so
// each document needs a new reader.
struct BodyReader : StageAssetDetail::JsonReader {
    std::size_t bones = 0;

    // Reads one bone and, through itself, all the bones below it. Depth is 1 for a root and grows
    // by one per level, and it is checked before anything is read, which bounds the recursion.
    BodyBone Bone(const StageAssetDetail::json& value, const std::string& where, int depth) {
        if (depth > BodyTemplateLimits::MaxBoneDepth) Fail(where, "bones nest deeper than " + std::to_string(BodyTemplateLimits::MaxBoneDepth));
        // The count covers the whole tree and includes this bone: a root with two children counts
        // as 3. The limit on a single children array would not bound the total.
        if (++bones > BodyTemplateLimits::MaxBones) Fail(where, "more than " + std::to_string(BodyTemplateLimits::MaxBones) + " bones");
        if (!value.is_object()) Fail(where, "not an object");
        Members(value, where, {"name", "position", "rotation", "children"});
        BodyBone bone;
        if (!value.contains("name")) Fail(where, "no name");
        bone.name = String(value["name"], where + ".name");
        // A slash separates the steps of a bone path, so a name containing one could not be found
        // by HasBone; nor could an empty name.
        if (bone.name.empty() || bone.name.find('/') != std::string::npos) Fail(where + ".name", "empty or with a '/'");
        if (value.contains("position")) bone.position = Vec3(value["position"], where + ".position", -100, 100);
        if (value.contains("rotation"))
            bone.rotation = Vec3(value["rotation"], where + ".rotation", -StageAssetLimits::MaxAngle, StageAssetLimits::MaxAngle);
        if (value.contains("children")) {
            const auto& children = Array(value["children"], where + ".children", BodyTemplateLimits::MaxBones);
            std::set<std::string> names;
            for (std::size_t i = 0; i < children.size(); ++i) {
                // The location grows with the tree: the second child of a root named Hips at
                // bones[0] is reported as bones[0]/Hips[1].
                bone.children.push_back(Bone(children[i], where + "/" + bone.name + "[" + std::to_string(i) + "]", depth + 1));
                // Names need to differ only among siblings, which is enough for a path to mean one
                // bone. Hand may appear under both Left and Right.
                if (!names.insert(bone.children.back().name).second) Fail(where, "two bones named \"" + bone.children.back().name + "\"");
            }
        }
        return bone;
    }

    // Usable only after asset.bones is complete, since a path to a bone not yet read would be
    // rejected.
    std::string BonePath(const BodyTemplateAsset& asset, const StageAssetDetail::json& value, const std::string& where) const {
        auto path = String(value, where);
        if (!asset.HasBone(path)) Fail(where, "\"" + path + "\" is no bone of the template");
        return path;
    }

    // Used for any text that must not be empty, such as names, shaders and keywords. It does not
    // look up whether the thing named exists.
    std::string Address(const StageAssetDetail::json& value, const std::string& where) const {
        auto address = String(value, where);
        if (address.empty()) Fail(where, "empty");
        return address;
    }

    BodyMaterial Material(const StageAssetDetail::json& value, const std::string& where) const {
        if (!value.is_object()) Fail(where, "not an object");
        Members(value, where, {"name", "shader", "color", "keywords"});
        BodyMaterial material;
        if (!value.contains("name") || !value.contains("shader")) Fail(where, "needs a name and a shader");
        material.name = Address(value["name"], where + ".name");
        material.shader = Address(value["shader"], where + ".shader");
        if (value.contains("color")) {
            const auto& color = Array(value["color"], where + ".color", 4);
            if (color.size() != 4) Fail(where + ".color", "not 4 numbers");
            // The first three channels may go above 1, up to 16, while the last stays within 0 to
            // 1. So 2, 0, 0, 1 is accepted and 0, 0, 0, 2 is not.
            material.color = Platform::Math::Color(Number(color[0], where + ".color", 0, 16), Number(color[1], where + ".color", 0, 16),
                                                   Number(color[2], where + ".color", 0, 16), Number(color[3], where + ".color", 0, 1));
        }
        if (value.contains("keywords")) {
            const auto& keywords = Array(value["keywords"], where + ".keywords", BodyTemplateLimits::MaxKeywords);
            for (const auto& keyword : keywords) material.keywords.push_back(Address(keyword, where + ".keywords"));
        }
        return material;
    }
};

}  // namespace

// Serves both as the list of permitted anchors and as the list of required ones. A name added here
// makes each template without that anchor fail to parse.
const std::vector<std::string>& BodyAnchorNames() {
    static const std::vector<std::string> names = {"eye", "meshRoot", "weaponRoot", "cameraFollowTarget", "cameraLookAtTarget",
                                                   "weaponSoundPivot"};
    return names;
}

// Follows the path from the roots one name at a time. For Hips/Spine it finds Hips among the
// roots, then looks for Spine among the children of Hips.
bool BodyTemplateAsset::HasBone(std::string_view path) const {
    const std::vector<BodyBone>* level = &bones;
    while (!path.empty()) {
        auto slash = path.find('/');
        // Without a slash the position is npos, and substr then takes the whole remaining text as
        // the last name.
        auto head = path.substr(0, slash);
        const BodyBone* found = nullptr;
        for (const auto& bone : *level)
            if (bone.name == head) found = &bone;
        if (!found) return false;
        if (slash == std::string_view::npos) return true;
        level = &found->children;
        // A trailing slash leaves an empty path, which ends the loop and gives false, just as an
        // empty path does from the start.
        path = path.substr(slash + 1);
    }
    return false;
}

BodyTemplateAsset BodyTemplateAsset::Parse(std::string_view text, const std::string& source) {
    if (text.size() > BodyTemplateLimits::MaxBytes)
        throw StageAssetException(source + ": larger than " + std::to_string(BodyTemplateLimits::MaxBytes) + " bytes");
    // Runs on the text itself, so a document nested too deeply is refused before the parser builds
    // it.
    StageAssetDetail::CheckNesting(text, BodyTemplateLimits::MaxJsonDepth, source);
    StageAssetDetail::json document;
    try {
        document = StageAssetDetail::json::parse(text);
    } catch (const StageAssetDetail::json::exception& e) {
        // Parser errors leave as the same exception type as an oversized text, with the source
        // named, so a caller need not know the JSON library.
        throw StageAssetException(source + ": not JSON: " + e.what());
    }
    BodyReader reader;
    reader.source = source;
    if (!document.is_object()) reader.Fail("", "not an object");
    reader.Members(document, "",
                   {"$type", "name", "kind", "navMeshAgentTypeName", "controller", "animator", "bones", "anchors", "colliders", "renderers",
                    "parts"});
    if (!document.contains("$type") || document["$type"] != "BodyTemplate") reader.Fail("", "$type is not \"BodyTemplate\"");
    BodyTemplateAsset asset;
    // Once these keys are known to exist, the code below can index them directly; the optional
    // sections test for their key first.
    for (const char* required : {"name", "kind", "navMeshAgentTypeName", "controller", "animator", "bones", "anchors"})
        if (!document.contains(required)) reader.Fail("", std::string("no ") + required);
    asset.name = reader.Address(document["name"], "name");
    auto kind = reader.String(document["kind"], "kind");
    auto parsedKind = EnumFromName<BodyKind>(kind);
    // Fail must not return here, because the next step dereferences the parsed kind.
    if (!parsedKind) reader.Fail("kind", "unknown kind \"" + kind + "\"");
    asset.kind = *parsedKind;
    asset.navMeshAgentTypeName = reader.Address(document["navMeshAgentTypeName"], "navMeshAgentTypeName");
    const auto& controller = document["controller"];
    if (!controller.is_object() || !controller.contains("radius") || !controller.contains("height"))
        reader.Fail("controller", "needs a radius and a height");
    reader.Members(controller, "controller", {"radius", "height"});
    asset.controllerRadius = reader.Number(controller["radius"], "controller.radius", 0.05, 10);
    asset.controllerHeight = reader.Number(controller["height"], "controller.height", 0.1, 20);
    // The height must be at least twice the radius: with a radius of 0.5, a height of 1.0 passes
    // and 0.9 fails.
    if (asset.controllerHeight < 2 * asset.controllerRadius) reader.Fail("controller", "lower than its own width");

    const auto& bones = reader.Array(document["bones"], "bones", BodyTemplateLimits::MaxBones);
    if (bones.empty()) reader.Fail("bones", "no bones");
    std::set<std::string> names;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        asset.bones.push_back(reader.Bone(bones[i], "bones[" + std::to_string(i) + "]", 1));
        // Bone checks names only among the children of one bone, so the roots need their own
        // check.
        if (!names.insert(asset.bones.back().name).second) reader.Fail("bones", "two bones named \"" + asset.bones.back().name + "\"");
    }

    const auto& animator = document["animator"];
    if (!animator.is_object() || !animator.contains("bone") || !animator.contains("controller"))
        reader.Fail("animator", "needs a bone and a controller");
    reader.Members(animator, "animator", {"bone", "controller"});
    // The first lookup of a bone path; it and those that follow rely on the loop above having read
    // the whole tree.
    asset.animatorBone = reader.BonePath(asset, animator["bone"], "animator.bone");
    asset.animatorController = reader.Address(animator["controller"], "animator.controller");

    const auto& anchors = document["anchors"];
    if (!anchors.is_object()) reader.Fail("anchors", "not an object");
    for (const auto& [name, value] : anchors.items()) {
        const auto& known = BodyAnchorNames();
        // Unknown names are refused here and missing ones in the loop below, so an accepted asset
        // has exactly the anchors of BodyAnchorNames.
        if (std::find(known.begin(), known.end(), name) == known.end()) reader.Fail("anchors", "unknown anchor \"" + name + "\"");
        asset.anchors[name] = reader.BonePath(asset, value, "anchors." + name);
    }
    for (const auto& name : BodyAnchorNames())
        if (!asset.anchors.contains(name)) reader.Fail("anchors", "no " + name);

    if (document.contains("colliders")) {
        const auto& colliders = reader.Array(document["colliders"], "colliders", BodyTemplateLimits::MaxColliders);
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            const auto where = "colliders[" + std::to_string(i) + "]";
            const auto& value = colliders[i];
            if (!value.is_object() || !value.contains("bone")) reader.Fail(where, "needs a bone");
            BodyCollider collider;
            collider.bone = reader.BonePath(asset, value["bone"], where + ".bone");
            // The shared collider reader is given a copy holding only the shape, since the bone
            // key belongs to the template and has already been read.
            auto shape = value;
            shape.erase("bone");
            collider.collider = reader.Collider(shape, where);
            // The shared reader can yield a mesh shape, so the restriction to primitives is
            // applied to its result.
            if (collider.collider.shape == StageShapeType::Mesh) reader.Fail(where, "hit colliders are primitives");
            asset.colliders.push_back(std::move(collider));
        }
    }
    if (document.contains("renderers")) {
        const auto& renderers = reader.Array(document["renderers"], "renderers", BodyTemplateLimits::MaxRenderers);
        for (std::size_t i = 0; i < renderers.size(); ++i) {
            const auto where = "renderers[" + std::to_string(i) + "]";
            const auto& value = renderers[i];
            if (!value.is_object()) reader.Fail(where, "not an object");
            reader.Members(value, where, {"bone", "rootBone", "materials"});
            if (!value.contains("bone") || !value.contains("materials")) reader.Fail(where, "needs a bone and materials");
            BodyRenderer renderer;
            renderer.bone = reader.BonePath(asset, value["bone"], where + ".bone");
            // Left empty when absent. The face check below takes a renderer with a root bone as
            // skinned, so this key decides whether it can be the face.
            if (value.contains("rootBone")) renderer.rootBone = reader.BonePath(asset, value["rootBone"], where + ".rootBone");
            const auto& materials = reader.Array(value["materials"], where + ".materials", BodyTemplateLimits::MaxMaterials);
            if (materials.empty()) reader.Fail(where + ".materials", "no materials");
            for (std::size_t m = 0; m < materials.size(); ++m)
                renderer.materials.push_back(reader.Material(materials[m], where + ".materials[" + std::to_string(m) + "]"));
            asset.renderers.push_back(std::move(renderer));
        }
    }
    if (document.contains("parts")) {
        // The section and each of its keys are optional; what is absent keeps the default of the
        // asset's parts.
        const auto& parts = document["parts"];
        if (!parts.is_object()) reader.Fail("parts", "not an object");
        reader.Members(parts, "parts", {"soundBody", "effectScale", "effectCenter", "effectHead", "face"});
        if (parts.contains("soundBody")) {
            asset.parts.soundBody = reader.String(parts["soundBody"], "parts.soundBody");
            const auto& body = asset.parts.soundBody;
            // A closed list, compared with exact case: cotton in lower case is refused.
            if (body != "Cotton" && body != "Leather" && body != "Props")
                reader.Fail("parts.soundBody", "unknown clothing \"" + body + "\"");
        }
        if (parts.contains("effectScale"))
            asset.parts.effectScale = static_cast<float>(reader.Number(parts["effectScale"], "parts.effectScale", 0.1, 10));
        if (parts.contains("effectCenter")) asset.parts.effectCenter = reader.BonePath(asset, parts["effectCenter"], "parts.effectCenter");
        if (parts.contains("effectHead")) asset.parts.effectHead = reader.BonePath(asset, parts["effectHead"], "parts.effectHead");
        if (parts.contains("face")) {
            asset.parts.face = reader.BonePath(asset, parts["face"], "parts.face");
            // The face path must equal the bone of a renderer that also has a root bone. A
            // template with a face but no renderers therefore fails, since there is nothing to
            // match.
            const bool skinned = std::any_of(asset.renderers.begin(), asset.renderers.end(), [&](const BodyRenderer& r) {
                return r.bone == asset.parts.face && !r.rootBone.empty();
            });
            if (!skinned) reader.Fail("parts.face", "names no skinned renderer");
        }
    }
    return asset;
}

BodyTemplateAsset BodyTemplateAsset::Load(const std::string& path) {
    // The read is given the same byte limit that Parse applies, and the path doubles as the source
    // named in error messages.
    return Parse(StageAssetDetail::ReadBounded(path, BodyTemplateLimits::MaxBytes), path);
}

}  // namespace Orvik::Network
