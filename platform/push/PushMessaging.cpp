/*
 * Polls a push service over HTTP and raises what it answers as events. Subscribing goes through
 * Guarded, which calls EnsureStarted and so launches the Run coroutine if none is active. Run
 * first posts for a device token, then keeps posting that token with the highest Seq seen to fetch
 * newer messages. The settings, both subjects and the cancellation source sit in one static State
 * for the process; the token and the position belong to a single run and end with it.
 */
#include "platform/push/PushMessaging.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/async/CancellationToken.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/net/HttpClient.h"
#include "platform/reactive/Subjects.h"

namespace Platform::Push {
namespace {

using nlohmann::json;
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Core::Debug;

constexpr std::size_t kMaxAnswerBytes = 1024 * 1024;
constexpr std::size_t kMaxMessagesPerAnswer = 200;
// Seconds between attempts while the service fails: 1, 2, 4, 8, 16, then 30 from there on.
constexpr double kFirstRetry = 1.0;
constexpr double kLastRetry = 30.0;

struct State {
    PushMessagingSettings settings;
    Platform::Reactive::Subject<TokenReceivedEventArgs> tokenReceived;
    Platform::Reactive::Subject<MessageReceivedEventArgs> messageReceived;
    // Holds a value exactly while a run counts as started; EnsureStarted and IsRunning go by it.
    std::optional<CancellationTokenSource> running;
};

State& Current() {
    static State state;
    // Registers the shutdown hook once, on first access, so an engine's end cancels the polling
    // although this State outlives the engine.
    static bool hooked = [] {
        Platform::Core::Engine::AddGlobalShutdownListener([] { PushMessaging::Stop(); });
        return true;
    }();
    (void)hooked;
    return state;
}

void EnsureStarted();

// Each subscriber on its own: one that throws is logged and the others, and the polling, go on.
template <class T>
Platform::Reactive::Observable<T> Guarded(const Platform::Reactive::Subject<T>& subject) {
    return Platform::Reactive::Observable<T>::Create([subject](const Platform::Reactive::ObserverPtr<T>& observer) {
        auto subscription = subject.Subscribe([observer](const T& value) {
            try {
                observer->OnNext(value);
            } catch (const std::exception& e) {
                Debug::LogException(e);
            }
        });
        // Started after subscribing, so the subscriber that launches the run is in place for its
        // first token. It is called on every subscription, which is also how polling resumes after
        // Stop.
        EnsureStarted();
        return subscription;
    });
}

std::optional<json> ParseAnswer(const Platform::Net::HttpResponse& answer) {
    // The false turns parse exceptions off; bad JSON comes back as a discarded value. Nothing is
    // returned for that or for a non-object, and Run counts it as a failed answer even with a
    // success status.
    json body = json::parse(answer.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) return std::nullopt;
    return body;
}

std::string TextOf(const json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The message of one entry of an answer, or nothing for one of the wrong form.
std::optional<PushMessage> MessageOf(const json& entry) {
    if (!entry.is_object()) return std::nullopt;
    PushMessage message;
    message.MessageId = TextOf(entry, "MessageId");
    message.From = TextOf(entry, "From");
    if (auto data = entry.find("Data"); data != entry.end() && !data->is_null()) {
        if (!data->is_object()) return std::nullopt;
        for (const auto& [key, value] : data->items()) {
            // One value that is not a string rejects the whole message: {"n": 5} as Data drops it,
            // while a missing or null Data gives an empty map. Wrongly typed text fields merely
            // become empty.
            if (!value.is_string()) return std::nullopt;
            message.Data.emplace(key, value.get<std::string>());
        }
    }
    if (auto notification = entry.find("Notification"); notification != entry.end() && !notification->is_null()) {
        if (!notification->is_object()) return std::nullopt;
        message.Notification = PushNotification{TextOf(*notification, "Title"), TextOf(*notification, "Body")};
    }
    return message;
}

Platform::Net::HttpRequest Post(const std::string& url, const json& body, const std::string& sessionTicket = {}) {
    Platform::Net::HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.headers = {{"Content-Type", "application/json"}};
    if (!sessionTicket.empty()) request.headers.emplace_back("X-SessionTicket", sessionTicket);
    request.body = body.dump();
    request.maxResponseBytes = kMaxAnswerBytes;
    return request;
}

// The parameters are taken by value because the coroutine outlives its caller's locals; references
// would dangle after the first suspension.
Task<> Run(std::string baseUrl, double pollInterval, std::function<std::string()> sessionTicket, CancellationToken cancel) {
    auto http = std::make_shared<Platform::Net::HttpClient>();
    std::string token;
    // Highest Seq seen under the current token, sent as After.
    std::uint64_t after = 0;
    double retry = kFirstRetry;
    bool failing = false;
    while (!cancel.IsCancellationRequested()) {
        double wait = pollInterval;
        std::string ticket;
        // The ticket is asked for while there is no token, so Post adds its header to token
        // requests and not to message requests.
        if (token.empty()) {
            ticket = sessionTicket ? sessionTicket() : std::string();
            if (ticket.empty()) {
                // Nobody to ask a token for yet.
                auto delay = Platform::Async::Delay(wait, true, Platform::Core::PlayerLoopTiming::Update, cancel);
                co_await delay;
                continue;
            }
        }
        auto pending = http->Send(Post(baseUrl + (token.empty() ? "/push/tokens" : "/push/messages"),
                                       token.empty() ? json::object() : json{{"Token", token}, {"After", after}}, ticket),
                                  cancel);
        auto answer = co_await pending;
        auto body = answer.IsSuccessStatus() ? ParseAnswer(answer) : std::nullopt;
        // An object without a usable Token still counts as an answer: the loop waits one poll
        // interval and asks again.
        if (token.empty() && body) {
            token = TextOf(*body, "Token");
            after = 0;
            if (!token.empty()) Current().tokenReceived.OnNext(TokenReceivedEventArgs{token});
        } else if (body) {
            auto messages = body->find("Messages");
            if (messages != body->end() && messages->is_array()) {
                std::size_t count = 0;
                for (const auto& entry : *messages) {
                    // Entries past the 200th are left unread and do not move after.
                    if (++count > kMaxMessagesPerAnswer) break;
                    auto seq = entry.is_object() ? entry.find("Seq") : entry.end();
                    // The object check comes first, as later tests need a valid field. Without an
                    // unsigned Seq the position cannot advance, so the entry is skipped: 7 passes,
                    // -7 and 7.0 do not.
                    if (!entry.is_object() || seq == entry.end() || !seq->is_number_unsigned()) continue;
                    // Moved before the message is parsed, so a malformed one is dropped once and
                    // not asked for again. The maximum copes with any order: Seq 7 then 6 leaves
                    // 7.
                    after = std::max(after, seq->get<std::uint64_t>());
                    if (auto message = MessageOf(entry)) {
                        Current().messageReceived.OnNext(MessageReceivedEventArgs{std::move(*message)});
                    } else {
                        Debug::LogWarning("[PushMessaging] A message of the wrong form was dropped");
                    }
                    // A subscriber may have called Stop during the event; the rest of the batch is
                    // then not raised.
                    if (cancel.IsCancellationRequested()) co_return;
                }
            }
        } else if (answer.HasAnswer() && answer.status == 410) {
            token.clear();  // the service forgot it: ask for a new one at once
            wait = 0;
        }
        // A 410 is a valid answer, so it neither warns nor lengthens the retry delay.
        bool ok = body || (answer.HasAnswer() && answer.status == 410);
        if (ok) {
            if (failing) Debug::Log("[PushMessaging] The push service answers again");
            failing = false;
            retry = kFirstRetry;
        } else {
            // The flag limits the warning to one per outage, until an answer clears it.
            if (!failing) {
                Debug::LogWarning("[PushMessaging] The push service did not answer (" +
                                  (answer.HasAnswer() ? "status " + std::to_string(answer.status) : answer.error) +
                                  "); trying again");
            }
            failing = true;
            // Replaces the poll interval for this round; the doubling takes effect at the next
            // failure.
            wait = retry;
            retry = std::min(retry * 2, kLastRetry);
        }
        if (wait > 0) {
            auto delay = Platform::Async::Delay(wait, true, Platform::Core::PlayerLoopTiming::Update, cancel);
            co_await delay;
        }
    }
}

void EnsureStarted() {
    auto& state = Current();
    // Does nothing when already running, without a service URL or without an engine; a later
    // subscription tries again.
    if (state.running || state.settings.serviceUrl.empty() || !Platform::Core::Engine::Current()) return;
    // Set before Run is called, so a subscription made while it starts does not launch a second
    // one.
    state.running.emplace();
    std::string url = state.settings.serviceUrl;
    while (!url.empty() && url.back() == '/') url.pop_back();
    // The floor of 0.05 seconds keeps a zero or negative interval from polling without pause.
    Run(url, std::max(state.settings.pollInterval, 0.05), state.settings.sessionTicket, state.running->Token()).Forget();
}

}  // namespace

// A run copies its settings when it starts, so a change made meanwhile applies after Stop and a
// new subscription.
void PushMessaging::Configure(PushMessagingSettings settings) { Current().settings = std::move(settings); }

Platform::Reactive::Observable<TokenReceivedEventArgs> PushMessaging::TokenReceived() { return Guarded(Current().tokenReceived); }

Platform::Reactive::Observable<MessageReceivedEventArgs> PushMessaging::MessageReceived() {
    return Guarded(Current().messageReceived);
}

bool PushMessaging::IsRunning() { return Current().running.has_value(); }

void PushMessaging::Stop() {
    auto& state = Current();
    if (!state.running) return;
    // Moved out and cleared before cancelling, so code that runs because of the cancellation
    // already sees the service as stopped and may start a new run without it being cancelled here.
    auto running = std::move(*state.running);
    state.running.reset();
    running.Cancel();
}

}  // namespace Platform::Push
