#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/masterdata/ProfileFrameMasterData.h"
#include "src/masterdata/ProfileFrameMasterDataRepository.h"
#include "src/masterdata/ProfileIconMasterData.h"
#include "src/masterdata/ProfileIconMasterDataRepository.h"
#include "src/ui/AsyncSprite.h"

namespace Orvik::Icon {

// A player's profile picture: an icon inside a frame drawn from a background and a foreground
// sprite, or either alone. Empty ids show the default records. The ids shown change only when a
// call ends successfully.
class ProfileIcon : public Platform::Core::Behaviour {
public:
    // Authored: frameBgImage is required; iconImage and frameFgImage may be missing.
    Platform::Core::Ref<UI::AsyncSprite> iconImage;
    Platform::Core::Ref<UI::AsyncSprite> frameBgImage;
    Platform::Core::Ref<UI::AsyncSprite> frameFgImage;
    float iconFadeTime = 0.2f;

    ProfileIcon();
    ProfileIcon(const ProfileIcon& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    const std::optional<std::string>& CurrentIconId() const { return currentIconId; }
    const std::optional<std::string>& CurrentFrameId() const { return currentFrameId; }

    // Icon and frame.
    Platform::Async::Task<> Set(std::string iconId, std::string frameId);
    // The icon without a frame: the frame's background is switched off and the frame transparent.
    Platform::Async::Task<> SetIconOnly(std::string iconId);
    // The frame without an icon, at full alpha at once.
    Platform::Async::Task<> SetFrameOnly(std::string frameId);

protected:
    void Awake() override;

private:
    void EnableFrameBackground(bool enabled) const;
    void MakeAllTransparent() const;
    static Platform::Async::Task<> ShowFrame(Platform::Core::Ref<ProfileIcon> self,
                                             std::shared_ptr<const MasterData::ProfileFrameMasterData> frame);
    static Platform::Async::Task<> ShowIcon(Platform::Core::Ref<ProfileIcon> self,
                                            std::shared_ptr<const MasterData::ProfileIconMasterData> record);

    std::shared_ptr<MasterData::ProfileIconMasterDataRepository> profileIconMasterDataRepository;
    std::shared_ptr<MasterData::ProfileFrameMasterDataRepository> profileFrameMasterDataRepository;
    std::optional<std::string> currentIconId;
    std::optional<std::string> currentFrameId;
    float IconCurrentAlpha = 0.0f;
    float FrameCurrentAlpha = 0.0f;
};

}  // namespace Orvik::Icon
