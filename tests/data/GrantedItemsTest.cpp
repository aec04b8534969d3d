/*
 * Checks how the answer to a purchase is read, and how a grant reason is turned into the object
 * for its kind. The response tests settle what absent, empty and unknown members mean. For
 * reasons, the ReasonType number picks the class, and the rest of the text is then read into that
 * class. The tests also separate a number no class stands for from text that cannot be read.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "src/data/GrantItemReasonDeserializer.h"
#include "src/data/GrantedItemsResponse.h"
#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {

TEST(GrantedItemsResponse, AsThePurchaseAnswerArrives) {
    // 4294967295 is the largest unsigned 32-bit value, so a signed 32-bit amount could not hold
    // it. The unknown member is ignored, and Guaranteed, absent from the result, reads as false.
    const auto response = Json::Parse<GrantedItemsResponse>(R"({
        "Granted": {"Items": [{"ItemId": "gem-pack", "Amount": 1}], "VirtualCurrencies": {"PS": 4294967295}},
        "Results": [{"Index": 0, "GrantedItemIdsFromRandomTable": ["b"],
                     "GrantedRedeemCrystals": [{"Amount": 3, "ConvertedItemId": "crystal"}]}],
        "ItemGrants": [{"ItemId": "gem-pack", "PlayFabId": "P1", "Annotation": "shop", "Data": {"k": "v"}}],
        "Unexpected": true})");
    ASSERT_EQ(response.ItemGrants.size(), 1u);
    EXPECT_EQ(response.ItemGrants[0].ItemId, "gem-pack");
    EXPECT_EQ(response.Granted.VirtualCurrencies.at("PS"), 4294967295u);
    ASSERT_EQ(response.Results.size(), 1u);
    EXPECT_EQ(response.Results[0].Index, 0);
    EXPECT_EQ(response.Results[0].GrantedRedeemCrystals[0].Amount, 3);
    EXPECT_FALSE(response.Results[0].Guaranteed);
    EXPECT_FALSE(response.GrantedItemInstances.has_value());
}

// Callers must keep the two cases apart: an empty optional means the answer carried no such list,
// while an empty list means it was there with nothing in it.
TEST(GrantedItemsResponse, InstancesAbsentDifferFromNone) {
    EXPECT_FALSE(Json::Parse<GrantedItemsResponse>("{}").GrantedItemInstances.has_value());
    const auto none = Json::Parse<GrantedItemsResponse>(R"({"GrantedItemInstances": []})");
    ASSERT_TRUE(none.GrantedItemInstances.has_value());
    EXPECT_TRUE(none.GrantedItemInstances->empty());
    const auto one = Json::Parse<GrantedItemsResponse>(
        R"({"GrantedItemInstances": [{"ItemId": "s1", "RemainingUses": 1, "GrantedSkin": {"ItemId": "s1"}}]})");
    ASSERT_EQ(one.GrantedItemInstances->size(), 1u);
    EXPECT_FALSE(one.GrantedItemInstances->front().Guaranteed);
    EXPECT_EQ(one.GrantedItemInstances->front().GrantedSkin->ItemId, "s1");
}

// Grant reasons

struct ReasonCase {
    const char* json;
    std::optional<GrantItemReasonType> type;  // nothing: rejected
    friend void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.json; }
};

class GrantReasons : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(GrantReasons, ParseByReasonType) {
    const auto& c = GetParam();
    if (!c.type) {
        // Any standard exception will do here; a later test pins down which one is thrown.
        EXPECT_THROW(GrantItemReasonDeserializer::Parse(c.json), std::exception);
        return;
    }
    const auto reason = GrantItemReasonDeserializer::Parse(c.json);
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(reason->ReasonType, *c.type);
    // ReasonType alone would not show which class was built, so the dynamic type is checked as
    // well.
    if (*c.type == GrantItemReasonType::General) {
        EXPECT_NE(dynamic_cast<GrantItemGeneralReason*>(reason.get()), nullptr);
    } else {
        EXPECT_NE(dynamic_cast<GrantItemLoginPackReason*>(reason.get()), nullptr);
    }
}

// A missing ReasonType means General. A number in quotes is accepted, but the enum's name is not.
// Known types still fail when a member has the wrong form, and so does JSON whose top level is not
// an object.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GrantReasons,
    ::testing::Values(ReasonCase{"{}", GrantItemReasonType::General},
                      ReasonCase{R"({"ReasonType": 0, "ReasonLocalizedString": {"ja": "お詫び"}})", GrantItemReasonType::General},
                      ReasonCase{R"({"ReasonType": 1, "LoginPackId": "pack-30", "Day": 4})", GrantItemReasonType::LoginPack},
                      ReasonCase{R"({"ReasonType": "1", "LoginPackId": "pack-30"})", GrantItemReasonType::LoginPack},
                      ReasonCase{R"({"ReasonType": 2})", std::nullopt},
                      ReasonCase{R"({"ReasonType": -1})", std::nullopt},
                      ReasonCase{R"({"ReasonType": "LoginPack"})", std::nullopt},
                      ReasonCase{R"({"ReasonType": 1, "Day": "fourth"})", std::nullopt},
                      ReasonCase{"not json", std::nullopt}, ReasonCase{"[]", std::nullopt}));

TEST(GrantItemReasonDeserializer, ReadsTheKindsMembers) {
    const auto general = GrantItemReasonDeserializer::Parse(R"({"ReasonLocalizedString": {"ja": "お詫び", "en": "Sorry"}})");
    // Casting to a reference throws std::bad_cast on a wrong kind, so the test fails there instead
    // of reading through a null pointer.
    EXPECT_EQ(dynamic_cast<GrantItemGeneralReason&>(*general).ReasonLocalizedString.at("ja"), "お詫び");
    const auto pack = GrantItemReasonDeserializer::Parse(R"({"ReasonType": 1, "LoginPackId": "pack-30", "Day": 4})");
    // This reference points into the object owned by pack, so it is valid only while pack lives.
    const auto& loginPack = dynamic_cast<GrantItemLoginPackReason&>(*pack);
    EXPECT_EQ(loginPack.LoginPackId, "pack-30");
    EXPECT_EQ(loginPack.Day, 4);
}

// An unknown number gives std::out_of_range, while a badly formed member gives Json::ReadError,
// whose path names that member. Code that handles the two differently depends on this split.
TEST(GrantItemReasonDeserializer, TellsAnUnknownTypeFromMalformedText) {
    EXPECT_THROW(GrantItemReasonDeserializer::Parse(R"({"ReasonType": 2})"), std::out_of_range);
    try {
        GrantItemReasonDeserializer::Parse(R"({"ReasonType": 1, "Day": "fourth"})");
        // Reached only if Parse does not throw; without it a silent success would pass the test.
        FAIL();
    } catch (const Json::ReadError& e) {
        EXPECT_EQ(e.Path(), "Day");
    }
}

// The constructors set the type, so code that creates a reason directly need not assign it.
TEST(GrantItemReasons, NewReasonsKnowTheirType) {
    EXPECT_EQ(GrantItemGeneralReason{}.ReasonType, GrantItemReasonType::General);
    EXPECT_EQ(GrantItemLoginPackReason{}.ReasonType, GrantItemReasonType::LoginPack);
}

}  // namespace
}  // namespace Orvik::SharedModels
