#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/CatalogModels.h"
#include "src/data/CharacterId.h"
#include "src/remoteapi/APIContext.h"

namespace Orvik {
class CatalogItemModel;
class DropTableModel;
}  // namespace Orvik

namespace Orvik::RemoteAPI {
class BackendEntryAPI;
}  // namespace Orvik::RemoteAPI

namespace Orvik::Repository {
class IStoreRepository;
class StoreModelFactory;
class ILotteryRepository;
class ICatalogRepository;
class BattlePassRepository;
class BattlePassRewardTableRepository;
class AchievementRepository;
class LoginBonusRepository;
class ICharacterRepository;
}  // namespace Orvik::Repository

namespace Orvik::Characters {

// Whether a catalog item can be obtained now from each of six sources. Everything is read anew on
// every call; the layers below cache. The single form stops reading at its first match; the list
// form walks every candidate, so any failing read fails it.
class ExistJudgeService {
public:
    using ExistMap = std::map<std::string, bool>;

    void Inject(std::shared_ptr<Repository::IStoreRepository> storeRepository,
                std::shared_ptr<Repository::StoreModelFactory> storeModelFactory,
                std::shared_ptr<Repository::ILotteryRepository> lotteryRepository,
                std::shared_ptr<Repository::ICatalogRepository> catalogRepository,
                std::shared_ptr<Repository::BattlePassRepository> battlePassRepository,
                std::shared_ptr<Repository::BattlePassRewardTableRepository> battlePassRewardTableRepository,
                std::shared_ptr<Repository::AchievementRepository> achievementRepository,
                std::shared_ptr<Repository::LoginBonusRepository> loginBonusRepository,
                std::shared_ptr<RemoteAPI::BackendEntryAPI> entryAPI,
                std::shared_ptr<Repository::ICharacterRepository> characterRepository);

    Platform::Async::Task<bool> IsStoreExist(std::string id);
    Platform::Async::Task<ExistMap> IsStoreExist(std::vector<std::string> ids);
    Platform::Async::Task<bool> IsGachaExist(std::string id);
    Platform::Async::Task<ExistMap> IsGachaExist(std::vector<std::string> ids);
    Platform::Async::Task<bool> IsBattlePassExist(std::string id);
    Platform::Async::Task<ExistMap> IsBattlePassExist(std::vector<std::string> ids);
    Platform::Async::Task<bool> IsAchievementExist(std::string id);
    Platform::Async::Task<ExistMap> IsAchievementExist(std::vector<std::string> ids);
    Platform::Async::Task<bool> IsLoginBonusExist(std::string id);
    Platform::Async::Task<ExistMap> IsLoginBonusExist(std::vector<std::string> ids);
    Platform::Async::Task<bool> IsStoryRewardExist(std::string id, CharacterId characterId);
    Platform::Async::Task<ExistMap> IsStoryRewardExist(std::vector<std::string> ids, CharacterId characterId);

    // The asked ids and what has matched so far; a single question is done at its first match.
    class Probe {
    public:
        Probe(std::vector<std::string> ids, bool single);
        bool Done() const { return single_ && found_; }
        // Full match: drop tables collected through inner bundles, then direct contents, else `r`.
        void TestFull(const CatalogItemModel& m, const std::string& r);
        // Contents-only match: direct contents of a bundle, else `r`.
        void TestContents(const CatalogItemModel& m, const std::string& r);
        bool Found() const { return found_; }
        ExistMap TakeMap() { return std::move(map_); }

    private:
        void Mark(const std::string& itemId);

        std::vector<std::string> ids_;
        bool single_;
        bool found_ = false;
        ExistMap map_;
    };

private:
    enum class Source { Store, Gacha, BattlePass, Achievement, LoginBonus, Story };

    Platform::Async::Task<bool> Single(Source source, std::string id, CharacterId characterId);
    Platform::Async::Task<ExistMap> List(Source source, std::vector<std::string> ids, CharacterId characterId);
    Platform::Async::Task<> Run(Source source, Probe& probe, CharacterId characterId);

    Platform::Async::Task<> Store(Probe& probe);
    Platform::Async::Task<> Gacha(Probe& probe);
    Platform::Async::Task<> BattlePass(Probe& probe);
    Platform::Async::Task<> Achievement(Probe& probe);
    Platform::Async::Task<> LoginBonus(Probe& probe);
    Platform::Async::Task<> Story(Probe& probe, CharacterId characterId);
    // The shared reward loop over reward item ids, each tested once the default catalog lists it.
    Platform::Async::Task<> Rewards(Probe& probe, std::shared_ptr<const std::map<std::string, Platform::Backend::CatalogItem>> catalog,
                                    std::vector<std::string> rewardIds);

    static RemoteAPI::APIContext NewContext();
    static void GetDropTables(const CatalogItemModel& catalogItem, std::vector<const DropTableModel*>& result);

    std::shared_ptr<Repository::IStoreRepository> storeRepository;
    std::shared_ptr<Repository::StoreModelFactory> storeModelFactory;
    std::shared_ptr<Repository::ILotteryRepository> lotteryRepository;
    std::shared_ptr<Repository::ICatalogRepository> catalogRepository;
    std::shared_ptr<Repository::BattlePassRepository> battlePassRepository;
    std::shared_ptr<Repository::BattlePassRewardTableRepository> battlePassRewardTableRepository;
    std::shared_ptr<Repository::AchievementRepository> achievementRepository;
    std::shared_ptr<Repository::LoginBonusRepository> loginBonusRepository;
    std::shared_ptr<RemoteAPI::BackendEntryAPI> entryAPI;
    std::shared_ptr<Repository::ICharacterRepository> characterRepository;
};

}  // namespace Orvik::Characters
