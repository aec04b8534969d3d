#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "src/battle/hud/result/views/BattleResultBackgroundPresenter.h"
#include "src/battle/hud/result/views/BattleResultView.h"

namespace Orvik::Battle {

// Hands the result views what they take from the scene's container, as the container would by
// reflection: the login to the result view, the repositories and the two streams to the background.
class BattleResultViewsInjector : public Platform::Core::Behaviour, public Platform::DI::IInjectable {
public:
    // Authored.
    Platform::Core::Ref<BattleResultView> battleResultView;
    Platform::Core::Ref<BattleResultBackgroundPresenter> backgroundPresenter;

    BattleResultViewsInjector() = default;
    BattleResultViewsInjector(const BattleResultViewsInjector& other) = default;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Inject(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Battle
