#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "src/data/GrantedItemsResponse.h"

namespace Orvik::Services::Backend::Functions {

class FunctionSession;

// Grants catalog items the way every rewarding function answers them: a bundle adds its currencies,
// grants its items and draws one result from each of its random tables (weighted, from the
// service's own random source), anything else becomes one item instance. The grant is recorded in
// the player's grant history and answered as a GrantedItemsResponse. A character or skin the player
// already holds becomes redeem crystals ("RC", by rarity); a skin of a series answers its series.
class ItemGranter {
public:
    explicit ItemGranter(FunctionSession& session) : session_(session) {}

    // Ids come from the title's own tables; one the catalog lacks, or a random table without
    // weight, is a fault of those tables and fails the call.
    SharedModels::GrantedItemsResponse Grant(const std::string& playerId, const std::vector<std::string>& itemIds,
                                             std::string_view source, const std::map<std::string, std::string>& info);

private:
    void GrantOne(const std::string& playerId, const std::string& itemId, int depth,
                  SharedModels::GrantedItemsResponse& response, SharedModels::GrantedDetail& detail);

    // Credits the crystals a held character or skin is worth instead of a second instance.
    void Convert(const std::string& playerId, const std::string& itemId, const std::string& itemClass,
                 SharedModels::GrantedItemsResponse& response, SharedModels::GrantedDetail& detail);
    // The characters and skins the player holds, including those granted earlier in this call.
    std::set<std::string>& Held(const std::string& playerId);

    // One weighted pick of the table; a node naming another table picks from that one.
    std::string Pick(const std::string& tableId, int depth);

    FunctionSession& session_;
    std::map<std::string, std::set<std::string>> held_;
};

}  // namespace Orvik::Services::Backend::Functions
