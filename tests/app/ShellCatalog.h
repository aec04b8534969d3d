#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Addressables.h"
#include "src/app/AppScenes.h"
#include "src/title/TitleScenes.h"
#include "src/ui/UITemplates.h"

namespace Orvik::Testing {

// The catalog a booted shell reads in the tests: the shell's dialogs, header, footer and toasts,
// the title's music, the test's scenes and assets. Included by fixture sources only.
struct ShellCatalog {
    struct Asset {
        std::string address, type, file;
        bool remote = false;
    };
    std::string folder;
    std::vector<std::string> scenes;
    std::vector<Asset> assets;
    // A "Preload" and "Remote" bundle of this size at an address that refuses connections (0: none),
    // and the storage the downloads may take (none: no limit).
    std::int64_t remoteBytes = 0;
    std::optional<std::int64_t> storage;

    // Writes the catalog and its files into `folder` and points the addressables there.
    void Write() const;
};

inline void ShellCatalog::Write() const {
    nlohmann::json catalog = {{"catalogId", "OrvikAppTest"}, {"bundles", nlohmann::json::array()}, {"assets", nlohmann::json::array()}};
    for (const char* address : {AppScenes::NotificationDialog, AppScenes::ConfirmationDialog, AppScenes::TextInputDialog,
                                AppScenes::Header, AppScenes::Footer, AppScenes::RemoteAssetReadyContext,
                                UI::UITemplates::ToastAddress, UI::UITemplates::ItemDetailToastAddress,
                                UI::UITemplates::WebViewDialogAddress, UI::UITemplates::DailyInformationWebViewDialogAddress})
        catalog["assets"].push_back({{"address", address}, {"type", "GameObject"}});
    // The currency symbols the item popup's reward icon shows, as pictures without pixels.
    std::ofstream(std::filesystem::path(folder) / "Symbol.json") << R"({"width": 96, "height": 96})";
    for (const char* code : {"TS", "FS", "GD", "PS", "PT", "RC"})
        catalog["assets"].push_back({{"address", std::string(UI::UITemplates::CurrencyIconPrefix) + code + ".png"},
                                     {"type", "Sprite"},
                                     {"file", "Symbol.json"}});
    // The title's music, as shipped.
    std::filesystem::copy_file(ORVIK_SOURCE_DIR "/assets/Sound/CueSheets/BGM.json", std::filesystem::path(folder) / "BGM.json",
                               std::filesystem::copy_options::overwrite_existing);
    catalog["assets"].push_back({{"address", Title::TitleScenes::TitleBGMCueSheetAddress}, {"type", "CueSheet"}, {"file", "BGM.json"}});
    for (const auto& scene : scenes) catalog["assets"].push_back({{"address", scene}, {"type", "Scene"}});
    for (const auto& extra : assets) {
        nlohmann::json entry = {{"address", extra.address}, {"type", extra.type}};
        if (!extra.file.empty()) entry["file"] = extra.file;
        if (extra.remote && remoteBytes > 0) entry["bundle"] = "remote.bundle";
        catalog["assets"].push_back(std::move(entry));
    }
    if (remoteBytes <= 0) {
        // The labels exist with nothing left to download.
        std::ofstream(std::filesystem::path(folder) / "Local.txt") << "local";
        catalog["assets"].push_back(
            {{"address", "Local/Data.txt"}, {"type", "TextAsset"}, {"labels", {"Preload", "Remote"}}, {"file", "Local.txt"}});
    } else {
        catalog["bundles"].push_back({{"name", "remote.bundle"},
                                      {"location", "http://127.0.0.1:9/remote.bundle"},
                                      {"size", remoteBytes},
                                      {"hash", std::string(64, 'a')}});
        catalog["assets"].push_back(
            {{"address", "Remote/Data.txt"}, {"type", "TextAsset"}, {"labels", {"Preload", "Remote"}}, {"bundle", "remote.bundle"}});
    }
    std::ofstream(std::filesystem::path(folder) / "AddressableCatalog.json") << catalog.dump(2);
    Platform::Assets::AddressablesSettings settings;
    settings.assetsRoot = folder;
    settings.cacheDirectory = (std::filesystem::path(folder) / "cache").string();
    settings.maximumAvailableStorageSpace = storage;
    Platform::Assets::Addressables::Configure(settings);
}

}  // namespace Orvik::Testing
