#pragma once
#include "services/backend/CloudFunctionRegistry.h"

namespace Orvik::Services::Backend::Functions {

class FunctionArguments;
class FunctionSession;

// "PurchaseBattlePassLevel" {BattlePassId, FromLevel, ToLevel, CurrencyType, Price}: levels of a
// running pass bought from the player's level up to at most its top level, at the title's price of
// one level times the levels. The debit, the new level and experience and the history go together.
class PurchaseBattlePassLevelFunction {
public:
    static constexpr const char* Name = "PurchaseBattlePassLevel";

    static CloudFunctionAnswer Run(FunctionSession& session, const FunctionArguments& args);
};

}  // namespace Orvik::Services::Backend::Functions
