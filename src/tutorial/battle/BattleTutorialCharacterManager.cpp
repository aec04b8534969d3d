/*
 * Spawns the script's characters and mobs through the game server and files them by script id.
 * Both create methods suspend until the spawn is delivered and then go on through a Ref to the
 * context, since this manager may be destroyed in between. Characters also get two watches that
 * turn their own events into streams of ids, while mobs are only stored. Characters can be
 * removed; mobs are killed by damage and keep their entry.
 */
#include "src/tutorial/battle/BattleTutorialCharacterManager.h"

#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterStateType.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/masterdata/MobMasterData.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "src/network/match/OrvikGameServer.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/utils/ExpirableDictionary.h"

namespace Orvik::Tutorial {

using Platform::Async::Task;
using Platform::Core::Ref;

namespace {

// A null at any link of the chain gives null, so callers need a single check. The context searches
// the scene for the server on each call, so the result is fresh and is not kept between calls.
Network::OrvikGameServer* GameServerOf(BattleTutorialContext* context) {
    auto* server = context ? context->OrvikServer() : nullptr;
    auto gameServer = server ? server->GetServerComponent<Network::OrvikGameServer>() : nullptr;
    return gameServer.get();
}

}  // namespace

BattleTutorialCharacterManager::BattleTutorialCharacterManager(BattleTutorialContext* context) : context_(context) {}

BattleTutorialCharacterManager::~BattleTutorialCharacterManager() { subscriptions_.Dispose(); }

Task<Battle::NetworkCharacter*> BattleTutorialCharacterManager::CreateCharacter(std::string id, CharacterWithSkin characterWithSkin,
                                                                                Platform::Assets::AssetReference brainAssetReference,
                                                                                Platform::Core::Transform* at) {
    auto* gameServer = GameServerOf(context_.get());
    if (!gameServer) {
        Platform::Core::Debug::Log("Server is not found.");
        co_return nullptr;
    }
    // Checked after the server: without a server, even a null transform ends in the log line and a
    // null result, not in this exception.
    if (!at) throw std::invalid_argument("CreateCharacter needs a spawn transform");
    // The manager lives with its context: after the spawn it is reached through the context again.
    Ref<BattleTutorialContext> context = context_;
    auto spawn = gameServer->SpawnBotCharacter(std::move(characterWithSkin), {}, *at);
    auto* networkCharacter = co_await spawn;
    // With the context gone there is no map left to store in, so a bot that did spawn is returned
    // without a brain, an entry or watches.
    if (!networkCharacter || !context) co_return networkCharacter;
    auto& self = context->CharacterManager();
    networkCharacter->LoadBrain(brainAssetReference.GetRuntimeKey().Text());
    auto* behaviour = networkCharacter->CharacterBehaviour();
    // The entry is written even when the character has no behaviour; GetCharacter then returns
    // null for the id instead of throwing.
    self.characters_[id] = behaviour;
    if (behaviour) {
        // The lambdas capture the subjects and the id, not the manager, so a late event never goes
        // through a pointer to a destroyed manager.
        auto silhouettes = self.onSilhouetteDetected_;
        auto defeats = self.onDefeated_;
        auto revealed = behaviour->OnSilhouetteDetected().Subscribe([silhouettes, id](float) mutable { silhouettes.OnNext(id); });
        auto dying = behaviour->OnStateChanged().Subscribe([defeats, id](Battle::CharacterStateType state) mutable {
            if (state == Battle::CharacterStateType::Dying) defeats.OnNext(id);
        });
        for (const auto& subscription : {revealed, dying}) {
            // Each watch is tied both to the character and to the manager's disposables, so it
            // ends with whichever goes first.
            Platform::Reactive::AddTo(subscription, networkCharacter);
            self.subscriptions_.Add(subscription);
        }
    }
    co_return networkCharacter;
}

Battle::CharacterBehaviour* BattleTutorialCharacterManager::GetCharacter(const std::string& characterId) const {
    auto it = characters_.find(characterId);
    if (it == characters_.end()) throw Utils::KeyNotFoundException("No tutorial character: " + characterId);
    return it->second.get();
}

void BattleTutorialCharacterManager::RemoveCharacter(const std::string& id) {
    auto it = characters_.find(id);
    if (it == characters_.end()) throw Utils::KeyNotFoundException("No tutorial character: " + id);
    // Copied out before the erase invalidates the iterator. A null Ref means the character has
    // already left the scene, and then there is nothing to destroy.
    auto character = it->second;
    characters_.erase(it);
    if (auto* c = character.get()) Platform::Core::Object::Destroy(c->gameObject());
}

void BattleTutorialCharacterManager::ClearAllCharacters() {
    // RemoveCharacter erases from the map, so the ids are listed before the first removal. Mobs
    // are not touched.
    std::vector<std::string> ids;
    for (const auto& [id, character] : characters_) ids.push_back(id);
    for (const auto& id : ids) RemoveCharacter(id);
    characters_.clear();
}

Task<> BattleTutorialCharacterManager::CreateMob(std::string id, std::shared_ptr<const MasterData::MobMasterData> mobMasterData,
                                                 Platform::Core::Transform* at) {
    auto* gameServer = GameServerOf(context_.get());
    if (!gameServer) {
        Platform::Core::Debug::Log("Server is not found.");
        co_return;
    }
    if (!at || !mobMasterData) throw std::invalid_argument("CreateMob needs a mob record and a spawn transform");
    Ref<BattleTutorialContext> context = context_;
    // Turns SpawnMob's callback into something to await: the callback completes the source, and
    // the coroutine goes on with the delivered mob.
    Platform::Async::TaskCompletionSource<Battle::CharacterBehaviour*> spawned;
    gameServer->SpawnMob(std::move(mobMasterData), at->position(),
                         [spawned](Battle::CharacterBehaviour* mob) mutable { spawned.TrySetResult(mob); });
    auto delivery = spawned.GetTask();
    auto* mob = co_await delivery;
    if (!context) co_return;
    // A repeated id makes KillMob reach the newer mob. A null mob is stored too, and KillMob then
    // does nothing for it.
    context->CharacterManager().mobs_[id] = mob;
}

void BattleTutorialCharacterManager::KillMob(const std::string& id) {
    auto it = mobs_.find(id);
    if (it == mobs_.end()) return;
    // The entry stays after the kill; once the mob is gone its Ref reads as null, so a repeated
    // call does nothing.
    if (auto* mob = it->second.get()) mob->TakeActualDamage(KillMobDamage);
}

BattleTutorialContext* BattleTutorialCharacterManager::Context() const { return context_.get(); }

}  // namespace Orvik::Tutorial
