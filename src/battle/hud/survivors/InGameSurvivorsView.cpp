/*
 * Keeps one HUD item per character and routes updates to it by instance id. A survivor with input
 * authority, and likewise the killer, uses the authored player item; other networked survivors get
 * a clone of the template under the content root. The item must be registered through SetSurvivor
 * or SetKiller before feeds, skills or detaching can reach it, because those look it up in itemMap
 * and do nothing when the id is unknown. Boss performances and unlock progress go straight to the
 * player item.
 */
#include "src/battle/hud/survivors/InGameSurvivorsView.h"

#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/reactive/Disposables.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/survivors/InGameSurvivorsViewItem.h"
#include "src/battle/hud/survivors/ObjectProgression.h"
#include "src/battle/world/IProgression.h"

namespace Orvik::Battle {

using Platform::Core::Ref;

InGameSurvivorsView::InGameSurvivorsView(const InGameSurvivorsView& other)
    : FadeBehaviour(other), playerItem(other.playerItem), itemTemplate(other.itemTemplate), contentRoot(other.contentRoot) {}

void InGameSurvivorsView::RemapReferences(const Platform::Core::CloneMap& map) {
    FadeBehaviour::RemapReferences(map);
    playerItem = map.Map(playerItem.get());
    itemTemplate = map.Map(itemTemplate.get());
    contentRoot = map.Map(contentRoot.get());
}

InGameSurvivorsViewItem* InGameSurvivorsView::Find(const std::string& key) const {
    auto it = itemMap.find(key);
    // Null both for an unknown key and for an item that no longer exists, so callers need one
    // test.
    return it == itemMap.end() ? nullptr : it->second.get();
}

InGameSurvivorsViewItem* InGameSurvivorsView::ItemOf(int instanceId) const { return Find(KeyOf(instanceId)); }

void InGameSurvivorsView::SubscribeName(InGameSurvivorsViewItem* item, CharacterBehaviour* character) {
    Ref<InGameSurvivorsViewItem> target(item);
    auto subscription = character->OnPlayerNameChanged().Subscribe([target](const std::string& name) {
        if (auto* i = target.get()) i->SetUserName(name);
    });
    // Ends with the item or with the character, whichever goes first.
    Platform::Reactive::AddTo(subscription, item);
    // Tied to both, since the item can outlive the character and the character can outlive the
    // item.
    Platform::Reactive::AddTo(subscription, character);
}

void InGameSurvivorsView::SetSurvivor(CharacterBehaviour* character) {
    if (!character) return;
    const auto key = KeyOf(character->GetInstanceID());
    // Setup runs once per id. A later call for the same character skips to the attach, so it makes
    // no second clone, id entry or name subscription.
    if (!itemMap.contains(key)) {
        InGameSurvivorsViewItem* item = nullptr;
        auto* network = character->GetComponent<Platform::Realtime::NetworkObject>();
        // A character without a network object counts as the local one and takes the player item.
        if (network && !network->HasInputAuthority()) {
            auto* original = itemTemplate.get();
            if (!original) return;
            auto* copy = Platform::Core::Instantiate(original->gameObject(), contentRoot.get(), true);
            item = copy ? copy->GetComponent<InGameSurvivorsViewItem>() : nullptr;
            if (!item) return;
            // Recorded only after the clone has its item, so a failed attempt leaves no id behind
            // and a later call can try again.
            otherSurvivorIds.push_back(key);
        } else {
            item = playerItem.get();
            if (!item) return;
        }
        item->SetIcons(character->IconSpriteReference, character->RollIconSpriteReference);
        item->SetHp(character->GhostHp(), character->MaxHp());
        item->gameObject()->SetActive(true);
        item->SetActiveSubGauge(false);
        itemMap[key] = item;
        SubscribeName(item, character);
    }
    if (auto* item = Find(key)) item->AttachCharacter(character);
}

void InGameSurvivorsView::UnsetSurvivor(int instanceId) {
    // Only detaches: the item stays in the map, and SetSurvivor with the same id attaches to it
    // again.
    if (auto* item = ItemOf(instanceId)) item->DetachCharacter();
}

void InGameSurvivorsView::SetKiller(CharacterBehaviour* character) {
    auto* item = playerItem.get();
    if (!item || !character) return;
    item->gameObject()->SetActive(true);
    item->SetKillerIcons(character->IconSpriteReference);
    item->UpdateKillerStatus(character);
    // Registers the player item under the killer's id, so feeds and skills sent by id find it too.
    itemMap[KeyOf(character->GetInstanceID())] = item;
    SubscribeName(item, character);
}

void InGameSurvivorsView::UpdateKiller(CharacterBehaviour* character) {
    if (auto* item = playerItem.get()) item->UpdateKillerStatus(character);
}

void InGameSurvivorsView::ShowFeed(CharacterBehaviour* character, MasterData::FeedMessageType feedType,
                                   std::shared_ptr<Platform::Core::GameObject> feedTemplate) {
    if (!character) return;
    if (auto* item = ItemOf(character->GetInstanceID())) item->ShowFeed(feedType, std::move(feedTemplate));
}

Platform::Async::Task<> InGameSurvivorsView::PlayBossPerformance(CharacterBehaviour* immortalKiller, float transformationTime) {
    auto* item = playerItem.get();
    // Without a player item there is nothing to play, and the finished task lets an awaiting
    // caller go on.
    if (!item) return Platform::Async::CompletedTask();
    return item->PlayBossPerformance(immortalKiller, transformationTime);
}

Platform::Async::Task<> InGameSurvivorsView::StunBossPerformance(float transformationTime) {
    auto* item = playerItem.get();
    if (!item) return Platform::Async::CompletedTask();
    return item->PlayStunRecoveryAnimation(transformationTime);
}

void InGameSurvivorsView::SetAutoUnlocker(const std::string& labelName, std::shared_ptr<const IProgression> target) {
    if (auto* item = playerItem.get()) item->SetAutoUnlocker(labelName, std::move(target));
}

void InGameSurvivorsView::ShowAutoUnlocker(const std::string& labelName, const IProgression* target) {
    // Wraps the raw pointer into the shared form the item takes.
    SetAutoUnlocker(labelName, ObjectProgression::Of(target));
}

// Tells the owner's item and the enterer's item separately; the flag says which role the item has.
void InGameSurvivorsView::EnterSkill(const Network::SkillEnterInformation& info) {
    if (info.Owner)
        if (auto* owner = ItemOf(info.Owner->GetInstanceID())) owner->EnterSkill(info, true);
    // When owner and enterer are the same, the owner's call above is enough and the item is not
    // told twice.
    if (info.IsOwnerSelf() || !info.Enterer) return;
    if (auto* enterer = ItemOf(info.Enterer->GetInstanceID())) enterer->EnterSkill(info, false);
}

void InGameSurvivorsView::ExitSkill(const Network::SkillEnterInformation& info) {
    if (info.Owner)
        if (auto* owner = ItemOf(info.Owner->GetInstanceID())) owner->ExitSkill(info);
    // Same routing as on entering, so each item told of the start is looked up again for the end.
    if (info.IsOwnerSelf() || !info.Enterer) return;
    if (auto* enterer = ItemOf(info.Enterer->GetInstanceID())) enterer->ExitSkill(info);
}

}  // namespace Orvik::Battle
