/*
 * Carries each request through a chain of asynchronous steps: connect or reuse a connection,
 * write, read the header, read the body. The I/O context has no thread of its own, so handlers run
 * only inside Poll or Drain. Finish moves an exchange from the active list to the completed queue,
 * and Poll later hands the outcome to the waiting task. The finished flag decides races between an
 * answer, a time-out and a cancellation: whichever comes first wins and later handlers return
 * without effect. Close and Detach stop everything and then drain the context, because the
 * handlers hold a plain pointer to the client's state.
 */
#include "platform/net/HttpClient.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/net/Url.h"

namespace Platform::Net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenRegistration;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Core::Engine;
using Platform::Core::PlayerLoopTiming;

constexpr const char* kTimedOut = "Request timed out";
constexpr const char* kClosed = "The HTTP client was closed";

// Methods that FailOrRetry may send twice. The comparison is case-sensitive, and POST is left out
// because repeating it could apply its effect twice.
bool IsIdempotent(const std::string& method) {
    return method == "GET" || method == "HEAD" || method == "PUT" || method == "DELETE" || method == "OPTIONS";
}

}  // namespace

struct HttpClient::Impl : std::enable_shared_from_this<HttpClient::Impl> {
    // Pending reads and writes keep their connection alive: the stream and buffer must outlive them.
    struct Connection {
        explicit Connection(asio::io_context& ioc) : stream(ioc) {}
        beast::tcp_stream stream;
        beast::flat_buffer buffer;
        // Set by Finish when the connection is put aside, and compared with keepAliveIdle in
        // TakeIdle.
        std::chrono::steady_clock::time_point idleSince;

        void Close() {
            beast::error_code ignored;
            stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
            stream.socket().close(ignored);
        }
    };

    // A time-out completes the task with a response that has its error set; a cancellation
    // completes it with an exception.
    enum class Abort { Timeout, Cancel };
    using Outcome = std::variant<HttpResponse, std::exception_ptr>;

    // State of one request from Send to delivery. The pending handlers share ownership of it, so
    // the message, parser and timer stay valid while an operation still uses them.
    struct Exchange {
        explicit Exchange(asio::io_context& ioc) : timer(ioc), resolver(ioc) {}
        HttpRequest request;
        Url url;
        TaskCompletionSource<HttpResponse> tcs;
        CancellationTokenRegistration registration;
        asio::steady_timer timer;
        tcp::resolver resolver;
        std::shared_ptr<Connection> connection;
        http::request<http::string_body> message;
        std::optional<http::response_parser<http::string_body>> parser;
        // The frame in which Send ran; Poll compares against it so that no answer is delivered
        // within that frame.
        int startFrame = 0;
        bool reused = false;
        bool retried = false;
        bool finished = false;
        std::uint64_t received = 0;
        // Stays empty when the answer announces no Content-Length, as with a chunked body.
        std::optional<std::uint64_t> total;
        // Starts at a value no real count reaches, so the first report goes out even with 0 bytes
        // received.
        std::uint64_t reported = std::numeric_limits<std::uint64_t>::max();
    };
    using ExchangePtr = std::shared_ptr<Exchange>;

    struct Completed {
        ExchangePtr exchange;
        Outcome outcome;
    };

    // Declared first so it goes last: everything below may still hold sockets and timers on it.
    asio::io_context ioc{1};
    HttpClientOptions options;
    // Keyed by Url::Key, with the most recently used connection at the back of each list.
    std::map<std::string, std::vector<std::shared_ptr<Connection>>> idle;
    std::vector<ExchangePtr> active;
    std::vector<Completed> completed;
    int opened = 0;

    Engine* engine = nullptr;
    // Tells whether the engine pointer may still be used. Each attachment gets a flag of its own,
    // shared with that engine's shutdown hook.
    std::shared_ptr<bool> engineAlive;
    int actionId = 0;

    bool Attached() const { return engine && engineAlive && *engineAlive && Engine::Current() == engine; }

