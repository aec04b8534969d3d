/*
 * Checks how a Google Play receipt is taken apart into its signed payload and a purchase state.
 * The helper builds receipts around a given record text, and the tests compare the state, the
 * untouched texts or the failure. The signatures used here are arbitrary text, so the parser reads
 * them without verifying them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "src/shop/inapppurchase/OrvikGooglePlayReceiptParser.h"

namespace Orvik::InAppPurchase {
namespace {

using nlohmann::json;

// A store receipt around this purchase record text.
std::string Receipt(const std::string& record, const std::string& signature = "c2lnbmF0dXJl") {
    // Each level is text inside the next: the record is a string in the payload, and the payload
    // is dumped to a string in the receipt. The parser has to parse three times to reach the
    // purchase state.
    return json{{"Store", "GooglePlay"}, {"TransactionID", "t"}, {"Payload", json{{"json", record}, {"signature", signature}}.dump()}}.dump();
}

TEST(OrvikGooglePlayReceiptParserTest, MapsThePurchaseStateAfterTheOrderIdCheck) {
    struct Case {
        const char* name;
        std::string record;
        std::optional<OrvikGooglePlayReceiptResult> result;
        // Set only in rows without a result, and compared with the whole message.
        const char* failure;
    };
    // The record without an order id also has the invalid state 3, yet it fails for the order id,
    // which shows that this check comes first. A missing state counts as purchased, while an
    // unknown one is refused.
    const std::vector<Case> cases = {
        {"paid", R"({"orderId":"o","purchaseState":0})", OrvikGooglePlayReceiptResult::Purchased, nullptr},
        {"cancelled", R"({"orderId":"o","purchaseState":1})", OrvikGooglePlayReceiptResult::Cancelled, nullptr},
        {"refunded", R"({"orderId":"o","purchaseState":2})", OrvikGooglePlayReceiptResult::Refunded, nullptr},
        {"pending is 4", R"({"orderId":"o","purchaseState":4})", OrvikGooglePlayReceiptResult::Pending, nullptr},
        {"no state counts as paid", R"({"orderId":"o"})", OrvikGooglePlayReceiptResult::Purchased, nullptr},
        {"names in any case", R"({"ORDERID":"o","PurchaseState":2})", OrvikGooglePlayReceiptResult::Refunded, nullptr},
        {"3 is no state", R"({"orderId":"o","purchaseState":3})", std::nullopt, "Unknown status on GooglePlay receipt"},
        {"negative", R"({"orderId":"o","purchaseState":-1})", std::nullopt, "Unknown status on GooglePlay receipt"},
        {"no order id, whatever the state", R"({"purchaseState":3})", std::nullopt, "Invalid orderId on GooglePlay receipt"},
        {"an empty order id", R"({"orderId":"","purchaseState":0})", std::nullopt, "Invalid orderId on GooglePlay receipt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.result) {
            EXPECT_EQ(OrvikGooglePlayReceiptParser::GetReceiptStatusFromJson(Receipt(c.record)).second, *c.result);
            continue;
        }
        // Only a runtime_error is caught, so a failure of another type also fails the test.
        // ADD_FAILURE does not throw and marks the case where nothing was thrown.
        try {
            OrvikGooglePlayReceiptParser::GetReceiptStatusFromJson(Receipt(c.record));
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.failure);
        }
    }
}

TEST(OrvikGooglePlayReceiptParserTest, AnswersTheMiddleDocumentUnchanged) {
    // The uneven spaces are deliberate. The store signs the exact text, so a record that was
    // parsed and written out again would no longer match its signature.
    const std::string record = R"({ "orderId" : "GPA.1",  "purchaseState":0, "extra": [1, 2] })";
    const auto [payload, state] = OrvikGooglePlayReceiptParser::GetReceiptStatusFromJson(Receipt(record, "sig+/=="));
    EXPECT_EQ(payload.json, record);
    EXPECT_EQ(payload.signature, "sig+/==");
    EXPECT_EQ(state, OrvikGooglePlayReceiptResult::Purchased);
}

TEST(OrvikGooglePlayReceiptParserTest, TextThatIsNotTheseDocumentsFails) {
    // The inputs fail at different depths: the receipt, its payload, then the record and its
    // state. The last state is 2 to the power of 32, which would become 0, and so count as
    // purchased, if it were cut to 32 bits.
    for (const std::string& receipt : {std::string("not json"), std::string("{}"), json{{"Payload", "{}"}}.dump(),
                                      Receipt("[1]"), Receipt(R"({"orderId":"o","purchaseState":"paid"})"),
                                      Receipt(R"({"orderId":"o","purchaseState":4294967296})")}) {
        SCOPED_TRACE(receipt);
        EXPECT_ANY_THROW(OrvikGooglePlayReceiptParser::GetReceiptStatusFromJson(receipt));
    }
}

}  // namespace
}  // namespace Orvik::InAppPurchase
