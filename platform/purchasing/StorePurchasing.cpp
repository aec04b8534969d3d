/*
 * Plays a store inside the process: it sells the products listed in a JSON file, answers purchases
 * as scripted and keeps each one until the listener settles it. All of it hangs on one State per
 * engine, reached through Current(). Initialize builds a Controller from the configured products
 * that the file also lists; InitiatePurchase on it records a KeptPurchase, saves it and passes it
 * to Deliver, which asks the listener. The listener is called from NextFrame actions, not from
 * inside the call that started the work. The signing key and the kept list are loaded on first use
 * and cached until the next Configure.
 */
#include "platform/purchasing/StorePurchasing.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/purchasing/ReceiptSigner.h"

namespace Platform::Purchasing {
namespace {

using nlohmann::json;
using Platform::Core::Debug;

// 1 << 20 is 1,048,576 bytes; ReadBounded refuses a products or purchases file above that before
// reading it.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;
constexpr std::size_t kMaxProducts = 200;
// Bounds what LoadKept takes from the purchases file.
constexpr std::size_t kMaxKept = 200;

struct ProductInfo {
    std::string title;
    std::string priceText;
    double price = 0;
    std::string currencyCode;
};

class Controller;

struct State {
    StoreSettings settings;
    std::optional<ReceiptSigner> signer;
    // Set once a key has been asked for, so a failure is remembered as well and the key file is
    // not tried again on every receipt.
    bool signerTried = false;
    std::shared_ptr<IStoreListener> listener;
    std::shared_ptr<Controller> controller;
    // Set by the first Initialize and not cleared by Configure or by a failed start, whereas
    // initialized turns true only when the controller is ready.
    bool initializeCalled = false;
    bool initialized = false;
    GooglePlayConfiguration googlePlay;
    // Outcome and failure reason by product id. An entry is not used up by a purchase: it answers
    // each later one of that product until Script replaces it.
    std::map<std::string, std::pair<ScriptedOutcome, PurchaseFailureReason>> scripts;
    // Purchases in the order they were made. A listener's Complete or a ConfirmPendingPurchase
    // removes an entry, matched by purchaseToken.
    std::vector<KeptPurchase> kept;
    bool keptLoaded = false;
    std::uint64_t sequence = 0;
};

State& Current() {
    static Platform::Core::EngineLocal<State> perEngine;
    return perEngine.Get();
}

std::optional<std::string> ReadBounded(const std::string& path) {
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error)) return std::nullopt;
    // On an error file_size yields the largest possible value, so a size that cannot be had is
    // refused here too.
    if (std::filesystem::file_size(path, error) > kMaxFileBytes || error) {
        Debug::LogError("store file " + path + " is too large");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Must run before anything reads or changes state.kept: saving an unloaded list would replace the
// file with a shorter one. A missing file or an empty path leaves the list empty.
void LoadKept(State& state) {
    if (state.keptLoaded) return;
    // Marked before reading, so a missing or damaged file is tried once and not on every call.
    state.keptLoaded = true;
    auto text = ReadBounded(state.settings.purchasesFile);
    if (!text) return;
    try {
        const auto document = json::parse(*text);
        for (const auto& entry : document.at("Purchases")) {
            if (state.kept.size() >= kMaxKept) break;
            KeptPurchase kept;
            kept.productId = entry.at("ProductId").get<std::string>();
            kept.orderId = entry.at("OrderId").get<std::string>();
            kept.purchaseToken = entry.at("PurchaseToken").get<std::string>();
            kept.purchaseTime = entry.at("PurchaseTime").get<std::uint64_t>();
            kept.purchaseState = entry.at("PurchaseState").get<int>();
            state.kept.push_back(std::move(kept));
        }
    } catch (const std::exception& e) {
        // Kept aside rather than overwritten: they are someone's paid purchases.
        Debug::LogError(std::string("unreadable store purchases, kept aside: ") + e.what());
        // Entries read before the bad one are dropped too, so the list is either the file's or
        // empty. With the old file renamed, the next SaveKept writes a new one instead of
        // replacing it.
        state.kept.clear();
        std::error_code error;
        std::filesystem::rename(state.settings.purchasesFile, state.settings.purchasesFile + ".unreadable", error);
    }
}

void SaveKept(State& state) {
    if (state.settings.purchasesFile.empty()) return;
    json list = json::array();
    for (const auto& kept : state.kept) {
        list.push_back({{"ProductId", kept.productId},
                        {"OrderId", kept.orderId},
                        {"PurchaseToken", kept.purchaseToken},
                        {"PurchaseTime", kept.purchaseTime},
                        {"PurchaseState", kept.purchaseState}});
    }
    // The whole list is rewritten on each change, and readable by its owner alone, since it holds
    // purchase tokens.
    Platform::Core::WriteFileAtomically(state.settings.purchasesFile, json{{"Purchases", list}}.dump(), 0600);
}

// The pointer goes into state.signer and stays good until the next Configure resets it. With no
// key file the key lives in memory, so receipts signed before a Configure or restart do not match
// the later public key. Null when the key file could not be used.
ReceiptSigner* Signer(State& state) {
    if (!state.signerTried) {
        state.signerTried = true;
        state.signer = state.settings.keyFile.empty() ? std::optional(ReceiptSigner::Generate())
                                                      : ReceiptSigner::LoadOrCreate(state.settings.keyFile);
    }
    return state.signer ? &*state.signer : nullptr;
}

// Throws when the file is missing, is not JSON or has an entry without a ProductId; Initialize
// turns that into OnInitializeFailed. When an id occurs twice, the later entry wins.
std::map<std::string, ProductInfo> ReadProducts(const std::string& path) {
    std::map<std::string, ProductInfo> products;
    auto text = ReadBounded(path);
    if (!text) throw std::runtime_error("no store products at " + path);
    const auto document = json::parse(*text);
    for (const auto& entry : document) {
        if (products.size() >= kMaxProducts) break;
        ProductInfo info;
        info.title = entry.value("Title", std::string());
        info.price = entry.value("Price", 0.0);
        info.priceText = entry.value("PriceText", std::string());
        // The default covers an absent field; a value of the wrong type throws and fails the whole
        // list.
        info.currencyCode = entry.value("CurrencyCode", std::string("JPY"));
        products[entry.at("ProductId").get<std::string>()] = std::move(info);
    }
    return products;
}

// Runs on the frame after this one, as the device store answers.
void NextFrame(std::function<void()> action) {
    auto& engine = Platform::Core::Engine::Require();
    const int frame = engine.time().frameCount;
    engine.AddAction(Platform::Core::PlayerLoopTiming::Update, [frame, action = std::move(action)] {
        auto* current = Platform::Core::Engine::Current();
        // Returning true keeps the action queued, false ends it. Queued in frame 41, it stays
        // while frameCount is 41 and runs once the count has changed, normally in 42, even if the
        // loop reaches it again within frame 41.
        if (!current || current->time().frameCount == frame) return true;
        action();
        return false;
    });
}

std::string NewId(State& state, const char* prefix) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    std::ostringstream id;
    // The hex setting also covers the sequence: random value 0x1f with sequence 10 after "token."
    // gives "token.1f.a". The sequence keeps ids apart within one State, the random part across
    // restarts, when counting begins again.
    id << prefix << std::hex << random() << '.' << ++state.sequence;
    return id.str();
}

std::string Receipt(State& state, const KeptPurchase& kept) {
    const json record = {{"orderId", kept.orderId},         {"packageName", state.settings.packageName},
                         {"productId", kept.productId},     {"purchaseTime", kept.purchaseTime},
                         {"purchaseState", kept.purchaseState}, {"purchaseToken", kept.purchaseToken},
                         {"quantity", 1}};
    // The signature covers exactly this text, which travels as a string inside Payload, itself a
    // string in the outer JSON. A verifier must check the string as received, because parsing and
    // dumping it again may change the bytes. Without a key the signature is empty.
    const auto text = record.dump();
    auto* signer = Signer(state);
    const json payload = {{"json", text}, {"signature", signer ? signer->Sign(text) : std::string()}};
    return json{{"Store", "GooglePlay"}, {"TransactionID", kept.purchaseToken}, {"Payload", payload.dump()}}.dump();
}

class Extensions final : public IExtensionProvider {};

class Controller final : public IStoreController {
public:
    ProductCollection& products() override { return products_; }
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::shared_ptr<Product>& product) override {
        if (!product) return;
        auto& state = Current();
        LoadKept(state);
        // Matches the token that Delivered put into transactionID, so of two purchases of one
        // product just the confirmed one goes. An unknown token removes nothing.
        std::erase_if(state.kept, [&](const KeptPurchase& kept) { return kept.purchaseToken == product->transactionID; });
        SaveKept(state);
    }

