/*
 * Puts item master records through a real file and loader round trip. Each helper names a record
 * type and its fields; Record adds the type tag and a numbered id, writes the JSON into the
 * fixture's temporary directory and loads it back into a new object. The directory and the counter
 * are shared by the records of one test.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "src/masterdata/MasterDataAssetSource.h"
#include "src/masterdata/MasterDataLoader.h"
#include "src/masterdata/MedicalKitMasterData.h"
#include "src/masterdata/TreasureMasterData.h"
#include "src/masterdata/WeaponMasterData.h"
#include "tests/platform/ui/UiFixture.h"

namespace Orvik::Testing {

// A UI engine with item master records read from JSON as the game reads them, for the HUD's
// item views.
class HudItemFixture : public UiFixture {
protected:
    std::shared_ptr<MasterData::WeaponMasterData> Weapon(const std::string& name, bool isGun) {
        return Record<MasterData::WeaponMasterData>("WeaponMasterData", {{"displayName", name}, {"isGun", isGun}});
    }
    std::shared_ptr<MasterData::MedicalKitMasterData> Kit(const std::string& name) {
        return Record<MasterData::MedicalKitMasterData>("MedicalKitMasterData", {{"displayName", name}});
    }
    std::shared_ptr<MasterData::TreasureMasterData> Treasure() {
        return Record<MasterData::TreasureMasterData>("TreasureMasterData", {{"displayName", "Treasure"}});
    }

    template <class T>
    std::shared_ptr<T> Record(const char* type, nlohmann::json fields) {
        // The tag written here is the same string that is passed to the loader as the record type.
        fields["$type"] = type;
        // The counter goes up once per record and also numbers the file, so the first weapon gets
        // the id WeaponMasterData-1 in Item1.asset and no record overwrites another.
        fields["id"] = std::string(type) + "-" + std::to_string(++count_);
        const std::string name = "Item" + std::to_string(count_) + ".asset";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the source reads it.
        std::ofstream(std::filesystem::path(dir_.path()) / name) << fields.dump();
        MasterData::MasterDataAssetSource source(dir_.path());
        auto value = std::make_shared<T>();
        // The load fills the object in place, so it has to be awaited while the local source is
        // still alive.
        Await(MasterData::MasterDataLoader::Load(source, name, type, *value), 600);
        return value;
    }

private:
    TempDir dir_;
    int count_ = 0;
};

}  // namespace Orvik::Testing
