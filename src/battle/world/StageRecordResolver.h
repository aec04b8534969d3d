#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"

namespace Orvik::MasterData {
class AbstractInGameItemMasterData;
class MobMasterData;
}  // namespace Orvik::MasterData

namespace Orvik::Battle {

class GameEnvironment;

// Stages name master-data records by their asset address; the battle reads them by id. This finds
// the record a stage names through its kind's index, so that a stage gets the very records the
// rest of the battle (and every peer, by id) uses.
class StageRecordResolver {
public:
    // The record listed at `address` in its kind's index. Fails with std::runtime_error naming the
    // address when the index cannot be read, lists no such address, or the record does not load.
    static Platform::Async::Task<std::shared_ptr<const MasterData::MobMasterData>> Mob(std::string address);
    static Platform::Async::Task<std::shared_ptr<const MasterData::AbstractInGameItemMasterData>> Item(std::string address);

    // Every territory's mob and every item box's item of the loaded stage named by address and not resolved
    // yet; the first record that does not resolve fails it, naming the object and the address.
    static Platform::Async::Task<> ResolveStage(GameEnvironment& environment);
};

}  // namespace Orvik::Battle
