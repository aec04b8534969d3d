#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "src/masterdata/IMasterDataRepositoryIndex.h"
#include "src/masterdata/MasterDataAsset.h"
#include "src/masterdata/MasterDataExceptions.h"
#include "src/masterdata/MasterDataReader.h"

namespace Orvik::MasterData {

// The index asset of one record kind: every record of the kind by id, in stored order. Stored as
// {"map": {"keys": [ids], "values": [record addresses]}}; when a list is missing or the two differ
// in length the map is empty. An id listed twice, or a key that is not its record's own id, makes
// the index malformed.
template <class T>
class MasterDataRepositoryIndex : public MasterDataAsset, public IMasterDataRepositoryIndex<T> {
public:
    using Map = std::vector<std::pair<std::string, std::shared_ptr<const T>>>;

    // In map order; the index's own list, not a copy.
    const std::vector<std::shared_ptr<const T>>& All() const override { return records_; }

    // The record listed under `id`; KeyNotFoundException when none is.
    const std::shared_ptr<const T>& Get(const std::string& id) const {
        const auto it = positions_.find(id);
        if (it == positions_.end())
            throw KeyNotFoundException("No " + std::string(T::TypeName) + " has the id \"" + id + "\"");
        return records_[it->second];
    }

    // Replaces the whole map.
    void SetEntirely(Map map) {
        std::vector<std::shared_ptr<const T>> records;
        std::unordered_map<std::string, std::size_t> positions;
        records.reserve(map.size());
        for (auto& [id, record] : map) {
            if (!positions.emplace(id, records.size()).second) continue;  // the first entry of an id wins
            records.push_back(std::move(record));
        }
        records_ = std::move(records);
        positions_ = std::move(positions);
    }

    void Read(MasterDataReader& in) override {
        records_.clear();
        positions_.clear();
        auto map = in.Member("map");
        if (!map || map->Value().IsNull()) return;
        auto keys = map->Member("keys");
        auto values = map->Member("values");
        map->RejectUnknownMembers();
        if (!keys || !values || keys->Value().IsNull() || values->Value().IsNull()) return;
        std::vector<std::string> ids;
        keys->Read(ids);
        auto addresses = values->Elements();
        if (ids.size() != addresses.size()) return;

        const auto keyElements = keys->Value().ArrayElements();
        records_.resize(ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (!positions_.emplace(ids[i], i).second)
                keyElements[i].Fail("the id \"" + ids[i] + "\" is listed twice");
            auto& slot = records_[i];
            addresses[i].template Reference<T>(true, [&slot, id = ids[i]](std::shared_ptr<const T> record) {
                if (record->Id() != id) return "its id is \"" + record->Id() + "\", not the key \"" + id + "\"";
                slot = std::move(record);
                return std::string();
            });
        }
    }

private:
    std::vector<std::shared_ptr<const T>> records_;
    std::unordered_map<std::string, std::size_t> positions_;
};

}  // namespace Orvik::MasterData