    // Binds the client to the current engine, or does nothing if it is already bound there. Moving
    // to another engine first detaches from the old one, which drops the exchanges still running
    // on it.
    void EnsureAttached() {
        Engine* current = Engine::Current();
        if (!current || current->IsShutDown()) throw std::logic_error("HttpClient needs a running engine");
        if (Attached()) return;
        if (engine && engineAlive && *engineAlive) Detach();
        engine = current;
        engineAlive = std::make_shared<bool>(true);
        // The action and the hook hold weak pointers, so being registered with an engine does not
        // keep the client alive.
        std::weak_ptr<Impl> weak = shared_from_this();
        actionId = current->AddAction(PlayerLoopTiming::EarlyUpdate, [weak] {
            auto self = weak.lock();
            if (!self) return false;
            self->Poll();
            return true;
        });
        current->AddShutdownHook([weak, alive = engineAlive] {
            *alive = false;
            // The flag comparison keeps the hook of an earlier engine from detaching a client that
            // has since moved to another.
            if (auto self = weak.lock(); self && self->engineAlive == alive) self->Detach();
        });
    }

    // The engine is going (or another one took over): drop every exchange without resuming anyone,
    // since the task library frees the waiting flows itself.
    void Detach() {
        for (auto& ex : active) StopExchange(*ex);
        active.clear();
        completed.clear();
        CloseIdle();
        // Skipped when the shutdown hook calls this, since it has already cleared the flag.
        if (engine && engineAlive && *engineAlive) engine->RemoveAction(actionId);
        engine = nullptr;
        engineAlive.reset();
        Drain();
    }

    // Unlike Detach, this completes the waiting tasks. Their completion sources are collected
    // first because the exchanges are about to be dropped, including those finished but not yet
    // delivered.
    void Close() {
        std::vector<TaskCompletionSource<HttpResponse>> orphans;
        for (auto& ex : active) {
            StopExchange(*ex);
            orphans.push_back(ex->tcs);
        }
        for (auto& done : completed) orphans.push_back(done.exchange->tcs);
        active.clear();
        completed.clear();
        CloseIdle();
        if (engine && engineAlive && *engineAlive) {
            engine->RemoveAction(actionId);
            // Resume the waiters on the next frame, after this object is gone.
            for (auto& tcs : orphans) {
                // Captures only the completion source, so the continuation does not depend on this
                // object.
                engine->AddContinuation(PlayerLoopTiming::EarlyUpdate, [tcs] {
                    HttpResponse response;
                    response.error = kClosed;
                    tcs.TrySetResult(std::move(response));
                });
            }
        }
        engine = nullptr;
        engineAlive.reset();
        Drain();
    }

    // Runs the handlers of everything just closed so they let go of their exchanges.
    void Drain() {
        // A context that has run out of work is stopped, and poll would return at once without
        // running handlers until it is restarted.
        ioc.restart();
        ioc.poll();
    }

    void CloseIdle() {
        for (auto& [key, list] : idle)
            for (auto& c : list) c->Close();
        idle.clear();
    }

    // Marks the exchange finished before cancelling, so the handlers that Drain then runs do
    // nothing. It neither queues an outcome nor touches the active list, which lets callers loop
    // over that list and clear it afterwards.
    void StopExchange(Exchange& ex) {
        ex.finished = true;
        ex.registration.Dispose();
        ex.timer.cancel();
        ex.resolver.cancel();
        if (ex.connection) ex.connection->Close();
        ex.connection.reset();
    }

