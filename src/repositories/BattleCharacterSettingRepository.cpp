/*
 * Keeps the chosen role and character ids in PlayerPrefs and checks a stored id only when it is
 * read. The setters write whatever they are given; GetKiller and GetSurvivor both go through
 * GetCharacter, which compares the stored id with the injected character repository and falls back
 * to the master data default. Inject must therefore come before reading a stored id.
 */
#include "src/repositories/BattleCharacterSettingRepository.h"

#include <stdexcept>

#include "platform/core/PlayerPrefs.h"

namespace Orvik::Repository {

using Platform::Core::PlayerPrefs;

namespace {
constexpr const char* kRoleKey = "PlayerRole";
constexpr const char* kKillerKey = "PlayerKiller";
constexpr const char* kSurvivorKey = "PlayerSurvivor";
}  // namespace

BattleCharacterSettingRepository::BattleCharacterSettingRepository()
    : characterMasterDataRepository_(std::make_shared<MasterData::CharacterMasterDataRepository>()) {}

void BattleCharacterSettingRepository::SetRole(SharedModels::PlayerRole role) {
    PlayerPrefs::SetInt(kRoleKey, EnumToNumber(role));
}

SharedModels::PlayerRole BattleCharacterSettingRepository::GetRole() const {
    return EnumFromNumber<SharedModels::PlayerRole>(PlayerPrefs::GetInt(kRoleKey, EnumToNumber(SharedModels::PlayerRole::Survivor)));
}

void BattleCharacterSettingRepository::SetKiller(const std::string& id) { PlayerPrefs::SetString(kKillerKey, id); }

void BattleCharacterSettingRepository::SetSurvivor(const std::string& id) { PlayerPrefs::SetString(kSurvivorKey, id); }

Platform::Async::Task<std::string> BattleCharacterSettingRepository::GetKiller() { return GetCharacter(kKillerKey, true); }

Platform::Async::Task<std::string> BattleCharacterSettingRepository::GetSurvivor() {
    return GetCharacter(kSurvivorKey, false);
}

// The key is taken by value because the coroutine may outlive the caller's argument.
Platform::Async::Task<std::string> BattleCharacterSettingRepository::GetCharacter(std::string key, bool killer) {
    auto stored = PlayerPrefs::GetString(key);
    // Both pointers are copied before the first co_await, so nothing after it touches this object,
    // and a later Inject does not affect a call already running.
    auto masters = characterMasterDataRepository_;
    auto characters = characterRepository_;
    auto lookup = killer ? masters->GetDefaultKiller() : masters->GetDefaultSurvivor();
    auto fallback = co_await lookup;
    // The default is required even when the stored id would turn out to be usable.
    if (!fallback) throw std::runtime_error("The character master data names no default character of that role");
    if (stored.empty()) co_return fallback->Id();
    if (!characters) throw std::logic_error("BattleCharacterSettingRepository has no character repository");
    auto finding = characters->Get(stored);
    auto character = co_await finding;
    co_return character && character->Available() ? stored : fallback->Id();
}

}  // namespace Orvik::Repository
