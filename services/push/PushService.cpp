/*
 * Issues device tokens to players, queues messages per token in memory and hands them out when a
 * client polls. Handle routes three POST paths to the Impl helpers, which read the JSON body and
 * work on the same state as the in-process methods. One mutex guards that state: the devices, the
 * sorted orders used for expiry and eviction, and the registrations. There is no timer; idle
 * tokens are dropped at the start of operations that look up or add one. Helpers refuse a request
 * by throwing Refusal, which Handle turns into the error answer.
 */
#include "services/push/PushService.h"

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>

#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "platform/core/Debug.h"
#include "services/http/HttpServer.h"
#include "services/http/JsonBody.h"
#include "services/identity/TokenEncoding.h"

namespace Orvik::Services::Push {
namespace {

using Http::HttpRequest;
using Http::HttpResponse;
using Identity::TokenEncoding;
using nlohmann::json;

constexpr const char* kServerKeyHeader = "X-PushServerKey";
constexpr const char* kSessionTicketHeader = "X-SessionTicket";
constexpr std::size_t kMaxSessionTicketLength = 256;
constexpr std::size_t kMaxTokenLength = 128;
constexpr std::size_t kMaxPlayerIdLength = 64;
constexpr int kMaxNesting = 4;

// Carries the HTTP status and error name of a failed request from any depth of the helpers up to
// Handle, the one place that catches it.
struct Refusal : std::runtime_error {
    Refusal(int status, std::string error, const std::string& message)
        : std::runtime_error(message), status(status), error(std::move(error)) {}
    int status;
    std::string error;
};

HttpResponse Answer(int status, const json& body) {
    HttpResponse response;
    response.status = status;
    // Invalid UTF-8 in a text is replaced; the default handler would throw while the answer is
    // being written.
    response.body = body.dump(-1, ' ', false, json::error_handler_t::replace);
    return response;
}

HttpResponse ErrorAnswer(int status, const std::string& error, const std::string& message) {
    return Answer(status, {{"Error", error}, {"Message", message}});
}

json ParseBody(const HttpRequest& request) {
    json body;
    if (auto problem = Http::JsonBody::Parse(request.body, kMaxNesting, body); problem != Http::JsonBody::Problem::None)
        throw Refusal(400, "InvalidRequest", Http::JsonBody::Describe(problem));
    return body;
}

// Reads a text field, with its limit counted in bytes. A missing or null optional field comes back
// as "", so callers can't tell it from an empty text. "Required" means present: an empty Token
// passes here and is turned down later as not live.
std::string Text(const json& body, const char* name, std::size_t maxLength, bool required) {
    auto it = body.find(name);
    if (it == body.end() || it->is_null()) {
        if (required) throw Refusal(400, "InvalidRequest", std::string(name) + " is required");
        return {};
    }
    if (!it->is_string()) throw Refusal(400, "InvalidRequest", std::string(name) + " must be text");
    const auto& text = it->get_ref<const std::string&>();
    if (text.size() > maxLength) throw Refusal(400, "InvalidRequest", std::string(name) + " is too long");
    return text;
}

// Checks the types of the optional parts. The number and sizes of data entries are left to
// CheckLimits, which Send runs for every caller.
PushMessage MessageFrom(const json& body) {
    PushMessage message;
    if (auto data = body.find("Data"); data != body.end() && !data->is_null()) {
        if (!data->is_object()) throw Refusal(400, "InvalidRequest", "Data must be an object of texts");
        for (const auto& [key, value] : data->items()) {
            if (!value.is_string()) throw Refusal(400, "InvalidRequest", "Data must be an object of texts");
            message.Data.emplace(key, value.get<std::string>());
        }
    }
    if (auto notification = body.find("Notification"); notification != body.end() && !notification->is_null()) {
        if (!notification->is_object()) throw Refusal(400, "InvalidRequest", "Notification must be an object");
        // A notification object without Title or Body still counts as a notification, with empty
        // texts.
        message.Notification = PushNotificationContent{Text(*notification, "Title", PushService::MaxTitleLength, false),
                                                       Text(*notification, "Body", PushService::MaxBodyLength, false)};
    }
    return message;
}

// Throws invalid_argument rather than Refusal because in-process callers reach it through Send
// too; SendOverHttp translates it to a 400. Limits are inclusive and in bytes: 50 data entries
// pass, 51 do not.
void CheckLimits(const PushMessage& message) {
    if (message.Data.size() > PushService::MaxDataEntries) throw std::invalid_argument("A push message holds too many data entries");
    for (const auto& [key, value] : message.Data) {
        if (key.empty() || key.size() > PushService::MaxDataKeyLength) throw std::invalid_argument("A push data key is empty or too long");
        if (value.size() > PushService::MaxDataValueLength) throw std::invalid_argument("A push data value is too long");
    }
    if (message.Notification) {
        if (message.Notification->Title.size() > PushService::MaxTitleLength) throw std::invalid_argument("A push title is too long");
        if (message.Notification->Body.size() > PushService::MaxBodyLength) throw std::invalid_argument("A push body is too long");
    }
}

// An empty configured key matches nothing, not even an empty header. Lengths are compared first
// because CRYPTO_memcmp reads key.size() bytes from both sides; its running time doesn't depend on
// where the bytes differ.
bool SameKey(std::string_view given, const std::string& key) {
    return !key.empty() && given.size() == key.size() && CRYPTO_memcmp(given.data(), key.data(), key.size()) == 0;
}

}  // namespace

// Each device is listed in byLastSeen and in its owner's set, and in unregistered exactly while
// its registered flag is false. The set keys are built from lastSeen, touch and the token, so
// those fields, the owner and the flag may change only between Unindex and Index. A registration
// points to a device whose flag is set.
struct PushService::Impl {
    struct Queued {
        std::uint64_t seq;
        std::string id;
        PushMessage message;
    };
    struct Device {
        std::int64_t lastSeen = 0;
        // Numbers start at 1 for each token, so a poll with After 0 acknowledges nothing and gets
        // the whole queue.
        std::uint64_t nextSeq = 1;
        std::deque<Queued> queue;
        std::uint64_t touch = 0;  // orders tokens seen in one millisecond
        std::string owner;  // the player it was issued to
        bool registered = false;
    };
    using ByLastSeen = std::set<std::tuple<std::int64_t, std::uint64_t, std::string>>;  // oldest first