    Task<HttpResponse> Send(HttpRequest request, CancellationToken token) {
        EnsureAttached();
        auto ex = std::make_shared<Exchange>(ioc);
        ex->startFrame = engine->time().frameCount;
        auto task = ex->tcs.GetTask();
        // Parsed before the request is moved away; Url holds its own strings and does not refer
        // back to the request.
        auto url = Url::Parse(request.url, "http", "80");
        ex->request = std::move(request);
        if (!url) {
            HttpResponse response;
            response.error = "Unsupported URL: " + ex->request.url;
            ex->finished = true;
            // A refused address takes the normal delivery route through Poll without ever being
            // active, so the caller sees an error in the response.
            completed.push_back({ex, std::move(response)});
            return task;
        }
        ex->url = std::move(*url);
        BuildMessage(*ex);
        // Must come before the registration: with a cancelled token the callback may run inside
        // Register, and Finish then removes the exchange from this list.
        active.push_back(ex);

        // Weak pointers let the token outlive the client, and avoid a cycle in which the exchange
        // owns a registration whose callback owns the exchange.
        std::weak_ptr<Impl> weakSelf = shared_from_this();
        std::weak_ptr<Exchange> weakEx = ex;
        ex->registration = token.Register([weakSelf, weakEx] {
            auto self = weakSelf.lock();
            auto exchange = weakEx.lock();
            if (self && exchange) self->AbortExchange(exchange, Abort::Cancel);
        });
        if (ex->finished) return task;  // the token was already cancelled: nothing goes out

        // A request value of 500 ms is used as it is, while 0 falls back to the client's default
        // of 30 s unless the options change it.
        auto timeout = ex->request.timeout.count() > 0 ? ex->request.timeout : options.timeout;
        ex->timer.expires_after(timeout);
        // A timer that has already expired can still report success after being cancelled;
        // AbortExchange then returns because the exchange is finished.
        ex->timer.async_wait([this, ex](beast::error_code ec) {
            if (!ec) AbortExchange(ex, Abort::Timeout);
        });

        if (auto connection = TakeIdle(ex->url.Key())) {
            ex->connection = std::move(connection);
            ex->reused = true;
            Write(ex);
        } else {
            Connect(ex);
        }
        return task;
    }

    void BuildMessage(Exchange& ex) {
        auto& m = ex.message;
        m.version(11);
        m.method_string(ex.request.method);
        m.target(ex.url.target);
        m.set(http::field::host, ex.url.hostHeader);
        m.set(http::field::user_agent, options.userAgent);
        // Using set replaces a field of the same name, so callers can override Host and
        // User-Agent, and the last of several equal names wins.
        for (const auto& [name, value] : ex.request.headers) m.set(name, value);
        m.body() = ex.request.body;
        // Adds the Content-Length. An empty POST or PUT thus announces a length of 0, while a GET
        // without a body announces none.
        if (!m.body().empty() || ex.request.method == "POST" || ex.request.method == "PUT") m.prepare_payload();
    }

    // Tries the newest connection first and closes the unfit ones it meets. With a limit of 10 s
    // and connections idle for 12 s and 3 s, the 3 s one is returned if still open and the other
    // stays listed.
    std::shared_ptr<Connection> TakeIdle(const std::string& key) {
        auto it = idle.find(key);
        if (it == idle.end()) return nullptr;
        auto& list = it->second;
        auto now = std::chrono::steady_clock::now();
        while (!list.empty()) {
            auto c = std::move(list.back());
            list.pop_back();
            if (now - c->idleSince < options.keepAliveIdle && StillOpen(*c)) return c;
            c->Close();
        }
        return nullptr;
    }

    // A kept connection the server has since closed reads end-of-stream at once; a live one would block.
    static bool StillOpen(Connection& c) {
        auto& socket = c.stream.socket();
        // Bytes left over in the buffer would be taken for the start of the next answer, so such a
        // connection is not reused.
        if (!socket.is_open() || c.buffer.size() != 0) return false;
        beast::error_code ec;
        socket.non_blocking(true, ec);
        if (ec) return false;
        char byte = 0;
        socket.read_some(asio::buffer(&byte, 1), ec);
        // Only "nothing to read yet" counts as open. A byte that does arrive belongs to no
        // request, so the connection is refused then too.
        bool open = ec == asio::error::would_block || ec == asio::error::try_again;
        socket.non_blocking(false, ec);
        return open && !ec;
    }

    void Connect(const ExchangePtr& ex) {
        ex->connection = std::make_shared<Connection>(ioc);
        // A numeric host skips name resolution. The same call also accepts an IPv6 literal, since
        // Url::Parse has removed the brackets.
        beast::error_code notNumeric;
        auto address = asio::ip::make_address(ex->url.host, notNumeric);
        if (!notNumeric) {
            ++opened;
            // The conversion and the cast hold because Url::Parse admits only digits in the range
            // 1 to 65535.
            tcp::endpoint endpoint(address, static_cast<unsigned short>(std::stoi(ex->url.port)));
            ex->connection->stream.async_connect(endpoint, [this, ex, keep = ex->connection](beast::error_code ec) {
                if (ex->finished) return;
                if (ec) return Fail(ex, ec);
                Write(ex);
            });
            return;
        }
        ex->resolver.async_resolve(ex->url.host, ex->url.port,
                                   [this, ex](beast::error_code ec, tcp::resolver::results_type results) {
                                       // This check must come before any use of ex->connection,
                                       // which Finish and StopExchange reset to null.
                                       if (ex->finished) return;
                                       if (ec) return Fail(ex, ec);
                                       ++opened;
                                       // Tries the resolved endpoints in turn until one connects,
                                       // yet the attempt counts once in opened.
                                       ex->connection->stream.async_connect(
                                           results, [this, ex, keep = ex->connection](beast::error_code ec, const tcp::endpoint&) {
                                               if (ex->finished) return;
                                               if (ec) return Fail(ex, ec);
                                               Write(ex);
                                           });
                                   });
    }

