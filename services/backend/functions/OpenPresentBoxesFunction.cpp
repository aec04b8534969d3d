#include "services/backend/functions/OpenPresentBoxesFunction.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "services/backend/functions/FunctionArguments.h"
#include "services/backend/functions/FunctionRefusal.h"
#include "services/backend/functions/FunctionSession.h"
#include "services/backend/functions/ItemGranter.h"
#include "src/data/GrantedHistory.h"
#include "src/data/GrantedSource.h"
#include "src/data/Json.h"

namespace Orvik::Services::Backend::Functions {

CloudFunctionAnswer OpenPresentBoxesFunction::Run(FunctionSession& session, const FunctionArguments& args) {
    const auto ids = args.TextList("PresentBoxIds", MaxIds);
    if (ids.empty()) throw FunctionRefusal("NO_PRESENT_BOX_IDS");
    const auto& caller = session.CallerId();
    // The inventory leaves out expired instances, so an expired present is unknown here too.
    std::map<std::string, std::string> held;  // instance id -> item id
    for (const auto& item : session.Inventory(caller)) {
        if (item.itemClass == PresentBoxClass) held.emplace(item.instanceId, item.itemId);
    }
    std::set<std::string> named;
    std::vector<std::string> itemIds;
    for (const auto& id : ids) {
        if (!named.insert(id).second) throw FunctionRefusal("DUPLICATED_PRESENT_BOX_ID");
        auto found = held.find(id);
        if (found == held.end()) throw FunctionRefusal("PRESENT_BOX_NOT_FOUND");
        itemIds.push_back(found->second);
    }
    for (const auto& id : ids) session.RemoveItem(caller, id);
    // A present is a bundle: granting it grants what it holds.
    auto granted = ItemGranter(session).Grant(caller, itemIds, SharedModels::GrantedSource::PresentBox, {});
    SharedModels::GrantedHistory entry;
    entry.Granted = granted.Granted;
    entry.GrantedSource = std::string(SharedModels::GrantedSource::PresentBox);
    entry.DateTime = session.Now();
    auto& player = session.Caller();
    const std::string key(SharedModels::GrantedHistory::PresentBoxHistoryKeyName);
    auto history = player.Read<std::vector<SharedModels::GrantedHistory>>(key);
    history.push_back(std::move(entry));
    const auto max = static_cast<std::size_t>(SharedModels::GrantedHistory::GrantedHistoryMax);
    if (history.size() > max) history.erase(history.begin(), history.end() - static_cast<std::ptrdiff_t>(max));
    player.Write(key, history);
    return CloudFunctionAnswer::Ok(Json::Dump(granted));
}

}  // namespace Orvik::Services::Backend::Functions
