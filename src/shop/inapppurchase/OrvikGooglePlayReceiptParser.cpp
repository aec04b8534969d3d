/*
 * Unwraps a Google Play receipt layer by layer: the outer document's Payload is itself JSON text,
 * whose json member is again JSON text holding the purchase record. Document parses and checks
 * each layer, while Text and Integer read members through Member's case-tolerant lookup. The
 * middle layer is returned together with the state decoded from the innermost one.
 */
#include "src/shop/inapppurchase/OrvikGooglePlayReceiptParser.h"

#include <cctype>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Orvik::InAppPurchase {
namespace {

using nlohmann::json;

// A receipt is a few hundred bytes; anything far larger is not one.
constexpr std::size_t kMaxReceiptBytes = 64 * 1024;

// True only if both strings end together: "json" against "jsonx" stops at 4, where b still has a
// character, so it fails. The unsigned char casts keep std::tolower defined for bytes above 127.
bool SameIgnoringCase(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return i == a.size() && !b[i];
}

// An exact match wins over one that differs in case.
const json* Member(const json& object, const char* name) {
    if (auto it = object.find(name); it != object.end()) return &*it;
    // nlohmann::json iterates keys in sorted order, so of several case variants the first in byte
    // order is taken, "ORDERID" before "OrderId". The returned pointer lives only as long as
    // object.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (SameIgnoringCase(it.key(), name)) return &*it;
    }
    return nullptr;
}

json Document(const std::string& text) {
    if (text.size() > kMaxReceiptBytes) throw std::invalid_argument("The receipt is too large");
    // Empty text, as from a missing Payload, throws here as a parse error.
    auto document = json::parse(text);
    if (!document.is_object()) throw json::type_error::create(302, "receipt document is not an object", &document);
    return document;
}

std::string Text(const json& object, const char* name) {
    const auto* member = Member(object, name);
    return member && !member->is_null() ? member->get<std::string>() : std::string();
}

template <class Number>
Number Integer(const json& object, const char* name) {
    const auto* member = Member(object, name);
    if (!member || member->is_null()) return Number{};
    if (!member->is_number_integer()) throw json::type_error::create(302, std::string(name) + " is not a whole number", member);
    // The parser stores non-negative integers as unsigned, so they are compared as unsigned:
    // 2147483648 for an int32 exceeds 2147483647 and throws.
    if (member->is_number_unsigned()) {
        const auto value = member->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<Number>::max()))
            throw json::out_of_range::create(406, std::string(name) + " is out of range", member);
        return static_cast<Number>(value);
    }
    const auto value = member->get<std::int64_t>();
    // The value > 0 guard keeps negatives out of the unsigned cast, where -5 would turn huge and
    // be refused.
    if (value < static_cast<std::int64_t>(std::numeric_limits<Number>::min()) ||
        (value > 0 && static_cast<std::uint64_t>(value) > static_cast<std::uint64_t>(std::numeric_limits<Number>::max())))
        throw json::out_of_range::create(406, std::string(name) + " is out of range", member);
    return static_cast<Number>(value);
}

}  // namespace

OrvikGooglePlayReceiptParser::Status OrvikGooglePlayReceiptParser::GetReceiptStatus(
    const Platform::Purchasing::PurchaseEventArgs& purchase) {
    if (!purchase.purchasedProduct) throw std::invalid_argument("The purchase carries no product");
    return GetReceiptStatusFromJson(purchase.purchasedProduct->receipt);
}

OrvikGooglePlayReceiptParser::Status OrvikGooglePlayReceiptParser::GetReceiptStatusFromJson(const std::string& receiptJson) {
    OrvikGooglePlayReceipt receipt{Text(Document(receiptJson), "Payload")};
    const auto payloadDocument = Document(receipt.Payload);
    // Kept as the text that was found, not serialised again, since a signature covers exact bytes.
    OrvikGooglePlayReceiptPayload payload{Text(payloadDocument, "json"), Text(payloadDocument, "signature")};
    const auto record = Document(payload.json);
    OrvikGooglePlayReceiptPayloadJson data;
    // Only orderID and purchaseState affect the result, but a wrongly typed quantity still fails
    // the whole receipt.
    data.productID = Text(record, "productID");
    data.orderID = Text(record, "orderID");
    data.packageName = Text(record, "packageName");
    data.purchaseToken = Text(record, "purchaseToken");
    data.purchaseTime = Integer<std::uint64_t>(record, "purchaseTime");
    data.quantity = Integer<std::int32_t>(record, "quantity");
    data.purchaseState = Integer<std::int32_t>(record, "purchaseState");
    if (data.orderID.empty()) throw std::runtime_error("Invalid orderId on GooglePlay receipt");
    // The store's numbers differ from the enum's: 4 becomes Pending, whose value is 3, so a plain
    // cast would not do.
    switch (data.purchaseState) {
        case 0: return {payload, OrvikGooglePlayReceiptResult::Purchased};
        case 1: return {payload, OrvikGooglePlayReceiptResult::Cancelled};
        case 2: return {payload, OrvikGooglePlayReceiptResult::Refunded};
        case 4: return {payload, OrvikGooglePlayReceiptResult::Pending};
        default: throw std::runtime_error("Unknown status on GooglePlay receipt");
    }
}

}  // namespace Orvik::InAppPurchase