    void Write(const ExchangePtr& ex) {
        http::async_write(ex->connection->stream, ex->message,
                          [this, ex, keep = ex->connection](beast::error_code ec, std::size_t) {
            if (ex->finished) return;
            if (ec) return FailOrRetry(ex, ec);
            ReadHeader(ex);
        });
    }

    void ReadHeader(const ExchangePtr& ex) {
        // A parser serves a single message, so a retried exchange needs a new one.
        ex->parser.emplace();
        ex->parser->body_limit(ex->request.maxResponseBytes);
        // An answer to HEAD may announce a length but carries no body; without this the parser
        // would wait for bytes that never come.
        if (ex->request.method == "HEAD") ex->parser->skip(true);
        http::async_read_header(ex->connection->stream, ex->connection->buffer, *ex->parser,
                                [this, ex, keep = ex->connection](beast::error_code ec, std::size_t bytes) {
                                    if (ex->finished) return;
                                    if (ec) {
                                        // With no bytes received the server may have dropped the
                                        // kept connection before answering, so a retry is
                                        // considered. A partly received header fails outright.
                                        if (bytes == 0) return FailOrRetry(ex, ec);
                                        return Fail(ex, ec);
                                    }
                                    if (auto length = ex->parser->content_length()) ex->total = *length;
                                    ReadBody(ex);
                                });
    }

    // Each read's handler calls this again until the parser is done, updating the count that Poll
    // reports. An answer without a body completes on the first call.
    void ReadBody(const ExchangePtr& ex) {
        ex->received = ex->parser->get().body().size();
        if (ex->parser->is_done()) return Complete(ex);
        http::async_read_some(ex->connection->stream, ex->connection->buffer, *ex->parser,
                              [this, ex, keep = ex->connection](beast::error_code ec, std::size_t) {
                                  if (ex->finished) return;
                                  if (ec) return Fail(ex, ec);
                                  ReadBody(ex);
                              });
    }

    void Complete(const ExchangePtr& ex) {
        auto message = ex->parser->release();
        HttpResponse response;
        response.status = static_cast<int>(message.result_int());
        response.reason = std::string(message.reason());
        // Repeated fields, such as several Set-Cookie lines, stay separate entries in the order
        // received.
        for (const auto& field : message) response.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        response.body = std::move(message.body());
        // Can be read after the body has been moved out, since it depends only on the version and
        // the header fields.
        bool keepAlive = message.keep_alive();
        Finish(ex, std::move(response), keepAlive);
    }

    // A kept connection may have been closed by the server just as we reused it; a request that
    // is safe to repeat gets one more try on a new connection.
    void FailOrRetry(const ExchangePtr& ex, beast::error_code ec) {
        if (ex->reused && !ex->retried && IsIdempotent(ex->request.method)) {
            ex->retried = true;
            // A failure on the new connection therefore ends the exchange. The timer is not
            // restarted, so both tries share one time-out.
            ex->reused = false;
            ex->connection->Close();
            Connect(ex);
            return;
        }
        Fail(ex, ec);
    }

    void Fail(const ExchangePtr& ex, beast::error_code ec) {
        HttpResponse response;
        response.error = ec == http::error::body_limit ? "Response body too large" : ec.message();
        Finish(ex, std::move(response), false);
    }

