#include "services/pubsub/PubSubService.h"

#include <utility>
#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Debug.h"
#include "services/http/AcceptErrors.h"
#include "services/http/DescriptorBudget.h"
#include "services/http/SourceAddress.h"
#include "services/pubsub/protocol/PubSubAccessToken.h"
#include "services/pubsub/protocol/PubSubClientAddress.h"
#include "services/pubsub/protocol/PubSubHubs.h"

namespace Orvik::Services::PubSub {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Frame = std::shared_ptr<const std::string>;
using ordered_json = nlohmann::ordered_json;
using nlohmann::json;

constexpr int kMaxNesting = 32;
constexpr std::size_t kMaxGroupLength = 128;
constexpr std::size_t kMaxRequestHeaderBytes = 8 * 1024;
constexpr auto kAcceptBackOff = std::chrono::milliseconds(50);
constexpr auto kStopGrace = std::chrono::seconds(1);
// Removals remembered at most; the oldest go first.
constexpr std::size_t kMaxRemovals = 100'000;

struct TooDeep : std::runtime_error {
    TooDeep() : std::runtime_error("too deep") {}
};

// Parses a JSON text no deeper than kMaxNesting; discarded when it is not JSON or too deep.
json ParseBounded(std::string_view text) {
    try {
        return json::parse(
            text,
            [](int depth, json::parse_event_t, json&) {
                if (depth > kMaxNesting) throw TooDeep();
                return true;
            },
            false);
    } catch (const TooDeep&) {
        return json(json::value_t::discarded);
    }
}

std::string_view View(beast::string_view text) { return {text.data(), text.size()}; }

std::string Dump(const ordered_json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

std::string Key(std::string_view hub, std::string_view name) {
    std::string key(hub);
    key.push_back('\n');
    key += name;
    return key;
}

bool OffersSubProtocol(std::string_view header) {
    while (!header.empty()) {
        auto comma = header.find(',');
        auto item = header.substr(0, comma);
        while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
        while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
        if (item == PubSubService::SubProtocol) return true;
        if (comma == std::string_view::npos) break;
        header.remove_prefix(comma + 1);
    }
    return false;
}

Frame Ack(std::int64_t ackId, const char* errorName = nullptr, const std::string& message = {}) {
    ordered_json ack = {{"type", "ack"}, {"ackId", ackId}, {"success", errorName == nullptr}};
    if (errorName) ack["error"] = {{"name", errorName}, {"message", message}};
    return std::make_shared<const std::string>(Dump(ack));
}

}  // namespace

struct PubSubService::Impl : std::enable_shared_from_this<PubSubService::Impl> {
    class Connection;

    PubSubServiceOptions options;
    // Declared before every socket and timer that runs on it, so it goes last.
    asio::io_context ioc{1};
    tcp::acceptor acceptor{ioc};
    asio::steady_timer acceptRetry{ioc};
    asio::steady_timer stopTimer{ioc};
    std::thread thread;
    std::atomic<bool> running{false};
    std::atomic<std::uint16_t> port{0};
    std::atomic<std::size_t> connectionCount{0};
    std::atomic<std::size_t> queuedBytes{0};
    bool started = false;

    // io thread only
    bool stopping = false;
    std::unordered_set<std::shared_ptr<Connection>> connections;
    std::unordered_map<std::string, std::unordered_set<Connection*>> users;   // hub, player
    std::unordered_map<std::string, std::unordered_set<Connection*>> groups;  // hub, group
    struct SourceCount {
        std::size_t all = 0;
        std::size_t handshaking = 0;
    };
    std::unordered_map<std::string, SourceCount> perSource;  // connections by address
    // Removals from groups (hub, group, player) with their second, and in the order they came.
    std::unordered_map<std::string, std::int64_t> removals;
    std::deque<std::pair<std::int64_t, std::string>> removalOrder;
    std::uint64_t nextConnectionId = 0;

    std::chrono::system_clock::time_point Now() const {
        return options.clock ? options.clock() : std::chrono::system_clock::now();
    }
    std::int64_t NowSeconds() const {
        return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
    }
    std::size_t PerSourceCap() const {
        if (options.maxConnectionsPerSource > 0) return options.maxConnectionsPerSource;
        return std::max<std::size_t>(1, options.maxConnections / 2);
    }
    std::size_t HandshakingPerSourceCap() const {
        auto cap = options.maxHandshakesPerSource > 0 ? options.maxHandshakesPerSource
                                                      : std::max<std::size_t>(1, options.maxConnections / 16);
        return std::min(cap, PerSourceCap());
    }
    bool Admit(const std::string& source, bool full);
    bool MakeRoom(const std::string& newcomer, std::size_t newcomerHolds);
    void CountOpen(const Connection& connection);

