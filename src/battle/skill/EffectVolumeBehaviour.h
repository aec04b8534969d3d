#pragma once
#include <memory>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"

namespace Orvik {
class AssetLoader;
}
namespace Orvik::MasterData {
class EffectVolumeMasterData;
}

namespace Orvik::Battle {

class AbstractEffectVolume;
class AbstractSkillEffect;
class CharacterBehaviour;

// Joins a volume's record to the stage: loads its effect and volume templates below this object and
// gives the effect to every character the volume reports inside, taking it back as they leave.
class EffectVolumeBehaviour : public Platform::Core::Behaviour {
public:
    EffectVolumeBehaviour();
    EffectVolumeBehaviour(const EffectVolumeBehaviour& other);
    ~EffectVolumeBehaviour() override;

    // Starts the loading and returns at once.
    void Initialize(std::shared_ptr<const MasterData::EffectVolumeMasterData> masterData, CharacterBehaviour* owner);
    bool IsInitialized() const { return isInitialized; }
    CharacterBehaviour* Owner() const;
    AbstractEffectVolume* Volume() const;
    AbstractSkillEffect* Effect() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static Platform::Async::Task<> InitializeInternal(Platform::Core::Ref<EffectVolumeBehaviour> self,
                                                      std::shared_ptr<const MasterData::EffectVolumeMasterData> masterData);
    void Connect();

    // Shared with a load in flight, which may finish after this behaviour is gone.
    std::shared_ptr<AssetLoader> assetLoader;
    Platform::Async::CancellationTokenSource loadCancellationTokenSource;
    Platform::Core::Ref<AbstractEffectVolume> volume;
    Platform::Core::Ref<AbstractSkillEffect> effect;
    Platform::Core::Ref<CharacterBehaviour> owner;
    std::shared_ptr<Platform::Reactive::CompositeDisposable> subscriptions;
    bool isInitialized = false;
    bool registered = false;
};

}  // namespace Orvik::Battle
