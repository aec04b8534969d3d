/*
 * Looks up a drop table by id and answers the list of nodes in its JSON body.
 */
#include "services/backend/functions/DropTableLineupFunction.h"

#include <nlohmann/json.hpp>

#include "services/backend/BackendError.h"
#include "services/backend/ServerApi.h"
#include "services/backend/functions/FunctionArguments.h"
#include "services/backend/functions/FunctionRefusal.h"
#include "services/backend/functions/FunctionSession.h"

namespace Orvik::Services::Backend::Functions {

CloudFunctionAnswer DropTableLineupFunction::Run(FunctionSession& session, const FunctionArguments& args) {
    auto tableId = args.Text("RandomBoxId");
    DropTableRecord table;
    try {
        table = session.Server().RequireDropTable(tableId);
    } catch (const BackendError& e) {
        // Only a missing table becomes a refusal the client can read; other backend errors pass on
        // unchanged.
        if (e.Code() != BackendErrorCode::DropTableNotFound) throw;
        throw FunctionRefusal("DROP_TABLE_NOT_FOUND");
    }
    // A body without Nodes answers an empty array, while a body that is not valid JSON throws.
    auto nodes = nlohmann::json::parse(table.body).value("Nodes", nlohmann::json::array());
    return CloudFunctionAnswer::Ok(nodes.dump());
}

}  // namespace Orvik::Services::Backend::Functions
