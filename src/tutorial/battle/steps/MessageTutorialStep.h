#pragma once

#include "platform/assets/AssetReference.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/localization/LocalizedString.h"
#include "src/tutorial/battle/AbstractTutorialStep.h"

namespace Orvik::Tutorial {

// Shows a character message for its duration with every control of the player off.
class MessageTutorialStep : public AbstractTutorialStep {
public:
    Platform::Assets::AssetReference characterImage;
    Platform::Localization::LocalizedString message;
    float duration = 0.0f;

    Platform::Async::Task<> DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) override;
};

}  // namespace Orvik::Tutorial