    ProductCollection products_;
};

// A copy per delivery, so two purchases of one product never share a receipt.
std::shared_ptr<Product> Delivered(State& state, const KeptPurchase& kept) {
    // Null before the controller is set, or when the product is no longer among those sold; the
    // purchase then stays in the kept list.
    auto known = state.controller ? state.controller->products().WithID(kept.productId) : nullptr;
    if (!known) return nullptr;
    auto product = std::make_shared<Product>(*known);
    product->transactionID = kept.purchaseToken;
    product->receipt = Receipt(state, kept);
    return product;
}

// Hands one purchase to the listener and drops it on Complete; any other answer leaves it for
// ConfirmPendingPurchase or the next initialisation. The argument must not refer into state.kept,
// because the listener may confirm purchases during the call and so shift or remove entries.
void Deliver(const KeptPurchase& kept) {
    auto& state = Current();
    auto product = Delivered(state, kept);
    if (!product || !state.listener) return;
    const auto token = kept.purchaseToken;
    // Complete also removes a purchase still in state 4, after which Approve finds nothing; a
    // listener that waits for approval has to answer Pending.
    if (state.listener->ProcessPurchase({product}) == PurchaseProcessingResult::Complete) {
        std::erase_if(state.kept, [&](const KeptPurchase& k) { return k.purchaseToken == token; });
        SaveKept(state);
    }
}

