#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "src/data/CharacterWithSkin.h"

namespace Platform::Core {
class Transform;
}
namespace Orvik::MasterData {
class MobMasterData;
}
namespace Orvik::Battle {
class CharacterBehaviour;
class NetworkCharacter;
}  // namespace Orvik::Battle

namespace Orvik::Tutorial {

class BattleTutorialContext;

// The characters and mobs the script spawns through the game server, by the script's ids, and
// two of their events as streams of those ids.
class BattleTutorialCharacterManager {
public:
    static constexpr int KillMobDamage = 999999;

    explicit BattleTutorialCharacterManager(BattleTutorialContext* context);
    ~BattleTutorialCharacterManager();
    BattleTutorialCharacterManager(const BattleTutorialCharacterManager&) = delete;
    BattleTutorialCharacterManager& operator=(const BattleTutorialCharacterManager&) = delete;

    BattleTutorialContext* Context() const;

    // A bot without weapons at `at`, its brain loaded, stored under `id` (replacing an earlier one).
    // None without a game server ("Server is not found." in the log).
    Platform::Async::Task<Battle::NetworkCharacter*> CreateCharacter(std::string id, CharacterWithSkin characterWithSkin,
                                                                     Platform::Assets::AssetReference brainAssetReference,
                                                                     Platform::Core::Transform* at);
    // Utils::KeyNotFoundException for an id never created (or removed).
    Battle::CharacterBehaviour* GetCharacter(const std::string& characterId) const;
    void RemoveCharacter(const std::string& id);
    void ClearAllCharacters();

    // Ends once the game server's queue has delivered the mob.
    Platform::Async::Task<> CreateMob(std::string id, std::shared_ptr<const MasterData::MobMasterData> mobMasterData,
                                      Platform::Core::Transform* at);
    // Deals KillMobDamage of actual damage; an unknown id does nothing.
    void KillMob(const std::string& id);

    Platform::Reactive::Observable<std::string> OnSilhouetteDetected() const { return onSilhouetteDetected_; }
    Platform::Reactive::Observable<std::string> OnDefeated() const { return onDefeated_; }

    // What is stored now (a character or mob gone from the scene reads as none).
    const std::map<std::string, Platform::Core::Ref<Battle::CharacterBehaviour>>& Characters() const { return characters_; }
    const std::map<std::string, Platform::Core::Ref<Battle::CharacterBehaviour>>& Mobs() const { return mobs_; }

private:
    std::map<std::string, Platform::Core::Ref<Battle::CharacterBehaviour>> characters_;
    std::map<std::string, Platform::Core::Ref<Battle::CharacterBehaviour>> mobs_;
    Platform::Reactive::Subject<std::string> onSilhouetteDetected_;
    Platform::Reactive::Subject<std::string> onDefeated_;
    Platform::Core::Ref<BattleTutorialContext> context_;
    // Watches of characters that outlive this manager's context are dropped with it.
    Platform::Reactive::CompositeDisposable subscriptions_;
};

}  // namespace Orvik::Tutorial
