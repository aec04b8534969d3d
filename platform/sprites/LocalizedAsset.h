#pragma once
#include <memory>
#include <string>

#include "platform/assets/Addressables.h"
#include "platform/localization/LocalizationException.h"
#include "platform/localization/LocalizationSettings.h"
#include "platform/sprites/SpriteAssets.h"
#include "platform/ui/Sprite.h"

namespace Platform::Sprites {

// A reference to one entry of an asset table: the asset of type T shown for the selected locale.
template <class T>
class LocalizedAsset {
public:
    LocalizedAsset() = default;
    LocalizedAsset(std::string tableReference, std::string tableEntryReference)
        : tableReference_(std::move(tableReference)), tableEntryReference_(std::move(tableEntryReference)) {}

    const std::string& TableReference() const { return tableReference_; }
    const std::string& TableEntryReference() const { return tableEntryReference_; }
    bool IsEmpty() const { return tableReference_.empty() || tableEntryReference_.empty(); }

    // The entry's asset, loaded at once from content on the device. Throws LocalizationException
    // for an empty reference or one the asset tables lack; a failed load throws the asset system's
    // error.
    std::shared_ptr<T> LoadAsset() const {
        SpriteAssets::EnsureRegistered();
        const std::string key =
            Platform::Localization::LocalizationSettings::AssetDatabase().GetAssetKey(tableReference_, tableEntryReference_);
        return Platform::Assets::Addressables::LoadAssetImmediate<T>(key);
    }

    bool operator==(const LocalizedAsset&) const = default;

private:
    std::string tableReference_;
    std::string tableEntryReference_;
};

using LocalizedSprite = LocalizedAsset<Platform::UI::Sprite>;

}  // namespace Platform::Sprites
