#pragma once
#include <memory>
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/tutorial/battle/AbstractTutorialStep.h"
#include "src/tutorial/battle/steps/TutorialObjectReference.h"

namespace Orvik::Tutorial {

}  // namespace Orvik::Tutorial
namespace Orvik::MasterData {
class CharacterSkinMasterData;
}
namespace Orvik::Tutorial {

// Spawns a scripted bot character and, when asked, counts a survivor in the situation.
class SpawnCharacterTutorialStep : public AbstractTutorialStep {
public:
    std::string Id;
    std::shared_ptr<const MasterData::CharacterSkinMasterData> SkinMasterData;
    Platform::Assets::AssetReference BrainAssetReference;
    TutorialObjectReference<Platform::Core::Transform> At;
    bool RegisterToSituation = false;

    Platform::Async::Task<> DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) override;
};

}  // namespace Orvik::Tutorial
