#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "src/data/GrantedItemsResponse.h"

namespace Orvik::Services::Backend::Functions {

class FunctionSession;

// Grants catalog items the way every rewarding function answers them: a bundle adds its currencies,
// grants its items and draws one result from each of its random tables (weighted, from the
// service's own random source), anything else becomes one item instance. The grant is recorded in
// the player's grant history and answered as a GrantedItemsResponse.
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

    // One weighted pick of the table; a node naming another table picks from that one.
    std::string Pick(const std::string& tableId, int depth);

    FunctionSession& session_;
};

}  // namespace Orvik::Services::Backend::Functions
