/*
 * Turns a signed store receipt into a grant of currencies and items, and answers the service's
 * time. ValidateGooglePlayPurchase works through a fixed chain: signature, record fields,
 * application, catalog product, purchase state, earlier use, and only then the grant and the order
 * row. A failed step throws, so nothing is granted unless all of them pass. The purchase_orders
 * table is the state that links one call to the next: the row written at the end is what Seen
 * finds when the same receipt returns.
 */
#include "services/backend/PurchaseOperations.h"

#include <nlohmann/json.hpp>

#include "platform/purchasing/ReceiptSigner.h"
#include "services/backend/BackendError.h"
#include "services/backend/BackendServiceOptions.h"
#include "services/backend/BackendStorage.h"
#include "services/backend/IsoTime.h"
#include "services/backend/RequestFields.h"
#include "services/backend/ServerApi.h"
#include "services/backend/SqliteDatabase.h"
#include "services/backend/SqliteStatement.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;

constexpr const char* kCatalogVersion = "0.0.1";
constexpr std::size_t kMaxReceiptBytes = 8 * 1024;
constexpr std::size_t kMaxSignatureBytes = 256;
constexpr int kPurchased = 0;
constexpr int kCancelled = 1;
constexpr int kRefunded = 2;

BackendError Invalid(const std::string& why) { return BackendError(BackendErrorCode::InvalidReceipt, "Invalid receipt: " + why); }

// Absent, non-text, empty and over 256 byte members all end in the same "is missing" error, so
// what returns is 1 to 256 bytes long.
std::string Member(const json& record, const char* name) {
    auto it = record.find(name);
    if (it == record.end() || !it->is_string() || it->get_ref<const std::string&>().empty() ||
        it->get_ref<const std::string&>().size() > 256)
        throw Invalid(std::string(name) + " is missing");
    return it->get<std::string>();
}

// One match is enough: a known order id with a new token, or a known token with a new order id,
// counts as used.
bool Seen(BackendStorage& storage, const std::string& orderId, const std::string& token) {
    auto query = storage.Database().Prepare("SELECT 1 FROM purchase_orders WHERE order_id = ?1 OR purchase_token = ?2");
    query.BindAll(orderId, token);
    return query.Step();
}

// The product's bundle: its currencies and items (a login pack's deed).
void GrantProduct(ServerApi& server, const std::string& playerId, const CatalogItemRecord& product) {
    const auto body = json::parse(product.body);
    auto bundle = body.find("Bundle");
    // A product without a bundle grants nothing, but the caller still records its receipt as used.
    if (bundle == body.end() || !bundle->is_object()) return;
    if (auto currencies = bundle->find("BundledVirtualCurrencies"); currencies != bundle->end() && currencies->is_object()) {
        // Each member is a currency code with its amount: "AB": 50 adds 50 of AB to the player.
        for (const auto& [code, amount] : currencies->items()) server.AddVirtualCurrency(playerId, code, amount.get<std::int64_t>());
    }
    if (auto items = bundle->find("BundledItems"); items != bundle->end() && items->is_array()) {
        server.GrantItems(playerId, kCatalogVersion, items->get<std::vector<std::string>>());
    }
}

json ValidateGooglePlayPurchase(OperationContext& ctx) {
    const auto receipt = RequestFields::ByteText(ctx.body, "ReceiptJson", kMaxReceiptBytes);
    // An unsigned receipt is an invalid one, not a malformed request.
    const auto signatureField = ctx.body.find("Signature");
    // An absent, non-text or over-long signature is passed on as empty text, so this step does not
    // raise InvalidParams as RequestFields would.
    const auto signature = signatureField != ctx.body.end() && signatureField->is_string() &&
                                   signatureField->get_ref<const std::string&>().size() <= kMaxSignatureBytes
                               ? signatureField->get<std::string>()
                               : std::string();
    // The signature covers the receipt's exact bytes, so it is checked on the received text before
    // parsing. Without a configured store key every receipt is refused.
    if (ctx.options.storePublicKey.empty() || !Platform::Purchasing::ReceiptSigner::Verify(ctx.options.storePublicKey, receipt, signature))
        throw Invalid("the signature does not match");
    json record;
    // A parse failure is rethrown as InvalidReceipt, so the caller sees a receipt error and not a
    // JSON exception.
    try {
        record = json::parse(receipt);
    } catch (const json::exception&) {
        throw Invalid("the purchase record is not JSON");
    }
    if (!record.is_object()) throw Invalid("the purchase record is not an object");
    const auto orderId = Member(record, "orderId");
    const auto token = Member(record, "purchaseToken");
    const auto productId = Member(record, "productId");
    // A signature alone does not tie the purchase to this application; the package name has to
    // match as well.
    if (Member(record, "packageName") != ctx.options.storePackageName) throw Invalid("another application's purchase");
    CatalogItemRecord product;
    // The catalog's own error is replaced, so an unknown product id is reported as a fault of the
    // receipt.
    try {
        product = ctx.server.RequireCatalogItem(kCatalogVersion, productId);
    } catch (const BackendError&) {
        throw Invalid("no such product");
    }
    if (product.itemClass != "rm_stone" && product.itemClass != "rm_loginpack") throw Invalid("not a store product");
    // A record without purchaseState counts as purchased. States 1 and 2 answer ReceiptCancelled,
    // and another number, such as 3, answers InvalidReceipt.
    const auto state = record.value("purchaseState", kPurchased);
    if (state == kCancelled || state == kRefunded)
        throw BackendError(BackendErrorCode::ReceiptCancelled, "The purchase was cancelled or refunded");
    if (state != kPurchased) throw Invalid("the purchase is not paid");
    // Checked before the grant, since GrantProduct itself does not look at earlier orders and
    // would add the bundle again.
    if (Seen(ctx.storage, orderId, token)) throw BackendError(BackendErrorCode::ReceiptAlreadyUsed, "The receipt was used before");
    GrantProduct(ctx.server, ctx.playerId, product);
    // Stores both identifiers, because Seen searches by either of them.
    ctx.storage.Database()
        .Prepare("INSERT INTO purchase_orders (order_id, purchase_token, player_id, product_id, granted_at) VALUES (?1, ?2, ?3, ?4, ?5)")
        .BindAll(orderId, token, ctx.playerId, productId, ctx.now)
        .Run();
    return json::object();
}

json ValidateIOSReceipt(OperationContext& ctx) {
    // Called only for its checks: a missing or oversized ReceiptData is answered as a bad
    // parameter, a well-formed one with the receipt error below.
    RequestFields::ByteText(ctx.body, "ReceiptData", kMaxReceiptBytes);
    // No App Store stands beside this service: nothing it could check a receipt against.
    throw Invalid("the App Store is not available");
}

json GetTime(OperationContext& ctx) { return {{"Time", IsoTime::FormatMillis(ctx.now)}}; }

}  // namespace

void PurchaseOperations::Register(BackendOperationTable& table) {
    const auto session = OperationAuth::SessionTicket;
    table["ValidateGooglePlayPurchase"] = {session, ValidateGooglePlayPurchase};
    table["ValidateIOSReceipt"] = {session, ValidateIOSReceipt};
    table["GetTime"] = {session, GetTime, [](const json&, const CloudFunctionRegistry&) { return true; }};
}

}  // namespace Orvik::Services::Backend
