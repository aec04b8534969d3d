#pragma once
#include "services/backend/CloudFunctionRegistry.h"

namespace Orvik::Services::Backend::Functions {

class FunctionArguments;
class FunctionSession;

// "GetDropTableLineup" {"RandomBoxId"}: the nodes of that drop table as a JSON array of
// {"ResultItemType", "ResultItem", "Weight"}, in table order. Refusal: "DROP_TABLE_NOT_FOUND".
class DropTableLineupFunction {
public:
    static constexpr const char* Name = "GetDropTableLineup";
    static CloudFunctionAnswer Run(FunctionSession& session, const FunctionArguments& args);
};

}  // namespace Orvik::Services::Backend::Functions
