/*
 * Loads a character's body prefab asynchronously and places it under a given transform, keeping
 * the instance so that Clear can destroy it. Each Load clears the previous body, cancels the load
 * before it and puts its own cancellation source in loading_, so the latest request wins. After
 * each wait the coroutine checks its source before it touches members again.
 */
#include "src/characters/outgame/OutGameCharacterBodyLoader.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/addressable/AssetLoader.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/ImmortalKillerMasterData.h"

namespace Orvik::Characters {

using Platform::Core::GameObject;

OutGameCharacterBodyLoader::OutGameCharacterBodyLoader(
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository,
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository,
    std::shared_ptr<AssetLoader> assetLoader, Platform::Core::Transform* position, bool isImmortalKiller)
    : characterMasterDataRepository_(std::move(characterMasterDataRepository)),
      characterSkinMasterDataRepository_(std::move(characterSkinMasterDataRepository)),
      assetLoader_(std::move(assetLoader)),
      position_(position),
      isImmortalKiller_(isImmortalKiller) {}

OutGameCharacterBodyLoader::~OutGameCharacterBodyLoader() {
    // A suspended Load may resume after this object is gone; the cancelled source tells it to stop
    // before it uses a member.
    if (loading_) loading_->Cancel();
}

void OutGameCharacterBodyLoader::Clear() {
    for (auto& body : bodies_) {
        // A body already destroyed elsewhere reads as null and is skipped.
        if (auto* object = body.get()) assetLoader_->Destroy(object);
    }
    bodies_.clear();
}

// The character is taken by value, because a reference could dangle once the coroutine suspends.
Platform::Async::Task<> OutGameCharacterBodyLoader::Load(CharacterWithSkin character, bool playLoseAnimation) {
    Clear();
    if (loading_) loading_->Cancel();
    auto loading = std::make_shared<Platform::Async::CancellationTokenSource>();
    // The coroutine keeps its own share of the source, so it can still see its cancellation after
    // loading_ has been replaced or destroyed.
    loading_ = loading;
    const auto characterId = character.CharacterId().ToString();
    const auto skinId = character.SkinId().IsEmpty() ? std::string() : character.SkinId().ToString();
    // Local copies keep the repositories and the loader alive across the waits, even if this
    // object is destroyed meanwhile.
    auto characters = characterMasterDataRepository_;
    auto skins = characterSkinMasterDataRepository_;
    auto loader = assetLoader_;
    const bool immortal = isImmortalKiller_;

    auto pendingCharacter = characters->Get(characterId);
    auto master = co_await pendingCharacter;
    if (loading->IsCancellationRequested() || !master) co_return;
    Platform::Assets::AssetReference bodyTemplate;
    if (skinId.empty()) {
        // Without a skin, an immortal killer uses its special body only when the master data has
        // one, and otherwise the ordinary body.
        bodyTemplate = immortal && master->ImmortalKillerMasterData() ? master->ImmortalKillerMasterData()->BodyTemplateAsset()
                                                                      : master->BodyTemplateAsset();
    } else {
        auto pendingSkin = skins->Get(skinId);
        auto skin = co_await pendingSkin;
        if (loading->IsCancellationRequested()) co_return;
        if (skin) bodyTemplate = immortal ? skin->ImmortalKillerBodyTemplateAsset() : skin->BodyTemplateAsset();
    }
    // Reading this member is allowed only because cancellation was checked after the last wait.
    // The transform itself may be gone, hence the null check.
    auto* position = position_.get();
    if (!position) co_return;
    auto pendingInstance = loader->InstantiateAsync(bodyTemplate, position->position(), position->rotation(), position);
    auto* instance = co_await pendingInstance;
    if (!instance) co_return;
    // A later Load (or this loader's end) won the slot meanwhile.
    if (loading->IsCancellationRequested()) {
        // Nothing has recorded this instance yet, so it must be destroyed here or it would stay in
        // the scene. The local loader is used because the object may no longer exist.
        loader->Destroy(instance);
        co_return;
    }
    auto* body = instance->GetComponent<Battle::AbstractCharacterBody>();
    if (!body) {
        Platform::Core::Debug::Log("body is null. characterId: " + characterId + ", skinId: " + skinId);
        loader->Destroy(instance);
        co_return;
    }
    // The instance is a child of position, so resetting its local values aligns it exactly with
    // that transform.
    instance->transform()->SetLocalPosition(Platform::Math::Vector3::zero());
    instance->transform()->SetLocalRotation(Platform::Math::Quaternion::identity());
    instance->transform()->SetLocalScale(Platform::Math::Vector3::one());
    bodies_.emplace_back(instance);
    if (playLoseAnimation) {
        // Only survivor bodies have this pose; for other bodies the cast gives null and the flag
        // has no effect.
        if (auto* survivor = dynamic_cast<Battle::SurvivorCharacterBody*>(body)) survivor->Lose();
    }
    // Activation comes last, after the placement and the optional lose pose have been applied.
    instance->SetActive(true);
}

}  // namespace Orvik::Characters
