#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/network/TemplateIndexEntry.h"

#include "src/network/BodyTemplateAsset.h"

namespace Platform::Core {
class GameObject;
}

namespace Orvik::Network {

// The character body templates the client ships, registered by address from the body index
// (assets/Bodies/BodyTemplates.json): instantiating an address builds the body its file describes.
class BodyTemplates {
public:
    static constexpr const char* IndexFile = "Bodies/BodyTemplates.json";

    using Entry = TemplateIndexEntry;  // file under assets/Bodies/

    // Adds what a body kind needs beyond the template (the body subsystem's components).
    using KindBuilder = std::function<void(Platform::Core::GameObject& root, const BodyTemplateAsset& asset)>;

    // Reads the index under the assets root; an unusable index is logged and registers nothing.
    static void Register();
    static void Unregister();
    static std::vector<Entry> ParseIndex(const std::string& text, const std::string& source);
    static const std::vector<Entry>& Entries();

    // Builds the template object of an asset: the bones as named objects, hit colliders on their
    // bones (layer "Character Hit"), renderers, the animator and a CharacterBodyTemplate on the root.
    static std::shared_ptr<Platform::Core::GameObject> Build(const BodyTemplateAsset& asset);

    static void SetKindBuilder(BodyKind kind, KindBuilder builder);
};

}  // namespace Orvik::Network
