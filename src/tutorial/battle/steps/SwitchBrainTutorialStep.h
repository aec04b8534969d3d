#pragma once
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/tutorial/battle/AbstractTutorialStep.h"

namespace Orvik::Tutorial {

// Loads another AI brain into a character of the script.
class SwitchBrainTutorialStep : public AbstractTutorialStep {
public:
    std::string CharacterId;
    Platform::Assets::AssetReference BrainAssetReference;

    Platform::Async::Task<> DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) override;
};

}  // namespace Orvik::Tutorial
