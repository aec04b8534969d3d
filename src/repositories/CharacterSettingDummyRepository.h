#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "src/repositories/ICharacterSettingRepository.h"

namespace Orvik::Repository {

// Settings built once from the master data: every character with its first skin and the first four
// skills of the skill master list, the first killer and the first survivor selected. SetAll replaces
// them in memory.
class CharacterSettingDummyRepository : public ICharacterSettingRepository {
public:
    Platform::Async::Task<CharacterSettingCollection> GetAll() override;
    // Fails before the first GetAll, which builds the list it fills.
    Platform::Async::Task<> SetAll(CharacterSettingCollection collection) override;

private:
    std::optional<std::vector<std::shared_ptr<CharacterSettingModel>>> characterSettingList_;
};

}  // namespace Orvik::Repository