    // Finishes at once; the I/O still pending sees the exchange finished and lets go.
    void AbortExchange(const ExchangePtr& ex, Abort reason) {
        if (ex->finished) return;
        ex->resolver.cancel();
        if (reason == Abort::Cancel) return Finish(ex, std::make_exception_ptr(OperationCanceledException()), false);
        HttpResponse response;
        response.error = kTimedOut;
        response.timedOut = true;
        Finish(ex, std::move(response), false);
    }

    // The single way from active to completed. The argument must not refer to an element of the
    // active list, because it is used again after the erase.
    void Finish(const ExchangePtr& ex, Outcome outcome, bool keepAlive) {
        if (ex->finished) return;
        ex->finished = true;
        ex->registration.Dispose();
        ex->timer.cancel();
        if (ex->connection) {
            if (keepAlive) {
                ex->connection->idleSince = std::chrono::steady_clock::now();
                // Available for reuse from here on, so the exchange gives up its own reference
                // below.
                idle[ex->url.Key()].push_back(ex->connection);
            } else {
                ex->connection->Close();
            }
        }
        ex->connection.reset();
        std::erase(active, ex);
        completed.push_back({ex, std::move(outcome)});
    }

    void Poll() {
        ioc.restart();
        ioc.poll();
        // Callbacks and resumptions run after the poll, so they may send or close freely.
        auto snapshot = active;
        for (auto& ex : snapshot) ReportProgress(*ex);
        // Taking the whole queue first means outcomes added by the callbacks below wait for the
        // next poll.
        auto done = std::move(completed);
        completed.clear();
        int frame = engine ? engine->time().frameCount : 0;
        for (auto& item : done) {
            if (item.outcome.index() == 0) {
                auto& response = std::get<HttpResponse>(item.outcome);
                // Finish has already taken the exchange off the active list, so the final byte
                // count is reported here, before the task completes.
                if (response.HasAnswer()) {
                    item.exchange->received = response.body.size();
                    ReportProgress(*item.exchange);
                }
            }
            auto tcs = item.exchange->tcs;
            auto deliver = [tcs, outcome = std::move(item.outcome)]() mutable {
                if (outcome.index() == 0)
                    tcs.TrySetResult(std::move(std::get<HttpResponse>(outcome)));
                else
                    tcs.TrySetException(std::get<std::exception_ptr>(outcome));
            };
            // A request sent in frame 7 and finished in a poll of frame 7 is postponed; from frame
            // 8 on it is delivered directly. The engine is tested for each item because an earlier
            // delivery may have closed the client.
            if (engine && frame <= item.exchange->startFrame)
                engine->AddContinuation(PlayerLoopTiming::EarlyUpdate, std::move(deliver));
            else
                deliver();
        }
    }

    static void ReportProgress(Exchange& ex) {
        if (!ex.request.onProgress || ex.received == ex.reported) return;
        // Recorded before the call, so a callback that throws is not called again for the same
        // count.
        ex.reported = ex.received;
        try {
            ex.request.onProgress(ex.received, ex.total);
        } catch (const std::exception& e) {
            Platform::Core::Debug::LogException(e);
        }
    }
};

HttpClient::HttpClient(HttpClientOptions options) : impl_(std::make_shared<Impl>()) { impl_->options = std::move(options); }

// If a callback inside Poll destroys the client, the strong reference held by the polling action
// keeps the state alive until Poll returns.
HttpClient::~HttpClient() { impl_->Close(); }

Task<HttpResponse> HttpClient::Send(HttpRequest request, CancellationToken token) {
    return impl_->Send(std::move(request), std::move(token));
}

Task<HttpResponse> HttpClient::Get(std::string url, CancellationToken token) {
    HttpRequest request;
    request.url = std::move(url);
    return Send(std::move(request), std::move(token));
}

Task<HttpResponse> HttpClient::Post(std::string url, std::string body, std::string contentType, CancellationToken token) {
    HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.body = std::move(body);
    request.headers.emplace_back("Content-Type", std::move(contentType));
    return Send(std::move(request), std::move(token));
}

int HttpClient::OpenedConnections() const { return impl_->opened; }

// Includes connections past their idle limit, which are only weeded out when TakeIdle comes across
// them.
int HttpClient::IdleConnections() const {
    int count = 0;
    for (const auto& [key, list] : impl_->idle) count += static_cast<int>(list.size());
    return count;
}

}  // namespace Platform::Net