    // Whether a token minted then still lets the player into the group.
    bool StillAllowed(const std::string& hub, const std::string& group, const std::string& playerId,
                      std::chrono::system_clock::time_point issuedAt) {
        auto it = removals.find(RemovalKey(hub, group, playerId));
        if (it == removals.end()) return true;
        return std::chrono::duration_cast<std::chrono::seconds>(issuedAt.time_since_epoch()).count() > it->second;
    }
    static std::string RemovalKey(const std::string& hub, const std::string& group, const std::string& playerId) {
        return Key(hub, group) + '\n' + playerId;
    }
    void RemoveMember(const std::string& hub, const std::string& group, const std::string& playerId);

    void Accept();
    void BeginStop();
    void Forget(const std::shared_ptr<Connection>& connection);
    void Deliver(const std::string& key, bool toGroup, const std::string& data);
    static void Fanout(const std::unordered_set<Connection*>& receivers, const Frame& frame, const Connection* skip);
};

class PubSubService::Impl::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, std::shared_ptr<Impl> service, std::string source)
        : ws_(std::move(socket)),
          service_(std::move(service)),
          id_(++service_->nextConnectionId),
          source_(std::move(source)),
          closeTimer_(service_->ioc) {
        Http::DescriptorBudget::Take();
    }
    ~Connection() { Http::DescriptorBudget::Give(); }

    const std::string& PlayerId() const { return claims_.playerId; }
    const std::string& Source() const { return source_; }
    std::uint64_t Id() const { return id_; }
    // Its token was checked and its handshake is done.
    bool Authenticated() const { return authenticated_; }
    // Still in the handshake: it has proved nothing yet.
    bool Handshaking() const { return !authenticated_ && !finished_; }

    void Start() {
        parser_.emplace();
        parser_->header_limit(kMaxRequestHeaderBytes);
        parser_->body_limit(0);
        beast::get_lowest_layer(ws_).expires_after(service_->options.handshakeTimeout);
        http::async_read(ws_.next_layer(), buffer_, *parser_,
                         [self = shared_from_this()](beast::error_code ec, std::size_t) { self->OnRequest(ec); });
    }

    void Send(const Frame& frame) {
        if (finished_ || !open_ || closing_) return;
        if (queued_ + frame->size() > service_->options.maxQueuedBytes) {
            Platform::Core::Debug::LogWarning("[" + service_->options.name + "] dropped a receiver that fell behind: " +
                                              claims_.playerId);
            return Drop();
        }
        queue_.push_back(frame);
        queued_ += frame->size();
        service_->queuedBytes += frame->size();
        if (!writing_) Write();
    }

    // The service stops: a close frame, or at once while the handshake runs.
    void Shutdown() { CloseWith(websocket::close_code::going_away, ""); }

    // A newer connection of the player takes this one's place: it leaves its hub and groups now
    // and closes, dropped when the close goes unanswered.
    void Replace() {
        Leave();
        CloseWith(websocket::close_code::policy_error, "Replaced by a newer connection");
        closeTimer_.expires_after(service_->options.handshakeTimeout);
        closeTimer_.async_wait([self = shared_from_this()](beast::error_code ec) {
            if (!ec) self->Drop();
        });
    }

    // The backend took the player out of the group.
    void LeaveGroupNow(const std::string& group) {
        if (joined_.erase(group) > 0) LeaveGroup(group);
    }

    // Ends the connection without a close frame; the pending operations finish with errors.
    void Drop() {
        if (finished_) return;
        beast::error_code ignored;
        auto& socket = beast::get_lowest_layer(ws_).socket();
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
        Finish();
    }

