/*
 * Builds the player's full character setting list by laying stored records over defaults made from
 * master data. GetAll first creates one model per character, then applies the stored skin,
 * selection and skills to it, then groups the models by role and makes sure each role has a
 * selection. When nothing was stored, the finished list goes out through Send, the same path
 * SetAll uses. Send also clears the cached read-only data once the backend call has succeeded.
 */
#include "src/repositories/CharacterSettingRepository.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/remoteapi/BackendUserReadOnlyDataKey.h"
#include "src/repositories/ReadOnlyDataReader.h"
#include "src/repositories/RepositoryContext.h"
#include "src/repositories/StatusMaps.h"
#include "src/utils/ExpirableDictionary.h"

namespace Orvik::Repository {

using MasterData::InGameCharacterRole;

CharacterSettingRepository::CharacterSettingRepository(
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository,
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> skinMasterDataRepository,
    std::shared_ptr<RemoteAPI::BackendInventoryAPI> inventoryAPI,
    std::shared_ptr<RemoteAPI::BackendCharacterSettingAPI> characterSettingAPI,
    std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI)
    : characterMasterDataRepository_(std::move(characterMasterDataRepository)),
      skinMasterDataRepository_(std::move(skinMasterDataRepository)),
      inventoryAPI_(std::move(inventoryAPI)),
      characterSettingAPI_(std::move(characterSettingAPI)),
      userReadOnlyDataAPI_(std::move(userReadOnlyDataAPI)) {}

// Flattens the models into plain records in collection order, with the skin id as text. The
// records hold no role, which GetAll takes from the master data again.
std::vector<CharacterSetting> CharacterSettingRepository::ToRecords(const CharacterSettingCollection& collection) {
    std::vector<CharacterSetting> records;
    for (const auto& model : collection) {
        records.emplace_back(model->CharacterId(), model->SkinId().ToString(), model->SkillIds(), model->IsSelected());
    }
    return records;
}

Platform::Async::Task<CharacterSettingCollection> CharacterSettingRepository::GetAll() {
    auto readingCharacters = characterMasterDataRepository_->GetAll();
    auto characters = co_await readingCharacters;
    auto readingSkins = skinMasterDataRepository_->GetAll();
    auto skins = co_await readingSkins;

    std::vector<std::shared_ptr<CharacterSettingModel>> defaults;
    // Shares its pointers with the defaults list, so a stored record applied through this index
    // also changes the model in the list, which keeps master order.
    std::unordered_map<CharacterId, std::shared_ptr<CharacterSettingModel>> byId;
    for (const auto& character : characters) {
        std::shared_ptr<const MasterData::CharacterSkinMasterData> skin;
        for (const auto& candidate : skins) {
            auto owner = candidate->CharacterMasterData();
            // A skin with no owning character is passed over, and the first default skin in list
            // order wins if a character has several.
            if (candidate->IsDefault() && owner && owner->Id() == character->Id()) {
                skin = candidate;
                break;
            }
        }
        if (!skin) {
            throw std::runtime_error("No default skin defined for " + character->DisplayName() + "(" + character->Id() + ")");
        }
        CharacterId id(character->Id());
        // Starts with no skills and unselected; a character without a stored record keeps these
        // values, unless it becomes its role's fallback selection below.
        auto model = std::make_shared<CharacterSettingModel>(character->Role(), id, CharacterSkinId(skin->Id()),
                                                             std::vector<std::string>{}, false);
        defaults.push_back(model);
        byId.emplace(id, model);
    }

    auto readingStored = ReadOnlyDataReader::Read<std::vector<CharacterSetting>>(
        userReadOnlyDataAPI_, RepositoryContext::Create(), RemoteAPI::BackendUserReadOnlyDataKey::CharacterSetting);
    auto storedRecords = co_await readingStored;
    auto stored = StatusMaps::Index<CharacterId>(std::move(storedRecords),
                                                 [](const CharacterSetting& s) { return CharacterId(s.CharacterId); },
                                                 "CharacterSetting");
    for (const auto& [id, record] : stored) {
        auto it = byId.find(id);
        // The models are local to this call, so a failure halfway through the stored records
        // leaves no partly applied settings behind.
        if (it == byId.end()) throw Utils::KeyNotFoundException("No character master record for " + id.ToString());
        it->second->SetSkin(CharacterSkinId(record.SkinId));
        if (record.IsSelected) {
            it->second->Select();
        } else {
            it->second->Deselect();
        }
        it->second->SetSkills(record.SkillIds);
    }

    std::vector<std::shared_ptr<CharacterSettingModel>> ordered;
    // Fixes the order of the result: masters K1, S1, K2 come out as K1, K2, S1. A model of neither
    // role would be left out.
    for (auto role : {InGameCharacterRole::Killer, InGameCharacterRole::Survivor}) {
        std::vector<std::shared_ptr<CharacterSettingModel>> ofRole;
        for (const auto& model : defaults) {
            if (model->Role() == role) ofRole.push_back(model);
        }
        // Must come before the fallback selection, because front() on an empty vector is
        // undefined.
        if (ofRole.empty()) throw std::runtime_error("The character master data holds no character of a battle role");
        bool anySelected = std::any_of(ofRole.begin(), ofRole.end(), [](const auto& m) { return m->IsSelected(); });
        // Runs before the defaults are sent, so the records written for a new player already carry
        // one selection per role. When stored records exist, this choice is only returned, not
        // written back.
        if (!anySelected) ofRole.front()->Select();
        ordered.insert(ordered.end(), ofRole.begin(), ofRole.end());
    }
    CharacterSettingCollection collection(std::move(ordered));
    if (stored.empty()) {
        auto sending = Send(ToRecords(collection));
        co_await sending;
    }
    co_return collection;
}

Platform::Async::Task<> CharacterSettingRepository::SetAll(CharacterSettingCollection collection) {
    // The records are built before Send is called, so the task it returns does not depend on the
    // collection parameter, which ends with this call.
    return Send(ToRecords(collection));
}

Platform::Async::Task<> CharacterSettingRepository::Send(std::vector<CharacterSetting> settings) {
    auto sending = characterSettingAPI_->SetCharacterSettingAsync(std::move(settings));
    co_await sending;
    // Reached only when the call above succeeds; if it throws, the cache is left as it was and the
    // error goes to the caller.
    userReadOnlyDataAPI_->Clear(RemoteAPI::ApiCacheClearType::CharacterSettingModified);
}

}  // namespace Orvik::Repository
