/*
 * Covers reading and writing of skill slots and skill stairs. Reads are fed by storing raw JSON on
 * the service and checked as maps keyed by character. Writes are checked by finding, among the
 * recorded requests, the argument that the named cloud function was sent.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "services/backend/ServerApi.h"
#include "src/remoteapi/BackendSkillSlotAPI.h"
#include "src/remoteapi/BackendSkillStairsAPI.h"
#include "tests/remoteapi/RemoteApiFixture.h"
#include "tests/testing/ShippedContent.h"

namespace Orvik::RemoteAPI::Testing {
namespace {

using nlohmann::json;

using namespace Orvik::Testing::Shipped;
// The character of kOnibi, in braces and upper case. Stored in this form, it must read back as
// kOnibi.
constexpr const char* kOnibiUpper = "{4A64530E-3995-4C36-B25C-6730071A7BFD}";

class SkillAPITest : public RemoteApiFixture {
protected:
    void StoreReadOnly(const std::string& playerId, const std::string& key, const std::string& value) {
        Service().RunServer([&](Services::Backend::ServerApi& server) {
            server.UpdateUserReadOnlyData(playerId, {{key, value}}, Services::Backend::UserDataPermission::Public);
        });
    }
    // Searches from the newest request back, so a function called twice yields its latest
    // argument. Requests that call no function are passed over, and a name not found gives a null
    // json.
    json Argument(const std::string& function) const {
        for (auto it = transport->sent.rbegin(); it != transport->sent.rend(); ++it) {
            auto body = json::parse(it->body);
            if (body.value("FunctionName", "") == function) return body["FunctionParameter"];
        }
        return {};
    }
};

TEST_F(SkillAPITest, StatusesComeBackByCharacterInCanonicalForm) {
    auto other = Login("other");
    auto id = other.Session->BackendId();
    EXPECT_TRUE(Await(BackendSkillSlotAPI::GetStatus(context, id)).empty());
    EXPECT_TRUE(Await(BackendSkillStairsAPI::GetStatus(context, id)).empty());

    StoreReadOnly(id, "SkillSlotStatus", std::string(R"([{"CharacterId":")") + kOnibiUpper + R"(","SkillIds":["a","","b"]}])");
    StoreReadOnly(id, "SkillStairsStatus",
                  std::string(R"([{"CharacterId":")") + kOnibiUpper + R"(","Steps":[{"SkillId":"a","Level":2}]}])");
    auto slots = Await(BackendSkillSlotAPI::GetStatus(context, id));
    ASSERT_EQ(slots.size(), 1u);
    const auto& slot = slots.at(CharacterId(kOnibi));
    EXPECT_EQ(slot.CharacterId, kOnibi);
    // The empty string is kept in its place, so "b" stays at index 2.
    EXPECT_EQ(slot.SkillIds, (std::vector<std::string>{"a", "", "b"}));
    auto stairs = Await(BackendSkillStairsAPI::GetStatus(context, id));
    // Either spelling finds the entry, because CharacterId turns both into the same key.
    EXPECT_EQ(stairs.at(CharacterId(kOnibiUpper)).CharacterId, kOnibi);
    EXPECT_EQ(stairs.at(CharacterId(kOnibi)).Steps.at(0).Level, 2);

    // Never cached: each read asks again.
    Await(BackendSkillSlotAPI::GetStatus(context, id));
    // Slots and stairs count together: two empty reads, two filled ones and the repeat make 5.
    EXPECT_EQ(Sent("GetUserReadOnlyData"), 5u);
}

TEST_F(SkillAPITest, MalformedStatusesFailTheWholeRead) {
    auto id = context.Session->BackendId();
    // In order: an object instead of a list, an id that is no GUID, an entry without an id, and
    // one character listed twice, once in each spelling. The last fails because both ids become
    // the same key.
    for (const std::string& stored :
         {std::string(R"({"CharacterId":"x"})"), std::string(R"([{"CharacterId":"not a guid"}])"),
          std::string(R"([{"SkillIds":[]}])"),
          std::string(R"([{"CharacterId":")") + kOnibi + R"("},{"CharacterId":")" + kOnibiUpper + R"("}])"}) {
        StoreReadOnly(id, "SkillSlotStatus", stored);
        EXPECT_TRUE(Failure(BackendSkillSlotAPI::GetStatus(context, id))) << stored;
    }
}

TEST_F(SkillAPITest, WritesSendTheirArgumentsAsTheFunctionsReadThem) {
    auto equipped = Await(BackendSkillSlotAPI::Equip(context, kOnibi, {"s1", "s2", "", "s4"}));
    EXPECT_EQ(Argument("EquipSkills"), json({{"CharacterId", kOnibi}, {"SkillIds", {"s1", "s2", "", "s4"}}}));
    EXPECT_EQ(equipped.Status, "error");  // the player holds none of these skills: answered, not raised

    Await(BackendSkillStairsAPI::Growth(context, kOnibi, "s1", 1));
    EXPECT_EQ(Argument("GrowthSkillStairs"), json({{"CharacterId", kOnibi}, {"SkillId", "s1"}, {"Level", 1}}));
    // Checked apart because json compares 1 and 1.0 as equal, so the line above would accept a
    // floating-point level.
    EXPECT_TRUE(Argument("GrowthSkillStairs")["Level"].is_number_integer());
    Await(BackendSkillStairsAPI::Reset(context, kOnibi));
    EXPECT_EQ(Argument("ResetSkillStairs"), json({{"CharacterId", kOnibi}}));
}

}  // namespace
}  // namespace Orvik::RemoteAPI::Testing
