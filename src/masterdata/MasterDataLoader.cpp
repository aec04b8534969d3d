/*
 * Turns one JSON asset and the records reachable from it into linked objects, in two phases. Load
 * awaits the texts breadth-first, and ReadAsset creates each record and lets it read itself; a
 * reference met on the way calls back into Link, which queues an address not seen before and
 * stores a binder. Bind runs the binders only once the queue is empty, because a target may be
 * read after the asset that refers to it. Problems found on the way go through Fail, which ends
 * the whole load with an exception.
 */
#include "src/masterdata/MasterDataLoader.h"

#include <map>

#include "platform/async/WhenAll.h"
#include "src/data/Json.h"
#include "src/masterdata/BattlePassMasterData.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/EffectVolumeMasterData.h"
#include "src/masterdata/FeedMessageMasterData.h"
#include "src/masterdata/ImmediateRecoveryMasterData.h"
#include "src/masterdata/ImmortalKillerMasterData.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/masterdata/MasterDataExceptions.h"
#include "src/masterdata/MasterDataReader.h"
#include "src/masterdata/MedicalKitMasterData.h"
#include "src/masterdata/MobMasterData.h"
#include "src/masterdata/PortableSupportItemMasterData.h"
#include "src/masterdata/PortableWeaponMasterData.h"
#include "src/masterdata/ProfileFrameMasterData.h"
#include "src/masterdata/ProfileIconMasterData.h"
#include "src/masterdata/ProfileTitleMasterData.h"
#include "src/masterdata/RepairMemoriesMasterData.h"
#include "src/masterdata/SeasonMasterData.h"
#include "src/masterdata/SkillEffectMasterData.h"
#include "src/masterdata/SkillMasterData.h"
#include "src/masterdata/SkillOverrideEffectMasterData.h"
#include "src/masterdata/SkillStairsMasterData.h"
#include "src/masterdata/SoundMasterDataAsset.h"
#include "src/masterdata/StageMasterData.h"
#include "src/masterdata/StageRuleMasterData.h"
#include "src/masterdata/StageSetMasterData.h"
#include "src/masterdata/TreasureMasterData.h"
#include "src/masterdata/WeaponMasterData.h"

