#pragma once
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/Addressables.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {

// The shipped catalog and assets together with a test's own object templates: each template is
// built by code registered under its address, and asset loaders find it by the reference Add
// answers. While it lives the addressable system reads this catalog.
class TemplateCatalog {
public:
    using Builder = std::function<std::shared_ptr<Platform::Core::GameObject>()>;

    TemplateCatalog() { Write(); }
    ~TemplateCatalog() {
        for (const auto& [address, guid] : templates_) Platform::Assets::TemplateRegistry::Unregister(address);
        Platform::Assets::Addressables::Configure({});
    }
    TemplateCatalog(const TemplateCatalog&) = delete;
    TemplateCatalog& operator=(const TemplateCatalog&) = delete;

    Platform::Assets::AssetReference Add(const std::string& address, Builder builder) {
        char guid[33];
        std::snprintf(guid, sizeof guid, "%032zx", templates_.size() + 1);
        templates_.emplace_back(address, guid);
        Platform::Assets::TemplateRegistry::Register(address, std::move(builder));
        Write();
        return Platform::Assets::AssetReference(guid);
    }

private:
    void Write() {
        std::ifstream shipped(ORVIK_SOURCE_DIR "/assets/AddressableCatalog.json");
        auto catalog = nlohmann::json::parse(shipped);
        for (const auto& [address, guid] : templates_)
            catalog["assets"].push_back({{"address", address}, {"guid", guid}, {"type", "GameObject"}});
        const auto path = std::filesystem::path(dir_.path()) / "AddressableCatalog.json";
        std::ofstream(path) << catalog.dump(2);
        Platform::Assets::AddressablesSettings settings;
        settings.catalogPath = path.string();
        settings.assetsRoot = ORVIK_SOURCE_DIR "/assets";
        Platform::Assets::Addressables::Configure(settings);
    }

    TempDir dir_;
    std::vector<std::pair<std::string, std::string>> templates_;
};

}  // namespace Orvik::Testing