private:
    void OnRequest(beast::error_code ec) {
        if (ec) return Drop();
        const auto& request = parser_->get();
        if (!websocket::is_upgrade(request)) return Refuse(http::status::bad_request, "A websocket upgrade is expected");
        auto target = PubSubClientAddress::ParseTarget(View(request.target()));
        if (!target) return Refuse(http::status::not_found, "No such hub");
        if (!PubSubHubs::IsKnown(target->hub)) return Refuse(http::status::not_found, "No such hub");
        if (!OffersSubProtocol(View(request[http::field::sec_websocket_protocol]))) {
            return Refuse(http::status::bad_request, std::string("The subprotocol ") + SubProtocol + " is required");
        }
        auto verdict = PubSubAccessToken::Verify(target->token, service_->options.tokenSecret, service_->Now());
        if (verdict.check == PubSubAccessToken::Check::Expired) {
            return Refuse(http::status::unauthorized, "The access token has expired");
        }
        if (verdict.check != PubSubAccessToken::Check::Valid) {
            return Refuse(http::status::unauthorized, "The access token is not valid");
        }
        if (verdict.claims.hub != target->hub) {
            return Refuse(http::status::unauthorized, "The access token is for another hub");
        }
        claims_ = std::move(verdict.claims);
        hub_ = target->hub;

        beast::get_lowest_layer(ws_).expires_never();
        websocket::stream_base::timeout timeout;
        timeout.handshake_timeout = service_->options.handshakeTimeout;
        timeout.idle_timeout = service_->options.idleTimeout;
        timeout.keep_alive_pings = true;
        ws_.set_option(timeout);
        ws_.set_option(websocket::stream_base::decorator([](websocket::response_type& response) {
            response.set(http::field::sec_websocket_protocol, SubProtocol);
            response.set(http::field::server, "orvik-services");
        }));
        ws_.read_message_max(service_->options.maxFrameBytes);
        ws_.async_accept(request, [self = shared_from_this()](beast::error_code ec) { self->OnAccepted(ec); });
    }

    void CloseWith(websocket::close_code code, const char* reason) {
        if (finished_) return;
        if (!open_) return Drop();
        if (closing_) return;
        closing_ = true;
        ws_.async_close(websocket::close_reason(code, reason), [self = shared_from_this()](beast::error_code) {});
    }

    void Refuse(http::status status, std::string reason) {
        auto response = std::make_shared<http::response<http::string_body>>(status, 11);
        response->set(http::field::server, "orvik-services");
        response->set(http::field::content_type, "text/plain; charset=utf-8");
        response->body() = std::move(reason) + "\n";
        response->keep_alive(false);
        response->prepare_payload();
        http::async_write(ws_.next_layer(), *response,
                          [self = shared_from_this(), response](beast::error_code, std::size_t) { self->Drop(); });
    }

    void OnAccepted(beast::error_code ec) {
        if (ec || service_->stopping || finished_) return Drop();
        open_ = true;
        authenticated_ = true;
        service_->CountOpen(*this);
        auto& mine = service_->users[Key(hub_, claims_.playerId)];
        mine.insert(this);
        if (mine.size() > std::max<std::size_t>(1, service_->options.maxConnectionsPerPlayer)) {
            auto oldest = std::min_element(mine.begin(), mine.end(),
                                           [](const Connection* a, const Connection* b) { return a->id_ < b->id_; });
            (*oldest)->shared_from_this()->Replace();
        }
        ordered_json connected = {{"type", "system"},
                                  {"event", "connected"},
                                  {"userId", claims_.playerId},
                                  {"connectionId", std::to_string(id_)}};
        Send(std::make_shared<const std::string>(Dump(connected)));
        Read();
    }

    void Read() {
        ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) { self->OnRead(ec); });
    }

    void OnRead(beast::error_code ec) {
        if (ec) return Drop();
        if (ws_.got_text()) {
            auto data = buffer_.cdata();
            Handle(std::string_view(static_cast<const char*>(data.data()), data.size()));
        }
        buffer_.consume(buffer_.size());
        if (!finished_) Read();
    }

    void Handle(std::string_view text) {
        auto frame = ParseBounded(text);
        if (!frame.is_object()) return;
        auto type = frame.find("type");
        if (type == frame.end() || !type->is_string()) return;
        std::optional<std::int64_t> ackId;
        if (auto it = frame.find("ackId"); it != frame.end() && it->is_number_integer()) ackId = it->get<std::int64_t>();
        auto answer = [&](const char* errorName, const std::string& message) {
            if (ackId) Send(Ack(*ackId, errorName, message));
        };
        std::string group;
        if (auto it = frame.find("group"); it != frame.end() && it->is_string()) group = it->get<std::string>();
        const auto& kind = type->get_ref<const std::string&>();

        if (kind == "joinGroup") {
            if (group.empty() || group.size() > kMaxGroupLength) return answer("InvalidRequest", "No group named");
            if (!PubSubHubs::HasGroups(hub_) || group != claims_.group) {
                return answer("Forbidden", "The access token does not allow joining this group");
            }
            if (!service_->StillAllowed(hub_, group, claims_.playerId, claims_.issuedAt)) {
                return answer("Forbidden", "The player is no longer a member of this group");
            }
            if (joined_.insert(group).second) service_->groups[Key(hub_, group)].insert(this);
            return answer(nullptr, {});
        }
        if (kind == "leaveGroup") {
            if (joined_.erase(group) > 0) LeaveGroup(group);
            return answer(nullptr, {});
        }
        if (kind == "sendToGroup") {
            if (hub_ != PubSubHubs::Team) return answer("Forbidden", "Only the service publishes on this hub");
            if (!joined_.contains(group)) return answer("Forbidden", "Join the group before sending to it");
            auto data = frame.find("data");
            if (data == frame.end()) return answer("InvalidRequest", "No data");
            std::string dataType = "json";
            if (auto it = frame.find("dataType"); it != frame.end() && it->is_string()) dataType = it->get<std::string>();
            if (dataType != "json" && dataType != "text") return answer("InvalidRequest", "Unsupported data type");
            if (dataType == "text" && !data->is_string()) return answer("InvalidRequest", "Text data must be a string");
            // Chat lines reach a team only through the backend, which writes their author.
            if (data->is_object()) {
                auto inner = data->find("Type");
                if (inner != data->end() && inner->is_string() && inner->get_ref<const std::string&>() == "ChatMessage") {
                    return answer("Forbidden", "Chat lines are sent through the backend");
                }
            }
            bool noEcho = false;
            if (auto it = frame.find("noEcho"); it != frame.end() && it->is_boolean()) noEcho = it->get<bool>();
            ordered_json message = {{"type", "message"},  {"from", "group"},        {"fromUserId", claims_.playerId},
                                    {"group", group},      {"dataType", dataType}, {"data", *data}};
            auto out = std::make_shared<const std::string>(Dump(message));
            // Our own connection may be dropped while the group is served; keep going on a copy.
            auto receivers = service_->groups[Key(hub_, group)];
            auto self = shared_from_this();
            Impl::Fanout(receivers, out, noEcho ? this : nullptr);
            return answer(nullptr, {});
        }
        // Other frame types are not ours to serve; they change nothing.
    }

    void LeaveGroup(const std::string& group) {
        auto it = service_->groups.find(Key(hub_, group));
        if (it == service_->groups.end()) return;
        it->second.erase(this);
        if (it->second.empty()) service_->groups.erase(it);
    }

    void Write() {
        writing_ = true;
        auto frame = queue_.front();
        ws_.text(true);
        ws_.async_write(asio::buffer(*frame), [self = shared_from_this(), frame](beast::error_code ec, std::size_t) {
            self->OnWrite(ec);
        });
    }

    void OnWrite(beast::error_code ec) {
        writing_ = false;
        if (finished_) return;
        auto size = queue_.front()->size();
        queue_.pop_front();
        queued_ -= size;
        service_->queuedBytes -= size;
        if (ec) return Drop();
        if (!queue_.empty()) Write();
    }

    // Out of the player's connections and every group; nothing reaches it any more.
    void Leave() {
        if (!open_) return;
        auto it = service_->users.find(Key(hub_, claims_.playerId));
        if (it != service_->users.end()) {
            it->second.erase(this);
            if (it->second.empty()) service_->users.erase(it);
        }
        for (const auto& group : joined_) LeaveGroup(group);
        joined_.clear();
    }

    // Once per connection, whichever way it ends.
    void Finish() {
        if (finished_) return;
        finished_ = true;
        closeTimer_.cancel();
        service_->queuedBytes -= queued_;
        queued_ = 0;
        queue_.clear();
        Leave();
        open_ = false;
        service_->Forget(shared_from_this());
    }

    websocket::stream<beast::tcp_stream> ws_;
    std::shared_ptr<Impl> service_;
    std::uint64_t id_;
    std::string source_;
    asio::steady_timer closeTimer_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::empty_body>> parser_;
    PubSubAccessToken::Claims claims_;
    std::string hub_;
    std::unordered_set<std::string> joined_;
    std::deque<Frame> queue_;
    std::size_t queued_ = 0;
    bool open_ = false;
    bool authenticated_ = false;
    bool writing_ = false;
    bool closing_ = false;
    bool finished_ = false;
};