namespace Orvik::MasterData {
namespace {

using Factory = std::unique_ptr<MasterDataAsset> (*)();

template <class T>
std::unique_ptr<MasterDataAsset> Make() {
    return std::make_unique<T>();
}

// The keys view T::TypeName without copying it, so each name must last as long as the map. Of two
// kinds with the same name the map would keep the first.
template <class... T>
std::map<std::string_view, Factory> FactoriesOf() {
    return {{T::TypeName, &Make<T>}...};
}

// The record kinds a record asset may name in "$type"; the abstract bases are not among them.
const std::map<std::string_view, Factory>& Factories() {
    static const auto factories =
        FactoriesOf<BattlePassMasterData, CharacterMasterData, CharacterSkinMasterData, EffectVolumeMasterData,
                    FeedMessageMasterData, ImmediateRecoveryMasterData, ImmortalKillerMasterData, MedicalKitMasterData,
                    MobMasterData, PortableSupportItemMasterData, PortableWeaponMasterData, ProfileFrameMasterData,
                    ProfileIconMasterData, ProfileTitleMasterData, RepairMemoriesMasterData, SeasonMasterData,
                    SkillEffectMasterData, SkillMasterData, SkillOverrideEffectMasterData, SkillStairsMasterData,
                    SoundMasterDataAsset, StageMasterData, StageRuleMasterData, StageSetMasterData,
                    TreasureMasterData, WeaponMasterData>();
    return factories;
}

constexpr Json::ReadOptions kOptions{.lenient = true};

}  // namespace

MasterDataLoader::MasterDataLoader(std::string rootAddress)
    : rootAddress_(std::move(rootAddress)), owned_(std::make_shared<std::vector<std::unique_ptr<MasterDataAsset>>>()) {}

// An index listing A and B, where A refers to B and C, loads in three steps: the index, then A and
// B together, then C. B is already requested when A names it, so it is not queued again.
Platform::Async::Task<> MasterDataLoader::Load(MasterDataAssetSource& source, std::string address, std::string type,
                                               MasterDataAsset& root) {
    MasterDataLoader loader(address);
    const auto text = co_await source.LoadText(address);
    loader.ReadAsset(address, text, &root, type);
    // Each wave loads together every record the previous one referred to first.
    for (auto wave = loader.TakeUnread(); !wave.empty(); wave = loader.TakeUnread()) {
        std::vector<Platform::Async::Task<std::optional<std::string>>> loads;
        loads.reserve(wave.size());
        for (const auto& record : wave) loads.push_back(source.LoadText(record));
        const auto texts = co_await Platform::Async::WhenAll(loads);
        for (std::size_t i = 0; i < wave.size(); ++i) loader.ReadAsset(wave[i], texts[i], nullptr, {});
    }
    loader.Bind();
}

void MasterDataLoader::Link(std::string address, std::string path, Binder bind) {
    // The root is in loaded_ but never in requested_, so both are checked; otherwise a record
    // pointing back at the root would load it again as a second object.
    if (!loaded_.contains(address) && !requested_.contains(address)) {
        // The size is the position the link pushed below will take, so this entry must be made
        // before that push.
        requested_.emplace(address, links_.size());
        unread_.push_back(address);
    }
    links_.push_back(PendingLink{current_, std::move(path), std::move(address), std::move(bind)});
}

std::vector<std::string> MasterDataLoader::TakeUnread() {
    std::vector<std::string> unread;
    // Swapping leaves unread_ empty, so the addresses found while this wave is read form the next
    // one.
    unread.swap(unread_);
    return unread;
}

void MasterDataLoader::ReadAsset(const std::string& address, const std::optional<std::string>& text,
                                 MasterDataAsset* root, std::string_view rootType) {
    if (!text) {
        if (root) Fail(address, "the asset could not be loaded");
        // A record without text is reported against the asset that first referred to it, with the
        // path of that reference.
        const auto& link = links_[requested_.at(address)];
        Fail(link.from, "\"" + link.path + "\" refers to \"" + address + "\", which could not be loaded");
    }
    // Link stores this as the origin of each reference, so it must be set before the asset reads
    // itself.
    current_ = address;
    try {
        const auto document = Json::Document::Parse(*text);
        const Json::Reader json(document.Root(), kOptions);
        json.RequireObject();
        const auto typeMember = json.Member("$type");
        if (!typeMember) Fail(address, "the asset names no \"$type\"");
        const std::string type = typeMember->String();
        MasterDataAsset* asset = root;
        if (root) {
            if (type != rootType) Fail(address, "the asset is a " + type + ", not a " + std::string(rootType));
        } else {
            const auto factory = Factories().find(type);
            if (factory == Factories().end()) Fail(address, "the asset's type \"" + type + "\" is no master-data kind");
            // The vector may move its pointers as it grows, but the records stay in place, so the
            // raw pointers in loaded_ and the fields captured by binders remain valid.
            owned_->push_back(factory->second());
            asset = owned_->back().get();
        }
        // Registered before Read, so that a root referring to itself is found here and not queued.
        loaded_.emplace(address, Loaded{asset, type});
        MasterDataReader reader(*this, json);
        asset->Read(reader);
        // The type was taken from json directly, so the reader has not counted it as known and it
        // must be allowed by name.
        reader.RejectUnknownMembers("$type");
    } catch (const Json::ReadError& e) {
        Fail(address, e.what());
    }
}

void MasterDataLoader::Bind() {
    // Each bound reference shares ownership of the whole vector, so one held record keeps every
    // record of the load alive, including those it refers to weakly.
    const std::shared_ptr<const void> owner = owned_;
    for (const auto& link : links_) {
        // The lookup finds every address: each linked one was loaded or queued, and a failed read
        // has already thrown.
        const auto& target = loaded_.at(link.address);
        const auto problem = link.bind(*target.asset, owner);
        if (!problem.empty())
            Fail(link.from, "\"" + link.path + "\" refers to \"" + link.address + "\", a " + target.type + ": " + problem);
    }
}

void MasterDataLoader::Fail(const std::string& address, const std::string& problem) const {
    if (address == rootAddress_) throw MasterDataLoadException(address, "Cannot load \"" + address + "\": " + problem);
    throw MasterDataLoadException(address,
                                  "Cannot load \"" + rootAddress_ + "\": \"" + address + "\": " + problem);
}

}  // namespace Orvik::MasterData