    PushServiceOptions options;
    PlayerAuthenticator authenticator;
    mutable std::mutex mutex;
    std::map<std::string, Device> devices;
    ByLastSeen byLastSeen;
    ByLastSeen unregistered;                 // those no player registered: room is made among them
    std::map<std::string, ByLastSeen> owned;  // player -> its tokens
    std::map<std::string, std::string> registrations;  // player -> token
    // Grows with each issue and poll, which gives every index key its own place even when the
    // clock stands still or steps back.
    std::uint64_t touches = 0;
    std::unique_ptr<Http::HttpServer> http;

    std::int64_t Now() const {
        auto now = options.clock ? options.clock() : std::chrono::system_clock::now();
        return std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    }

    // The orders a device is kept in, without it or with it. Caller holds the mutex.
    void Unindex(const std::string& token, const Device& device) {
        // Must be rebuilt from the values the device was indexed with; after a change to them the
        // erases would miss and leave stale entries.
        auto key = std::make_tuple(device.lastSeen, device.touch, token);
        byLastSeen.erase(key);
        unregistered.erase(key);
        // The owner's entry is used unchecked, so the device has to be indexed when this is
        // called.
        auto own = owned.find(device.owner);
        own->second.erase(key);
        // Empty sets go, so owned doesn't collect players who hold no token.
        if (own->second.empty()) owned.erase(own);
    }
    void Index(const std::string& token, const Device& device) {
        auto key = std::make_tuple(device.lastSeen, device.touch, token);
        byLastSeen.insert(key);
        if (!device.registered) unregistered.insert(key);
        owned[device.owner].insert(key);
    }

    // By value: callers name the token by an entry of the orders it leaves.
    void Forget(std::string token) {
        // The token must be known, since the iterator is used unchecked.
        auto it = devices.find(token);
        Unindex(token, it->second);
        // A player has at most one registered token, so erasing by owner removes the entry for
        // this very token.
        if (it->second.registered) registrations.erase(it->second.owner);
        devices.erase(it);
    }

