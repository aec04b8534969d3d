/*
 * Fills one body slot: it takes a body template from the skin's or the character's record,
 * instantiates it under the position and keeps a reference so that Unload can remove it. Load can
 * be overtaken at its waits, so each run has its own cancellation token, cancelled by a later load
 * for a character or by the destructor. While it waits, Load works on local copies, and it goes
 * back to the slot's members only after checking that token.
 */
#include "src/characters/bodies/OutGameCharacterBodyLoader.h"

#include <stdexcept>
#include <string>

#include "platform/core/Debug.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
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
    : characterMasterDataRepository(std::move(characterMasterDataRepository)),
      characterSkinMasterDataRepository(std::move(characterSkinMasterDataRepository)),
      assetLoader(std::move(assetLoader)),
      position(position),
      isImmortalKiller(isImmortalKiller) {}

OutGameCharacterBodyLoader::~OutGameCharacterBodyLoader() {
    // A load still waiting sees this through its token and stops before it touches members of the
    // destroyed slot.
    if (loading) loading->Cancel();
}

std::vector<GameObject*> OutGameCharacterBodyLoader::Bodies() const {
    std::vector<GameObject*> shown;
    // A body destroyed elsewhere leaves an empty reference behind; it is skipped, so the result
    // can be shorter than the stored list.
    for (const auto& body : bodies)
        if (auto* go = body.get()) shown.push_back(go);
    return shown;
}

void OutGameCharacterBodyLoader::Unload() {
    for (const auto& body : bodies) {
        auto* go = body.get();
        if (!go) continue;
        // Load makes its instances through the loader, so they are given back through it as well.
        if (assetLoader) {
            assetLoader->Destroy(go);
        } else {
            Platform::Core::Object::Destroy(go);
        }
    }
    bodies.clear();
}

Platform::Async::Task<> OutGameCharacterBodyLoader::Load(CharacterWithSkin characterWithSkin, bool playLoseAnimation) {
    Unload();
    if (characterWithSkin.IsEmpty()) co_return;
    if (loading) loading->Cancel();
    // A new source for each load: the older flow holds a token of the old source, which stays
    // cancelled, while this flow starts uncancelled.
    loading = std::make_shared<Platform::Async::CancellationTokenSource>();
    const auto token = loading->Token();
    // Everything the flow touches after a wait is held by the flow itself: the slot may be gone.
    auto characters = characterMasterDataRepository;
    auto skins = characterSkinMasterDataRepository;
    auto loader = assetLoader;
    const bool immortal = isImmortalKiller;
    const std::string characterId = characterWithSkin.CharacterId().ToString();
    const std::string skinId = characterWithSkin.SkinId().IsEmpty() ? std::string() : characterWithSkin.SkinId().ToString();

    // A skin names its own bodies; only without one does the character's record answer.
    Platform::Assets::AssetReference bodyAsset;
    if (!skinId.empty()) {
        const auto skin = co_await skins->Get(skinId);
        if (!skin) throw std::runtime_error("No skin " + skinId);
        bodyAsset = immortal ? skin->ImmortalKillerBodyTemplateAsset() : skin->BodyTemplateAsset();
    } else {
        const auto character = co_await characters->Get(characterId);
        if (!character) throw std::runtime_error("No character " + characterId);
        if (!immortal) {
            bodyAsset = character->BodyTemplateAsset();
        } else if (auto immortalKiller = character->ImmortalKillerMasterData()) {
            bodyAsset = immortalKiller->BodyTemplateAsset();
        }
    }
    // The destructor cancels the token too, so passing this check means the slot still exists and
    // its position may be read. No wait may come between the two.
    if (token.IsCancellationRequested()) co_return;
    auto* parent = position.get();
    if (!parent || !loader) co_return;
    GameObject* instance = co_await loader->InstantiateAsync(bodyAsset, parent, false);
    if (!instance) co_return;
    if (token.IsCancellationRequested()) {
        // Overtaken by a newer load, or the slot went.
        loader->Destroy(instance);
        co_return;
    }
    auto* body = instance->GetComponentInChildren<Battle::AbstractCharacterBody>(true);
    if (!body) {
        // Not a body: nothing stands at the spot for this request.
        Platform::Core::Debug::LogError("body is null. characterId: " + characterId + ", skinId: " + skinId);
        loader->Destroy(instance);
        co_return;
    }
    auto* transform = instance->transform();
    transform->SetLocalPosition(Platform::Math::Vector3(0.0f, 0.0f, 0.0f));
    transform->SetLocalRotation(Platform::Math::Quaternion::identity());
    transform->SetLocalScale(Platform::Math::Vector3(1.0f, 1.0f, 1.0f));
    // Recorded only after the token check and the body check, so an overtaken or rejected
    // instance, already destroyed above, never enters the list that Unload walks.
    bodies.emplace_back(instance);

    if (playLoseAnimation) {
        // The flag matters to survivor bodies alone; for another kind of body the cast gives null
        // and the body is simply shown.
        if (auto* survivor = dynamic_cast<Battle::SurvivorCharacterBody*>(body)) survivor->Lose();
    }
    body->Show();
}

}  // namespace Orvik::Characters