void PubSubService::Impl::Accept() {
    acceptor.async_accept([self = shared_from_this()](beast::error_code ec, tcp::socket socket) {
        if (self->stopping || ec == asio::error::operation_aborted) return;
        if (ec) {
            // Out of descriptors: wait a little for some to come back, then accept again.
            if (!Http::OutOfResources(ec)) return self->Accept();
            self->acceptRetry.expires_after(kAcceptBackOff);
            self->acceptRetry.async_wait([self](beast::error_code waitError) {
                if (!waitError && !self->stopping) self->Accept();
            });
            return;
        }
        auto source = Http::SourceAddress(socket);
        if (!self->Admit(source, Http::DescriptorBudget::Low())) {
            beast::error_code ignored;
            socket.close(ignored);
            return self->Accept();
        }
        auto connection = std::make_shared<Connection>(std::move(socket), self, std::move(source));
        self->connections.insert(connection);
        self->connectionCount = self->connections.size();
        connection->Start();
        self->Accept();
    });
}

// Counts a newcomer from the source; when every place is taken (or the process is `full` of
// descriptors), one is made for it.
bool PubSubService::Impl::Admit(const std::string& source, bool full) {
    auto& mine = perSource[source];
    bool admitted = mine.all < PerSourceCap() && mine.handshaking < HandshakingPerSourceCap() &&
                    ((!full && connections.size() < options.maxConnections) || MakeRoom(source, mine.all));
    if (!admitted) {
        if (mine.all == 0) perSource.erase(source);
        return false;
    }
    ++mine.all;
    ++mine.handshaking;
    return true;
}

