/*
 * Keeps a territory's mobs at their number through a factory handed in from outside. StartSpawn
 * requests the first mobs, and Adopt records each one that arrives and follows its state and
 * despawn signals. Those signals lead back through Remove to SpawnOne, directly or after the
 * respawn delay. Waits and factory callbacks can outlast the territory, so they check the shared
 * alive flag before touching it.
 */
#include "src/battle/world/Territory.h"

#include <algorithm>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

void Territory::Initialize(Factory factory) {
    factoryMethod_ = std::move(factory);
    // Clearing first keeps a second call from handling each death twice.
    subscriptions_.Clear();
    subscriptions_.Add(onDead_.Subscribe([this](CharacterBehaviour* mob) {
        Remove(mob);
        RespawnLater(cancellationTokenSource_.Token()).Forget();
    }));
}

Platform::Async::Task<> Territory::StartSpawn() {
    auto token = cancellationTokenSource_.Token();
    // This copy keeps the flag readable even if the territory is gone when the wait ends.
    auto alive = alive_;
    if (initialWaitInSeconds > 0.0f) {
        try {
            co_await Platform::Async::Delay(initialWaitInSeconds, true, Platform::Core::PlayerLoopTiming::Update, token);
        } catch (const Platform::Async::OperationCanceledException&) {
            co_return;
        }
    }
    if (!*alive || token.IsCancellationRequested()) co_return;
    // With a spawnCount of 5 and 2 living mobs, 3 are requested.
    const int missing = spawnCount - LiveCount();
    for (int i = 0; i < missing; ++i) SpawnOne();
}

void Territory::OvverrideMobMasterData(MobRecord newMasterData) {
    if (newMasterData) mobMasterData = std::move(newMasterData);
}

std::vector<CharacterBehaviour*> Territory::ActiveMobs() const {
    std::vector<CharacterBehaviour*> live;
    for (const auto& mob : activeMobs_)
        if (auto* character = mob.get()) live.push_back(character);
    return live;
}

int Territory::LiveCount() {
    // A mob destroyed without its despawn signal no longer counts.
    std::erase_if(activeMobs_, [](const auto& mob) { return !mob; });
    return static_cast<int>(activeMobs_.size());
}

void Territory::SpawnOne() {
    // Without a factory, as before Initialize or after OnDestroy, nothing is spawned.
    if (!factoryMethod_ || LiveCount() >= spawnCount) return;
    std::weak_ptr<bool> alive = alive_;
    factoryMethod_(mobMasterData, transform()->position(), [this, alive](CharacterBehaviour* mob) {
        if (auto flag = alive.lock(); flag && *flag && mob) Adopt(mob);
    });
}

void Territory::Adopt(CharacterBehaviour* mob) {
    // Entries of destroyed mobs are cleared out here, whenever a new mob arrives.
    std::erase_if(followed_, [](const auto& entry) { return !entry->character; });
    activeMobs_.emplace_back(mob);
    auto entry = std::make_shared<Mob>();
    entry->character = mob;
    followed_.push_back(entry);
    // Sent once the mob is on the list, so a subscriber reading ActiveMobs finds it there.
    onSpawn_.OnNext(mob);
    // The handlers run only while the mob lives: its destruction ends them.
    entry->subscriptions.Add(mob->OnStateChanged().Subscribe([this, mob](CharacterStateType state) {
        if (state == CharacterStateType::Dying) onDead_.OnNext(mob);
    }));
    // A mob that was already dying has left the list, and Remove then does nothing. SpawnOne
    // checks the count again, so a respawn timer ending later adds no mob to a full territory.
    entry->subscriptions.Add(mob->OnDespawn().Subscribe([this, mob](auto) {
        Remove(mob);
        SpawnOne();
    }));
    std::weak_ptr<Mob> weak = entry;
    entry->destroyCallback = mob->AddDestroyCallback([weak] {
        if (auto gone = weak.lock()) {
            // Marks the callback as used, so that OnDestroy does not try to remove it.
            gone->destroyCallback = -1;
            gone->subscriptions.Dispose();
        }
    });
}

void Territory::Remove(CharacterBehaviour* mob) {
    auto it = std::find_if(activeMobs_.begin(), activeMobs_.end(), [mob](const auto& entry) { return entry.get() == mob; });
    // Only the count changes. The entry in followed_ stays, so a dying mob's despawn is still
    // heard.
    if (it != activeMobs_.end()) activeMobs_.erase(it);
}

Platform::Async::Task<> Territory::RespawnLater(Platform::Async::CancellationToken token) {
    auto alive = alive_;
    try {
        co_await Platform::Async::Delay(respawnIntervalInSeconds, token);
    } catch (const Platform::Async::OperationCanceledException&) {
        co_return;
    }
    if (*alive) SpawnOne();
}

void Territory::OnDestroy() {
    *alive_ = false;
    // The flag is already false here, so a wait resumed by the cancellation finds the territory
    // closed.
    cancellationTokenSource_.Cancel();
    factoryMethod_ = nullptr;
    subscriptions_.Dispose();
    for (const auto& mob : followed_) {
        // Surviving mobs must let go of their callbacks and subscriptions, whose handlers hold a
        // pointer to this territory.
        if (auto* character = mob->character.get(); character && mob->destroyCallback >= 0)
            character->RemoveDestroyCallback(mob->destroyCallback);
        mob->subscriptions.Dispose();
    }
    followed_.clear();
    activeMobs_.clear();
    Meta::OnDestroy();
}

}  // namespace Orvik::Battle
