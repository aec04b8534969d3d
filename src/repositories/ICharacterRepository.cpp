/*
 * Supplies the default lookup of one character by scanning the full list.
 */
#include "src/repositories/ICharacterRepository.h"

namespace Orvik::Repository {

Platform::Async::Task<std::optional<CharacterModel>> ICharacterRepository::Get(std::string characterId) {
    auto pending = GetAll();
    auto characters = co_await pending;
    for (auto& character : characters) {
        // Moving out is fine because the list is local to this call.
        if (character.Id().ToString() == characterId) co_return std::move(character);
    }
    co_return std::nullopt;
}

}  // namespace Orvik::Repository
