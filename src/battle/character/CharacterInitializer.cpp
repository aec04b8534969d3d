/*
 * Gathers the master records for four kinds of character into a CharacterInitializationParameter
 * and hands it to a callback that applies it. The overloads taking a character wrap it with
 * TargetOf and forward to the overload of the same name that takes the callback, where the work
 * happens. The killer-or-survivor, immortal killer and mimic flows await repository lookups first,
 * while the mob flow is given its record. Each flow awaits the callback last, so a lookup that
 * throws ends the flow before the character is initialised. Fields that a flow does not set keep
 * the defaults of the parameter class.
 */
#include "src/battle/character/CharacterInitializer.h"

#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/async/CancellationToken.h"
#include "platform/core/Object.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterInitializationParameter.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/ImmortalKillerMasterData.h"
#include "src/masterdata/ImmortalKillerMasterDataRepository.h"
#include "src/masterdata/MasterDataExceptions.h"
#include "src/masterdata/MobMasterData.h"
#include "src/masterdata/PortableItemMasterDataRepository.h"
#include "src/masterdata/PortableSupportItemMasterData.h"
#include "src/masterdata/AbstractInGameItemMasterData.h"
#include "src/masterdata/PortableWeaponMasterData.h"
#include "src/settings/GameSetting.h"
#include "src/masterdata/SkillMasterData.h"
#include "src/masterdata/SkillMasterDataRepository.h"
#include "src/models/SkillModel.h"