    // Drops tokens idle past their lifetime. Caller holds the mutex.
    void Expire(std::int64_t now) {
        const auto lifetime = options.tokenIdleLifetime.count();
        // The set is sorted oldest first, so the loop can stop at the first token still alive.
        // With a lifetime of 3600000 ms, a token last seen at 1000 is dropped from 3601000 on.
        while (!byLastSeen.empty() && std::get<0>(*byLastSeen.begin()) + lifetime <= now)
            Forget(std::get<2>(*byLastSeen.begin()));
    }

    // The live device of a token, seen now; null when there is none. Caller holds the mutex.
    Device* Touch(const std::string& token, std::int64_t now) {
        // Expiry runs before the lookup, otherwise a late poll would revive a token that has
        // outlived its lifetime.
        Expire(now);
        auto it = devices.find(token);
        if (it == devices.end()) return nullptr;
        Unindex(token, it->second);
        it->second.lastSeen = now;
        it->second.touch = ++touches;
        Index(token, it->second);
        return &it->second;
    }

    // Looks a token up without marking it seen. Send, Register and Queued use it, so they do not
    // prolong a token's life; only a poll does. The pointer holds only while the mutex is held.
    // Caller holds the mutex.
    Device* Live(const std::string& token, std::int64_t now) {
        Expire(now);
        auto it = devices.find(token);
        return it == devices.end() ? nullptr : &it->second;
    }

    // Moves the device into or out of the eviction candidates. The registrations map is left to
    // the caller, which must update it under the same lock.
    void SetRegistered(const std::string& token, Device& device, bool registered) {
        Unindex(token, device);
        device.registered = registered;
        Index(token, device);
    }