void Controller::InitiatePurchase(const std::string& productId) {
    auto& state = Current();
    // Looked up at the call but reported a frame later, so an unknown id also fails through the
    // listener, with a null product.
    auto product = products_.WithID(productId);
    NextFrame([productId, product] {
        auto& state = Current();
        if (!state.listener) return;
        if (!product) {
            state.listener->OnPurchaseFailed(nullptr, PurchaseFailureReason::ProductUnavailable);
            return;
        }
        auto script = state.scripts.find(productId);
        const auto outcome = script == state.scripts.end() ? ScriptedOutcome::Purchased : script->second.first;
        if (outcome == ScriptedOutcome::Failed) {
            // Reading script here is sound because Failed can only come from a found entry; an
            // unscripted product is Purchased.
            state.listener->OnPurchaseFailed(std::make_shared<Product>(*product), script->second.second);
            return;
        }
        KeptPurchase kept;
        kept.productId = productId;
        kept.orderId = NewId(state, "GPA.");
        kept.purchaseToken = NewId(state, "token.");
        kept.purchaseTime = static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count());
        // Cancelled and refunded purchases still go through Deliver and ProcessPurchase, so the
        // listener has to read purchaseState in the receipt to tell them from paid ones.
        switch (outcome) {
            case ScriptedOutcome::Cancelled: kept.purchaseState = 1; break;
            case ScriptedOutcome::Refunded: kept.purchaseState = 2; break;
            case ScriptedOutcome::PendingThenApproved:
            case ScriptedOutcome::Deferred: kept.purchaseState = 4; break;
            default: kept.purchaseState = 0; break;
        }
        // Loaded, added and saved before delivery, so earlier purchases stay in the file and a
        // crash while the listener works leaves this one to be delivered again.
        LoadKept(state);
        state.kept.push_back(kept);
        SaveKept(state);
        if (outcome == ScriptedOutcome::Deferred) {
            if (state.googlePlay.deferredPurchaseListener) state.googlePlay.deferredPurchaseListener(Delivered(state, kept));
            return;
        }
        Deliver(kept);
    });
    (void)state;
}

}  // namespace

