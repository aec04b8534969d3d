/*
 * Gives UI tests an engine whose addressable assets come from a temporary folder. AddTemplate and
 * AddAsset append to the fixture's lists, then rewrite the whole catalog from those lists and
 * configure Addressables again, so assets should be added before the code under test first loads
 * something.
 */
#include "tests/ui/UiTestFixture.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/assets/Addressables.h"
#include "platform/assets/TemplateRegistry.h"

namespace Orvik::Testing {

void UiTestFixture::SetUp() {
    EngineFixture::SetUp();
    assetsDir_ = std::make_unique<TempDir>();
    // Both lists are still empty, so this writes a catalog with an empty asset array and
    // Addressables is configured on a folder that already has its catalog file.
    WriteCatalog();
    Platform::Assets::AddressablesSettings settings;
    settings.assetsRoot = assetsDir_->path();
    Platform::Assets::Addressables::Configure(settings);
    manager = Platform::Core::GameObject::Create("UIManager")->AddComponent<UI::UIManager>();
    events = Platform::Core::GameObject::Create("EventSystem")->AddComponent<Platform::UI::EventSystem>();
}

void UiTestFixture::TearDown() {
    // The engine stops while the templates and the folder still exist. The folder goes last, after
    // Addressables has been given default settings.
    EngineFixture::TearDown();
    for (const auto& [address, guid] : templates_) Platform::Assets::TemplateRegistry::Unregister(address);
    Platform::Assets::Addressables::Configure({});
    assetsDir_.reset();
}

Platform::Assets::AssetReference UiTestFixture::AddTemplate(const std::string& address,
                                                            std::function<UI::UITemplates::Template()> builder) {
    char guid[33];
    // The GUID is a running number as 32 hex digits: the first template gets 31 zeros and a 1. It
    // stays unique because entries are only appended, and the 33rd char holds the terminator.
    std::snprintf(guid, sizeof guid, "%032zx", templates_.size() + 1);
    templates_.emplace_back(address, guid);
    Platform::Assets::TemplateRegistry::Register(address, std::move(builder));
    Reconfigure();
    return Platform::Assets::AssetReference(guid);
}

void UiTestFixture::AddAsset(const std::string& address, const std::string& type, const std::string& content) {
    const auto file = std::filesystem::path(assetsDir_->path()) / "Assets" / address;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is closed at the end of this statement, before the
    // catalog that lists it is written.
    std::ofstream(file, std::ios::binary) << content;
    assets_.emplace_back(address, type);
    Reconfigure();
}

void UiTestFixture::Reconfigure() {
    WriteCatalog();
    // The catalog is read again by the next runtime.
    Platform::Assets::AddressablesSettings settings;
    settings.assetsRoot = assetsDir_->path();
    Platform::Assets::Addressables::Configure(settings);
}

Platform::Assets::AssetReference UiTestFixture::UnknownReference() {
    // The counter in AddTemplate starts at 1, so it does not reach this value.
    return Platform::Assets::AssetReference("ffffffffffffffffffffffffffffffff");
}

Platform::Core::GameObject* UiTestFixture::Spawn(const UI::UITemplates::Template& original) {
    return Platform::Core::Instantiate(original.get());
}

void UiTestFixture::WriteCatalog() {
    nlohmann::json catalog = {{"catalogId", "OrvikUiTest"}, {"assets", nlohmann::json::array()}};
    // Templates are listed with a GUID and no file, assets with a file and no GUID, so an asset
    // from AddAsset is found by its address.
    for (const auto& [address, guid] : templates_)
        catalog["assets"].push_back({{"address", address}, {"guid", guid}, {"type", "GameObject"}});
    for (const auto& [address, type] : assets_)
        catalog["assets"].push_back({{"address", address}, {"type", type}, {"file", "Assets/" + address}});
    std::ofstream(std::filesystem::path(assetsDir_->path()) / "AddressableCatalog.json") << catalog.dump(2);
}

}  // namespace Orvik::Testing
