/*
 * Fills the file base; the manager is kept as a plain pointer, not owned.
 */
#include "platform/scenario/AssetFile.h"

namespace Platform::Scenario {

AssetFileBase::AssetFileBase(AssetFileManager& manager, AssetFileInfo info, AssetFileSettingData settingData)
    : manager_(&manager), info_(std::move(info)), settingData_(std::move(settingData)) {}

}  // namespace Platform::Scenario