std::string_view ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    // Reached for a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

// Drops the cached key and kept list so the next use reads the new files; listener, controller,
// scripts and the initialised flags stay. With no purchases file, kept purchases are lost here.
void StorePurchasing::Configure(StoreSettings settings) {
    auto& state = Current();
    state.settings = std::move(settings);
    state.signer.reset();
    state.signerTried = false;
    state.kept.clear();
    state.keptLoaded = false;
}

void StorePurchasing::Initialize(std::shared_ptr<IStoreListener> listener, const ConfigurationBuilder& configuration) {
    auto& state = Current();
    if (state.initializeCalled) {
        Debug::LogWarning("the store is initialised once per run");
        return;
    }
    state.initializeCalled = true;
    state.listener = std::move(listener);
    state.googlePlay = configuration.googlePlay();
    auto definitions = configuration.products();
    NextFrame([definitions] {
        auto& state = Current();
        if (!state.listener) return;
        std::map<std::string, ProductInfo> sold;
        try {
            // Read a frame after the call, so the settings in force at that moment count.
            sold = ReadProducts(state.settings.productsFile);
        } catch (const std::exception& e) {
            Debug::LogWarning(std::string("store products: ") + e.what());
            state.listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
            return;
        }
        auto controller = std::make_shared<Controller>();
        for (const auto& definition : definitions) {
            auto info = sold.find(definition.id);
            if (info == sold.end()) {
                Debug::LogWarning("the store does not sell " + definition.id);
                continue;
            }
            auto product = std::make_shared<Product>();
            product->definition = definition;
            product->metadata = {info->second.title, info->second.priceText, info->second.price, info->second.currencyCode};
            controller->products_.Add(std::move(product));
        }
        if (controller->products_.all().empty()) {
            state.listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
            return;
        }
        // Set before the listener is told, because Delivered finds products through
        // state.controller and the listener may ask IsInitialized from its callback.
        state.controller = controller;
        state.initialized = true;
        state.listener->OnInitialized(controller, std::make_shared<Extensions>());
        // What was paid for but never confirmed comes again, as after a crash or a restart.
        LoadKept(state);
        // Walks a copy, since Deliver erases from state.kept. Purchases in state 4 wait for
        // Approve instead.
        for (const auto kept : std::vector<KeptPurchase>(state.kept)) {
            if (kept.purchaseState != 4) Deliver(kept);
        }
    });
}

bool StorePurchasing::IsInitialized() { return Current().initialized; }

void StorePurchasing::Script(const std::string& productId, ScriptedOutcome outcome, PurchaseFailureReason reason) {
    Current().scripts[productId] = {outcome, reason};
}

bool StorePurchasing::Approve(const std::string& productId) {
    auto& state = Current();
    LoadKept(state);
    // Settles the first match and returns: two pending purchases of one product take two calls.
    for (auto& kept : state.kept) {
        if (kept.productId != productId || kept.purchaseState != 4) continue;
        kept.purchaseState = 0;
        SaveKept(state);
        // Before initialisation the saved state 0 is enough, as the loop in Initialize will
        // deliver it. The copy is needed because the list may change before the next frame.
        if (state.initialized) {
            const auto approved = kept;
            NextFrame([approved] { Deliver(approved); });
        }
        return true;
    }
    return false;
}

// A copy of every kept entry, including pending, cancelled and refunded ones.
std::vector<KeptPurchase> StorePurchasing::Unconfirmed() {
    auto& state = Current();
    LoadKept(state);
    return state.kept;
}

std::string StorePurchasing::PublicKeyPem() {
    auto* signer = Signer(Current());
    return signer ? signer->PublicKeyPem() : std::string();
}

}  // namespace Platform::Purchasing
