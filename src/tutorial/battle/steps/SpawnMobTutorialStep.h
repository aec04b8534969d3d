#pragma once
#include <memory>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/tutorial/battle/AbstractTutorialStep.h"
#include "src/tutorial/battle/steps/TutorialObjectReference.h"

namespace Orvik::Tutorial {

}  // namespace Orvik::Tutorial
namespace Orvik::MasterData {
class MobMasterData;
}
namespace Orvik::Tutorial {

// Spawns a mob of the script and keeps it under its id.
class SpawnMobTutorialStep : public AbstractTutorialStep {
public:
    std::string Id;
    std::shared_ptr<const MasterData::MobMasterData> MobMasterData;
    TutorialObjectReference<Platform::Core::Transform> At;

    Platform::Async::Task<> DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) override;
};

}  // namespace Orvik::Tutorial