namespace Orvik::Battle {

namespace {

using Platform::Async::Task;
using Platform::Assets::AssetReference;

// Awaits every lookup, which all run already, and answers their results in order. A failure is
// passed on only once every lookup has ended, so none is left running against a repository that
// the caller is about to dispose.
template <class T>
Task<std::vector<T>> AwaitInOrder(std::vector<Task<T>> lookups) {
    // Filled in the order of the input, whichever lookup ends first: if the second of three
    // finishes early, its result is still appended second. An empty input gives an empty result.
    std::vector<T> results;
    results.reserve(lookups.size());
    std::exception_ptr failure;
    for (auto& lookup : lookups) {
        try {
            auto result = co_await lookup;
            results.push_back(std::move(result));
        } catch (...) {
            // Keeps the first failure in input order and drops later ones, and the loop goes on
            // awaiting. With four lookups of which the second and fourth fail, the second one's
            // exception is passed on, after the fourth has ended.
            if (!failure) failure = std::current_exception();
        }
    }
    // After a failure the results are shorter than the input and their positions have shifted, so
    // they must not be returned: NetworkSkillModels matches them to its own list by index.
    if (failure) std::rethrow_exception(failure);
    co_return results;
}

// The records of the network skills, each at the level the skill travelled with.
Task<std::vector<SkillModel>> NetworkSkillModels(MasterData::SkillMasterDataRepository& repository,
                                                 std::vector<Network::NetworkSkill> networkSkills) {
    // The skills are a by-value parameter and so live in the coroutine frame, still readable after
    // the await below. The repository is held by reference and has to outlive this task.
    std::vector<Task<std::shared_ptr<const MasterData::SkillMasterData>>> lookups;
    lookups.reserve(networkSkills.size());
    for (const auto& skill : networkSkills) lookups.push_back(repository.Get(skill.id.ToString()));
    const auto records = co_await AwaitInOrder(std::move(lookups));
    std::vector<SkillModel> models;
    models.reserve(records.size());
    // The index pairs a record with its level, which holds because AwaitInOrder keeps the order
    // and never returns a short list. Skills sent as first at level 3 and second at level 1 come
    // back as models at 3 and 1, and an id sent twice gives two models, each with its own level.
    for (std::size_t i = 0; i < records.size(); ++i) models.emplace_back(records[i], networkSkills[i].level);
    co_return models;
}

// Master skills enter the battle at level 1.
std::vector<SkillModel> LevelOneModels(const std::vector<std::shared_ptr<const MasterData::SkillMasterData>>& records) {
    std::vector<SkillModel> models;
    models.reserve(records.size());
    for (const auto& record : records) models.emplace_back(record, 1);
    return models;
}

// Turns a null record into an exception that names the record type and the id, so the flows can
// dereference what it returns without a further test. Record has to offer a static TypeName.
template <class Record>
std::shared_ptr<const Record> Required(std::shared_ptr<const Record> record, const std::string& id) {
    if (!record) throw MasterData::KeyNotFoundException("No " + std::string(Record::TypeName) + " has the id \"" + id + "\"");
    return record;
}

// The skin's record; none for the empty skin id or an empty entry of the skin index.
Task<std::shared_ptr<const MasterData::CharacterSkinMasterData>> SkinOf(
    MasterData::CharacterSkinMasterDataRepository& repository, CharacterSkinId skinId) {
    // The empty id never reaches the repository. Callers take a null skin to mean that the body
    // comes from the base record instead, so it is no error here, unlike a null record given to
    // Required.
    if (skinId.IsEmpty()) co_return nullptr;
    auto skin = co_await repository.Get(skinId.ToString());
    co_return skin;
}

}  // namespace

// Holds the character through a Ref, not a plain pointer, because the flows can suspend on lookups
// between making this callback and calling it, and the character may be gone by then.
CharacterInitializer::InitializeTarget CharacterInitializer::TargetOf(CharacterBehaviour& target) {
    return [character = Platform::Core::Ref<CharacterBehaviour>(&target)](const CharacterInitializationParameter& parameter) {
        auto* alive = character.get();
        // A vanished character ends the flow as a cancellation, which a caller can tell apart from
        // the exceptions for missing records or bad arguments.
        if (!alive) throw Platform::Async::OperationCanceledException();
        return alive->Initialize(parameter);
    };
}

// The four overloads that take a character are not coroutines. They build the callback at once and
// return the inner flow's task, so the plain reference is not used after the call returns.
Task<> CharacterInitializer::InitializeKillerOrSurvivor(CharacterBehaviour& target, CharacterWithSkin characterWithSkin,
                                                        std::vector<Network::NetworkSkill> learnedNetworkSkills,
                                                        std::vector<Network::NetworkSkill> equippedNetworkSkills,
                                                        std::vector<std::string> supportItemIds) {
    return InitializeKillerOrSurvivor(TargetOf(target), std::move(characterWithSkin), std::move(learnedNetworkSkills),
                                      std::move(equippedNetworkSkills), std::move(supportItemIds));
}

Task<> CharacterInitializer::InitializeMob(CharacterBehaviour& target,
                                           std::shared_ptr<const MasterData::MobMasterData> masterData) {
    return InitializeMob(TargetOf(target), std::move(masterData));
}

Task<> CharacterInitializer::InitializeImmortalKiller(CharacterBehaviour& target, CharacterWithSkin characterWithSkin) {
    return InitializeImmortalKiller(TargetOf(target), std::move(characterWithSkin));
}

Task<> CharacterInitializer::InitializeMimic(CharacterBehaviour& target, CharacterWithSkin characterWithSkin) {
    return InitializeMimic(TargetOf(target), std::move(characterWithSkin));
}

// The repositories are locals made in the order of use, so they are disposed newest first when the
// flow ends, whether it succeeds or fails.
Task<> CharacterInitializer::InitializeKillerOrSurvivor(InitializeTarget target, CharacterWithSkin characterWithSkin,
                                                        std::vector<Network::NetworkSkill> learnedNetworkSkills,
                                                        std::vector<Network::NetworkSkill> equippedNetworkSkills,
                                                        std::vector<std::string> supportItemIds) {
    MasterData::SkillMasterDataRepository skillRepository;
    // The two skill lists are looked up one after the other: the equipped lookups start once the
    // learned ones have all ended, and not at all if one of those failed.
    auto learnedSkills = co_await NetworkSkillModels(skillRepository, std::move(learnedNetworkSkills));
    auto equippedSkills = co_await NetworkSkillModels(skillRepository, std::move(equippedNetworkSkills));

    MasterData::PortableItemMasterDataRepository portableItemRepository;
    std::vector<Task<std::shared_ptr<const MasterData::AbstractPortableItemMasterData>>> itemLookups;
    itemLookups.reserve(supportItemIds.size());
    for (const auto& id : supportItemIds) itemLookups.push_back(portableItemRepository.Get(id));
    const auto items = co_await AwaitInOrder(std::move(itemLookups));
    std::vector<std::shared_ptr<const MasterData::PortableSupportItemMasterData>> supportItems;
    // Keeps the support items in their order and drops the rest, since the cast gives null for
    // another kind of item and for a null entry. Three ids whose second names a weapon leave two
    // support items, so positions here need not match those in supportItemIds.
    for (const auto& item : items)
        if (auto supportItem = std::dynamic_pointer_cast<const MasterData::PortableSupportItemMasterData>(item))
            supportItems.push_back(std::move(supportItem));

    MasterData::CharacterMasterDataRepository characterRepository;
    MasterData::CharacterSkinMasterDataRepository skinRepository;
    const std::string characterId = characterWithSkin.CharacterId().ToString();
    auto characterRecord = co_await characterRepository.Get(characterId);
    const auto character = Required(std::move(characterRecord), characterId);
    const auto skin = co_await SkinOf(skinRepository, characterWithSkin.SkinId());

    CharacterInitializationParameter parameter;
    parameter.CharacterWithSkin = characterWithSkin;
    parameter.Role = character->Role();
    parameter.MaxHp = character->MaxHp();
    parameter.AttackDamageScale = character->AttackDamageScale();
    parameter.ImmortalPowerUpRatio = character->ImmortalPowerUpRatio();
    parameter.PossessedMessage = character->PossessedMessage();
    parameter.DefaultWeapon = character->DefaultWeapon();
    // Unique skills come from the character's record and start at level 1, while learned and
    // equipped skills keep the levels they were sent with.
    parameter.UniqueSkills = LevelOneModels(character->UniqueSkills());
    parameter.LearnedSkills = std::move(learnedSkills);
    parameter.EquippedSkills = std::move(equippedSkills);
    // Without a dying skill the optional stays absent, so no model is built around a null record.
    if (auto dyingSkill = character->DyingSkill()) parameter.DyingSkill = SkillModel(dyingSkill, 1);
    parameter.SupportItems = std::move(supportItems);
    // The skin replaces the body alone; the icons, camera, voice and pad layouts below still come
    // from the character's record.
    parameter.BodyAsset = skin ? skin->BodyTemplateAsset() : character->BodyTemplateAsset();
    // The brain travels as the text of its runtime key, not as an asset reference like the body.
    parameter.BrainAssetRuntimeKey = character->BrainTemplateAsset().GetRuntimeKey().Text();
    parameter.ImmortalKillerMasterData = character->ImmortalKillerMasterData();
    parameter.VirtualPadLayoutAsset = character->VirtualPadLayoutTemplateAsset();
    parameter.DyingVirtualPadLayoutAsset = character->DyingVirtualPadLayoutTemplateAsset();
    parameter.IconSpriteReference = character->IconSpriteAsset();
    parameter.RollIconSpriteReference = character->RollIconSpriteAsset();
    parameter.DefaultCameraTemplateAsset = character->DefaultCameraTemplateAsset();
    parameter.VoicePlayer = character->VoicePlayerTemplateAsset();
    parameter.Offensive = true;
    parameter.ReitaiIconAsset = character->KengenIconSpriteAsset();
    // This icon belongs to the linked immortal killer record, so a character without one keeps the
    // default reference.
    if (const auto immortal = character->ImmortalKillerMasterData())
        parameter.KengenIconAsset = immortal->KengenIconSpriteAsset();
    parameter.DivineMasterData = character->DivineMasterData();

    // The callback receives the parameter by reference. It is a local in this coroutine's frame,
    // so it stays valid until the awaited initialisation has ended.
    co_await target(parameter);
}

Task<> CharacterInitializer::InitializeMob(InitializeTarget target, std::shared_ptr<const MasterData::MobMasterData> masterData) {
    // Thrown inside the coroutine, so the failure reaches the caller through the task.
    if (!masterData) throw std::invalid_argument("masterData");
    CharacterInitializationParameter parameter;
    try {
        // The mob's own record id doubles as its character id, with no skin. An id that cannot be
        // made into a CharacterId is reported as a bad argument that quotes it, in place of the
        // original exception.
        parameter.CharacterWithSkin = CharacterWithSkin(CharacterId(masterData->Id()), CharacterSkinId::Empty);
    } catch (const std::exception&) {
        throw std::invalid_argument("The mob's id \"" + masterData->Id() + "\" is no character id");
    }
    parameter.Role = InGameCharacterRole::Mob;
    parameter.MaxHp = masterData->MaxHp();
    parameter.DespawnOnReleasePossession = masterData->DespawnOnReleasePossession();
    // The flag outranks the number: a record with the flag set and a time of 30 gives infinity,
    // and with the flag clear it gives 30.
    parameter.MaxPossessionTime = masterData->MaxPossessionTimeInfinite() ? std::numeric_limits<float>::infinity()
                                                                          : masterData->MaxPossessionTime();
    parameter.IsDivineBeast = masterData->IsDivineBeast();
    parameter.PossessedDamageRatio = masterData->PossessedDamageRatio();
    parameter.DefaultWeapon = masterData->DefaultWeapon();
    // LearnedSkills, EquippedSkills and SupportItems are left absent for a mob, which is not the
    // same as empty.
    parameter.UniqueSkills = LevelOneModels(masterData->UniqueSkills());
    parameter.BodyAsset = masterData->BodyTemplateAsset();
    parameter.BrainAssetRuntimeKey = masterData->BrainTemplateAsset().GetRuntimeKey().Text();
    parameter.VirtualPadLayoutAsset = masterData->VirtualPadLayoutTemplateAsset();
    parameter.DefaultCameraTemplateAsset = masterData->DefaultCameraTemplateAsset();
    parameter.VoicePlayer = masterData->VoicePlayerTemplateAsset();
    parameter.Offensive = true;

    co_await target(parameter);
}

Task<> CharacterInitializer::InitializeImmortalKiller(InitializeTarget target, CharacterWithSkin characterWithSkin) {
    MasterData::ImmortalKillerMasterDataRepository immortalKillerRepository;
    MasterData::CharacterSkinMasterDataRepository skinRepository;
    const std::string characterId = characterWithSkin.CharacterId().ToString();
    // The character id is looked up among the immortal killer records, not the character records,
    // so it must name one there or Required throws.
    auto immortalRecord = co_await immortalKillerRepository.Get(characterId);
    const auto immortal = Required(std::move(immortalRecord), characterId);
    const auto skin = co_await SkinOf(skinRepository, characterWithSkin.SkinId());

    CharacterInitializationParameter parameter;
    parameter.CharacterWithSkin = characterWithSkin;
    parameter.Role = immortal->Role();
    parameter.MaxHp = immortal->MaxHp();
    // Fixed for this kind of character, where the mob flow reads it from the record.
    parameter.DespawnOnReleasePossession = true;
    // The other three flows leave the stun time at 0.
    parameter.StunTime = immortal->StunTime();
    parameter.PossessedDamageRatio = immortal->PossessedDamageRatio();
    parameter.DefaultWeapon = immortal->DefaultWeapon();
    parameter.UniqueSkills = LevelOneModels(immortal->UniqueSkills());
    // A skin has a separate body for the immortal killer, so this must not be swapped for the
    // BodyTemplateAsset used by the killer-or-survivor and mimic flows.
    parameter.BodyAsset = skin ? skin->ImmortalKillerBodyTemplateAsset() : immortal->BodyTemplateAsset();
    parameter.BrainAssetRuntimeKey = immortal->BrainTemplateAsset().GetRuntimeKey().Text();
    parameter.VirtualPadLayoutAsset = immortal->VirtualPadLayoutTemplateAsset();
    parameter.DefaultCameraTemplateAsset = immortal->DefaultCameraTemplateAsset();
    parameter.VoicePlayer = immortal->VoicePlayerTemplateAsset();
    parameter.Offensive = true;

    co_await target(parameter);
}

Task<> CharacterInitializer::InitializeMimic(InitializeTarget target, CharacterWithSkin characterWithSkin) {
    MasterData::CharacterMasterDataRepository characterRepository;
    MasterData::CharacterSkinMasterDataRepository skinRepository;
    const std::string characterId = characterWithSkin.CharacterId().ToString();
    auto characterRecord = co_await characterRepository.Get(characterId);
    const auto character = Required(std::move(characterRecord), characterId);
    const auto skin = co_await SkinOf(skinRepository, characterWithSkin.SkinId());

    CharacterInitializationParameter parameter;
    parameter.CharacterWithSkin = characterWithSkin;
    // The role is fixed here and the record's own Role is not consulted, although the rest comes
    // from the same kind of record as a killer or survivor.
    parameter.Role = InGameCharacterRole::MimicSurvivor;
    parameter.MaxHp = character->MaxHp();
    parameter.AttackDamageScale = character->AttackDamageScale();
    parameter.DespawnOnReleasePossession = true;
    parameter.PossessedDamageRatio = character->PossessedDamageRatio();
    parameter.DefaultWeapon = character->DefaultWeapon();
    // Present but empty on purpose of the distinction the parameter makes: a mimic has a learned
    // list with nothing in it, while its unique and equipped skills stay absent.
    parameter.LearnedSkills = std::vector<SkillModel>();
    parameter.BodyAsset = skin ? skin->BodyTemplateAsset() : character->BodyTemplateAsset();
    parameter.BrainAssetRuntimeKey = character->BrainTemplateAsset().GetRuntimeKey().Text();
    // The mimic has its own layout for normal play but shares the dying layout with the
    // killer-or-survivor flow.
    parameter.VirtualPadLayoutAsset = character->VirtualPadLayoutOnMimicTemplateAsset();
    parameter.DyingVirtualPadLayoutAsset = character->DyingVirtualPadLayoutTemplateAsset();
    parameter.IconSpriteReference = character->IconSpriteAsset();
    parameter.RollIconSpriteReference = character->RollIconSpriteAsset();
    parameter.DefaultCameraTemplateAsset = character->DefaultCameraTemplateAsset();
    parameter.VoicePlayer = character->VoicePlayerTemplateAsset();
    // The one flow that passes false; the other three pass true.
    parameter.Offensive = false;

    // The settings name the portable record; the inventory holds the in-game record it points to.
    if (const auto& mimicWeapon = GameSetting::MimicWeapon(); !mimicWeapon.empty()) {
        // Opened only when a mimic weapon is set, and disposed at the end of this block, before
        // the callback is awaited.
        MasterData::PortableItemMasterDataRepository portableItemRepository;
        auto portable = co_await portableItemRepository.Get(mimicWeapon);
        // A null record, a record that is not a weapon, or a weapon without in-game parameters
        // leaves the id empty, and the mimic is still initialised. This lookup result does not go
        // through Required.
        if (auto weapon = std::dynamic_pointer_cast<const MasterData::PortableWeaponMasterData>(portable))
            if (auto inGame = weapon->WeaponParameter()) parameter.MimicWeaponItemMasterId = inGame->Id();
    }

    co_await target(parameter);
}

}  // namespace Orvik::Battle