// The oldest connection still in its handshake, of the source holding the most, goes; only a
// source holding two more than the newcomer loses one, so two never take places from each other
// in turn. Open connections proved their token and are never closed for room.
bool PubSubService::Impl::MakeRoom(const std::string& newcomer, std::size_t newcomerHolds) {
    std::shared_ptr<Connection> victim;
    std::size_t victimHolds = 0;
    for (const auto& connection : connections) {
        if (!connection->Handshaking() || connection->Source() == newcomer) continue;
        auto holds = perSource[connection->Source()].all;
        if (holds < newcomerHolds + 2) continue;
        if (!victim || holds > victimHolds || (holds == victimHolds && connection->Id() < victim->Id())) {
            victim = connection;
            victimHolds = holds;
        }
    }
    if (!victim) return false;
    victim->Drop();
    return true;
}

void PubSubService::Impl::CountOpen(const Connection& connection) {
    if (auto it = perSource.find(connection.Source()); it != perSource.end()) --it->second.handshaking;
}

void PubSubService::Impl::Forget(const std::shared_ptr<Connection>& connection) {
    if (auto it = perSource.find(connection->Source()); it != perSource.end()) {
        --it->second.all;
        if (!connection->Authenticated()) --it->second.handshaking;
        if (it->second.all == 0) perSource.erase(it);
    }
    connections.erase(connection);
    connectionCount = connections.size();
    if (stopping && connections.empty()) stopTimer.cancel();
}

void PubSubService::Impl::BeginStop() {
    stopping = true;
    beast::error_code ignored;
    acceptor.close(ignored);
    acceptRetry.cancel();
    auto snapshot = connections;
    for (const auto& connection : snapshot) connection->Shutdown();
    if (connections.empty()) return;
    stopTimer.expires_after(kStopGrace);
    stopTimer.async_wait([self = shared_from_this()](beast::error_code ec) {
        if (ec) return;
        auto left = self->connections;
        for (const auto& connection : left) connection->Drop();
    });
}

void PubSubService::Impl::RemoveMember(const std::string& hub, const std::string& group, const std::string& playerId) {
    auto now = NowSeconds();
    auto key = RemovalKey(hub, group, playerId);
    removals[key] = now;
    removalOrder.emplace_back(now, key);
    auto memory = options.removalMemory.count();
    while (!removalOrder.empty() && (removalOrder.size() > kMaxRemovals || removalOrder.front().first + memory < now)) {
        auto& [at, oldKey] = removalOrder.front();
        if (auto it = removals.find(oldKey); it != removals.end() && it->second == at) removals.erase(it);
        removalOrder.pop_front();
    }
    auto it = users.find(Key(hub, playerId));
    if (it == users.end()) return;
    for (auto* connection : it->second) connection->LeaveGroupNow(group);
}

