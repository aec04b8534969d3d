#include "tests/match/BattleScriptFixture.h"

#include <nlohmann/json.hpp>
#include <regex>

#include "services/backend/BackendService.h"
#include "services/backend/CloudFunctionRegistry.h"

namespace Orvik::Testing {

void BattleScriptFixture::SetUp() {
    ActionStage::SetUp();
    killerPlayer = peers[0].PlayerOf(peers[killerPeer]);
    ASSERT_NE(killerPlayer, nullptr);
    ASSERT_EQ(killer->CharacterBehaviour()->CharacterRole, MasterData::InGameCharacterRole::Killer);
    ASSERT_TRUE(Steers(killer));
    backend->Functions().RegisterFunction("FinishBattle", [this](Services::Backend::CloudFunctionContext& context) {
        finishArguments = context.argument.dump();
        return Services::Backend::CloudFunctionAnswer::Ok();
    });
}

std::vector<std::string> BattleScriptFixture::BattleProblems() const {
    // The loader's answer, its summary and the composition's own line all name the part's key;
    // skill templates are not shipped either, one shipped skill effect names no trigger, and the
    // shipped survivor bodies have no animation controller yet.
    static const std::regex notShipped(
        R"(Assets/Orvik/([A-Za-z0-9/]+/(Brain|Voice|Weapon)(["\s]|$)|Skills/)|names no trigger: it could not be made|)"
        R"(survivor body without an animation controller)");
    std::vector<std::string> kept;
    for (const auto& line : problems)
        if (!std::regex_search(line, notShipped)) kept.push_back(line);
    return kept;
}

std::map<std::string, BattleScriptFixture::BattleScoreRow> BattleScriptFixture::GameSetScores(
    SharedModels::BattleResult result) {
    gameServer->Situation()->GameSet(result);
    std::map<std::string, BattleScoreRow> scores;
    if (!RunUntil([&] { return !finishArguments.empty(); }, 300)) return scores;
    const auto arguments = nlohmann::json::parse(finishArguments);
    for (const auto& record : arguments.at("PlayerRecords")) {
        auto& row = scores[record.at("PlayerId").get<std::string>()];
        for (const auto& [name, value] : record.at("PlayerScore").items())
            if (value.is_number()) row[name] = value.get<double>();
    }
    return scores;
}

}  // namespace Orvik::Testing
