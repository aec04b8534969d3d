#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/masterdata/ProfileTitleMasterDataRepository.h"
#include "src/ui/AsyncSprite.h"

namespace Orvik::UI {

// The plate of a profile title; an empty id shows the default title.
class ProfileTitleIcon : public Platform::Core::Behaviour {
public:
    // Authored; without an image nothing is loaded or faded.
    Platform::Core::Ref<AsyncSprite> titleImage;
    float titleFadeTime = 0.2f;

    ProfileTitleIcon() : profileTitleMasterDataRepository(std::make_shared<MasterData::ProfileTitleMasterDataRepository>()) {}
    ProfileTitleIcon(const ProfileTitleIcon& other)
        : Behaviour(other),
          titleImage(other.titleImage),
          titleFadeTime(other.titleFadeTime),
          profileTitleMasterDataRepository(std::make_shared<MasterData::ProfileTitleMasterDataRepository>()) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override { titleImage = map.Map(titleImage.get()); }

    // The image turns transparent only once the record is found.
    Platform::Async::Task<> Set(std::string titleId);

protected:
    void Awake() override;

private:
    std::shared_ptr<MasterData::ProfileTitleMasterDataRepository> profileTitleMasterDataRepository;
    float TitleCurrentAlpha = 0.0f;
};

}  // namespace Orvik::UI