    HttpResponse Poll(const json& body);
    HttpResponse SendOverHttp(const HttpRequest& request, const json& body, PushService& service);
    HttpResponse IssueOverHttp(const HttpRequest& request, PushService& service);
};

PushService::PushService(PushServiceOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    if (impl_->options.maxTokens == 0 || impl_->options.maxTokensPerPlayer == 0)
        throw std::invalid_argument("PushService needs room for one token");
}

// The server's handler calls back into this object, so it is stopped before impl_ is destroyed.
PushService::~PushService() { Stop(); }

void PushService::Start() {
    Http::HttpServerOptions http;
    http.address = impl_->options.address;
    http.port = impl_->options.port;
    http.bodyLimit = impl_->options.bodyLimit;
    http.name = "PushService";
    // Gives errors raised by the HTTP server itself the same JSON shape as those from Handle.
    http.errorResponder = [](int status, std::string_view reason) {
        return ErrorAnswer(status, "InvalidRequest", std::string(reason));
    };
    impl_->http = std::make_unique<Http::HttpServer>(std::move(http), [this](const HttpRequest& request) { return Handle(request); });
    impl_->http->Start();
    // Logged after the start because Port asks the running server, and the configured port may be
    // 0 for any free one.
    Platform::Core::Debug::Log("[PushService] listening on " + BaseUrl());
}

void PushService::Stop() {
    if (impl_->http) impl_->http->Stop();
}

std::uint16_t PushService::Port() const { return impl_->http ? impl_->http->Port() : 0; }

std::string PushService::BaseUrl() const { return "http://" + impl_->options.address + ":" + std::to_string(Port()); }

void PushService::SetPlayerAuthenticator(PlayerAuthenticator authenticator) {
    std::lock_guard lock(impl_->mutex);
    impl_->authenticator = std::move(authenticator);
}

std::optional<std::string> PushService::IssueToken(const std::string& playerId) {
    if (playerId.empty()) return std::nullopt;
    // 32 random bytes make at most 44 characters, well within the length Poll and SendOverHttp
    // accept. Generated before locking to keep the locked part short.
    auto token = TokenEncoding::Base64Url(TokenEncoding::RandomBytes(32));
    std::lock_guard lock(impl_->mutex);
    auto now = impl_->Now();
    impl_->Expire(now);
    // A player who asks again and again makes room among its own tokens only.
    for (auto own = impl_->owned.find(playerId);
         own != impl_->owned.end() && own->second.size() >= impl_->options.maxTokensPerPlayer;
         own = impl_->owned.find(playerId)) {
        // The player's longest idle token goes, registered or not. With a limit of 4, a fifth
        // request drops the oldest of the four. The owner's set is looked up again each round
        // because Forget erases it when it becomes empty.
        impl_->Forget(std::get<2>(*own->second.begin()));
    }
    while (impl_->devices.size() >= impl_->options.maxTokens) {
        // Only unregistered tokens, whoever owns them, give way to the overall limit; with none
        // left the request fails and IssueOverHttp answers 503.
        if (impl_->unregistered.empty()) return std::nullopt;
        impl_->Forget(std::get<2>(*impl_->unregistered.begin()));
    }
    Impl::Device device;
    device.lastSeen = now;
    device.touch = ++impl_->touches;
    device.owner = playerId;
    // Indexed before the move below, while the device's fields can still be read.
    impl_->Index(token, device);
    impl_->devices.emplace(token, std::move(device));
    return token;
}

bool PushService::Register(const std::string& playerId, const std::string& deviceToken) {
    if (playerId.empty()) return false;
    std::lock_guard lock(impl_->mutex);
    auto* device = impl_->Live(deviceToken, impl_->Now());
    // A player can register only a token issued to it; another player's token is refused just like
    // a dead one.
    if (!device || device->owner != playerId) return false;
    // The player's former token stays live and keeps its queue, but becomes a candidate for
    // eviction again. Registering the same token twice clears the flag here and sets it again
    // below.
    if (auto previous = impl_->registrations.find(playerId); previous != impl_->registrations.end()) {
        if (auto it = impl_->devices.find(previous->second); it != impl_->devices.end())
            impl_->SetRegistered(it->first, it->second, false);
    }
    impl_->SetRegistered(deviceToken, *device, true);
    impl_->registrations[playerId] = deviceToken;
    return true;
}

std::optional<std::string> PushService::RegisteredToken(const std::string& playerId) const {
    std::lock_guard lock(impl_->mutex);
    // Expiring first drops lapsed registrations along with their tokens, so what is found below is
    // live.
    impl_->Expire(impl_->Now());
    auto it = impl_->registrations.find(playerId);
    if (it == impl_->registrations.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> PushService::Send(const std::string& deviceToken, const PushMessage& message) {
    // Runs before the token lookup, so an oversized message throws even when the token is not
    // live.
    CheckLimits(message);
    auto id = TokenEncoding::Hex(TokenEncoding::RandomBytes(8));
    std::lock_guard lock(impl_->mutex);
    auto* device = impl_->Live(deviceToken, impl_->Now());
    if (!device) return std::nullopt;
    // Numbers keep rising when old messages are dropped. With room for 100, the 101st message
    // pushes out number 1 and leaves 2 to 101, so a client can notice the gap.
    device->queue.push_back({device->nextSeq++, id, message});
    while (device->queue.size() > impl_->options.maxQueuedMessages) device->queue.pop_front();
    return id;
}

std::size_t PushService::Queued(const std::string& deviceToken) const {
    std::lock_guard lock(impl_->mutex);
    auto* device = impl_->Live(deviceToken, impl_->Now());
    return device ? device->queue.size() : 0;
}

// Polling is also the acknowledgement: messages up to After are removed, the rest are answered and
// stay queued. With 1, 2 and 3 waiting, After 2 drops two and returns 3, which is returned again
// until a poll says After 3. A lost answer therefore loses no message.
HttpResponse PushService::Impl::Poll(const json& body) {
    auto token = Text(body, "Token", kMaxTokenLength, true);
    std::uint64_t after = 0;
    if (auto it = body.find("After"); it != body.end() && !it->is_null()) {
        // The parser stores whole numbers from 0 up as unsigned, so -1, 1.0 and "2" are all
        // refused.
        if (!it->is_number_unsigned()) throw Refusal(400, "InvalidRequest", "After must be a whole number of at least 0");
        after = it->get<std::uint64_t>();
    }
    std::lock_guard lock(mutex);
    // The lock is held until the answer is built, as the device and its queue could otherwise be
    // changed or erased by another thread.
    auto* device = Touch(token, Now());
    if (!device) throw Refusal(410, "UnknownToken", "The token is not live; ask for a new one");
    while (!device->queue.empty() && device->queue.front().seq <= after) device->queue.pop_front();
    json messages = json::array();
    for (const auto& queued : device->queue) {
        json entry = {{"Seq", queued.seq}, {"MessageId", queued.id}, {"From", options.senderId}, {"Data", queued.message.Data}};
        if (queued.message.Notification)
            entry["Notification"] = {{"Title", queued.message.Notification->Title}, {"Body", queued.message.Notification->Body}};
        messages.push_back(std::move(entry));
    }
    return Answer(200, {{"Messages", std::move(messages)}});
}

HttpResponse PushService::Impl::IssueOverHttp(const HttpRequest& request, PushService& service) {
    auto ticket = request.Header(kSessionTicketHeader);
    PlayerAuthenticator check;
    {
        // The callback is copied under the lock and called without it: it may take long, or call
        // back into this service, which would deadlock on the non-recursive mutex.
        std::lock_guard lock(mutex);
        check = authenticator;
    }
    std::optional<std::string> player;
    // Without an authenticator, or with an empty or overlong ticket, nobody is asked and the 401
    // below follows.
    if (check && !ticket.empty() && ticket.size() <= kMaxSessionTicketLength) player = check(ticket);
    if (!player || player->empty())
        throw Refusal(401, "NotAuthenticated", "Tokens are issued only to a player the backend authenticated");
    auto token = service.IssueToken(*player);
    if (!token) throw Refusal(503, "TooManyTokens", "Every live token is registered; try again later");
    return Answer(200, {{"Token", *token}});
}

HttpResponse PushService::Impl::SendOverHttp(const HttpRequest& request, const json& body, PushService& service) {
    // Checked before the fields are read, so a caller without the key learns nothing about tokens
    // or players.
    if (!SameKey(request.Header(kServerKeyHeader), options.serverKey))
        throw Refusal(401, "NotAuthorized", "Sending needs the service's server key");
    auto token = Text(body, "Token", kMaxTokenLength, false);
    auto playerId = Text(body, "PlayerId", kMaxPlayerIdLength, false);
    // Equal emptiness means both or neither were given; an empty text counts as not given.
    if (token.empty() == playerId.empty()) throw Refusal(400, "InvalidRequest", "Give either Token or PlayerId");
    auto message = MessageFrom(body);
    if (token.empty()) {
        // The lock is released between this lookup and Send, so the token can vanish in between;
        // Send then returns none and the answer is a 404.
        auto registered = service.RegisteredToken(playerId);
        if (!registered) throw Refusal(404, "UnknownPlayer", "The player has no live registered token");
        token = *registered;
    }
    std::optional<std::string> id;
    try {
        id = service.Send(token, message);
    } catch (const std::invalid_argument& e) {
        throw Refusal(400, "InvalidRequest", e.what());
    }
    if (!id) throw Refusal(404, "UnknownToken", "The token is not live");
    return Answer(200, {{"MessageId", *id}});
}

HttpResponse PushService::Handle(const HttpRequest& request) {
    try {
        // Checked here as well because Handle can be called without the HTTP server in front.
        if (request.body.size() > impl_->options.bodyLimit) throw Refusal(413, "RequestTooLarge", "Payload Too Large");
        auto path = request.Path();
        // The path is judged before the method, so a GET to an unknown path gets 404 and a GET to
        // a known one 405.
        if (path != "/push/tokens" && path != "/push/messages" && path != "/push/send")
            throw Refusal(404, "UnknownOperation", "Unknown operation");
        if (request.method != "POST") throw Refusal(405, "MethodNotAllowed", "Operations take POST");
        // Token requests need a well-formed body too, though none of its fields are read.
        auto body = ParseBody(request);
        if (path == "/push/tokens") return impl_->IssueOverHttp(request, *this);
        if (path == "/push/messages") return impl_->Poll(body);
        return impl_->SendOverHttp(request, body, *this);
    } catch (const Refusal& refusal) {
        return ErrorAnswer(refusal.status, refusal.error, refusal.what());
    }
}

}  // namespace Orvik::Services::Push
