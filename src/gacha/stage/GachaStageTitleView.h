/*
 * Holds two authored icon objects, of which Configure activates one and deactivates the other
 * according to the token's item count.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Orvik::GachaStage {

class GachaStageSceneToken;

// Tells a single draw's show from a ten-draw show.
class GachaStageTitleView : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::Core::GameObject> oneLotteryIconPlaceholder;
    Platform::Core::Ref<Platform::Core::GameObject> tenLotteryIconPlaceholder;

    GachaStageTitleView() = default;
    GachaStageTitleView(const GachaStageTitleView& other) = default;
    // Copying leaves both references aimed at the source's icons, so this has to run on a clone
    // before Configure, which would otherwise toggle the source's objects. A new reference field
    // needs its own line here.
    void RemapReferences(const Platform::Core::CloneMap& map) override {
        oneLotteryIconPlaceholder = map.Map(oneLotteryIconPlaceholder.get());
        tenLotteryIconPlaceholder = map.Map(tenLotteryIconPlaceholder.get());
    }

    void Configure(const GachaStageSceneToken& sceneToken);
};

}  // namespace Orvik::GachaStage