void PubSubService::Impl::Fanout(const std::unordered_set<Connection*>& receivers, const Frame& frame,
                                 const Connection* skip) {
    // A receiver dropped for falling behind leaves the live sets; the copy here keeps the walk valid
    // and holds each receiver while it is served.
    std::vector<std::shared_ptr<Connection>> held;
    held.reserve(receivers.size());
    for (auto* receiver : receivers) {
        if (receiver != skip) held.push_back(receiver->shared_from_this());
    }
    for (const auto& receiver : held) receiver->Send(frame);
}

void PubSubService::Impl::Deliver(const std::string& key, bool toGroup, const std::string& data) {
    auto& map = toGroup ? groups : users;
    auto it = map.find(key);
    if (it == map.end()) return;
    auto value = ParseBounded(data);
    if (value.is_discarded()) {
        Platform::Core::Debug::LogError("[" + options.name + "] a published message is not JSON; dropped");
        return;
    }
    ordered_json message = {{"type", "message"}, {"from", "server"}, {"dataType", "json"}, {"data", value}};
    auto receivers = it->second;
    Fanout(receivers, std::make_shared<const std::string>(Dump(message)), nullptr);
}

PubSubService::PubSubService(PubSubServiceOptions options) : impl_(std::make_shared<Impl>()) {
    if (options.tokenSecret.empty()) throw std::invalid_argument("the pub/sub service needs a token secret");
    impl_->options = std::move(options);
}

PubSubService::~PubSubService() { Stop(); }

void PubSubService::Start() {
    if (impl_->started) throw std::logic_error("PubSubService: already started");
    impl_->started = true;
    try {
        beast::error_code ec;
        auto address = asio::ip::make_address(impl_->options.address, ec);
        if (ec) throw std::runtime_error("invalid address " + impl_->options.address);
        tcp::endpoint endpoint(address, impl_->options.port);
        impl_->acceptor.open(endpoint.protocol());
        impl_->acceptor.set_option(asio::socket_base::reuse_address(true));
        impl_->acceptor.bind(endpoint);
        impl_->acceptor.listen(asio::socket_base::max_listen_connections);
        impl_->port = impl_->acceptor.local_endpoint().port();
    } catch (const std::exception& e) {
        beast::error_code ignored;
        impl_->acceptor.close(ignored);
        throw std::runtime_error("[" + impl_->options.name + "] cannot listen on " + impl_->options.address + ":" +
                                 std::to_string(impl_->options.port) + ": " + e.what());
    }
    Http::DescriptorBudget::NoteBaseline();
    impl_->Accept();
    impl_->running = true;
    impl_->thread = std::thread([impl = impl_] {
        for (;;) {
            try {
                impl->ioc.run();
                break;
            } catch (const std::exception& e) {
                // A handler that throws must not end the service: log and go on serving.
                Platform::Core::Debug::LogError("[" + impl->options.name + "] handler failed: " + e.what());
            }
        }
        impl->running = false;
    });
    Platform::Core::Debug::Log("[" + impl_->options.name + "] listening on " + BaseUrl());
}

void PubSubService::Stop() {
    if (!impl_->thread.joinable()) return;
    asio::post(impl_->ioc, [impl = impl_] { impl->BeginStop(); });
    impl_->thread.join();
    impl_->running = false;
}

bool PubSubService::Running() const { return impl_->running; }

std::uint16_t PubSubService::Port() const { return impl_->port; }

std::string PubSubService::BaseUrl() const {
    auto host = impl_->options.address;
    if (host.find(':') != std::string::npos) host = "[" + host + "]";
    return "ws://" + host + ":" + std::to_string(impl_->port.load());
}

void PubSubService::PublishToUser(const std::string& hub, const std::string& playerId, const std::string& data) {
    if (!impl_->running) return;
    asio::post(impl_->ioc, [impl = impl_, key = Key(hub, playerId), data] { impl->Deliver(key, false, data); });
}

void PubSubService::PublishToGroup(const std::string& hub, const std::string& group, const std::string& data) {
    if (!impl_->running) return;
    asio::post(impl_->ioc, [impl = impl_, key = Key(hub, group), data] { impl->Deliver(key, true, data); });
}

void PubSubService::RemoveGroupMember(const std::string& hub, const std::string& group, const std::string& playerId) {
    if (!impl_->running) return;
    asio::post(impl_->ioc, [impl = impl_, hub, group, playerId] { impl->RemoveMember(hub, group, playerId); });
}

std::size_t PubSubService::ConnectionCount() const { return impl_->connectionCount; }

std::size_t PubSubService::QueuedBytes() const { return impl_->queuedBytes; }

}  // namespace Orvik::Services::PubSub
