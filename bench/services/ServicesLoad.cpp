// Starts orvik-services on free loopback ports and drives its backend over keep-alive connections:
// "Heartbeat" calls at several connection counts, logins, a mix of one login to four calls,
// matchmaking ticket reads (connections polling the waiting tickets of 32 accounts), and ten-draw
// "DrawLottery" calls beside "Heartbeat" ones.
// Prints requests per second and latency percentiles for each.
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <utility>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

// The defaults for the executable and the assets come from macros set at build time; main
// overwrites fields from the command line before anything starts.
struct Options {
    std::string server = ORVIK_SERVICES_EXE;
    std::string assets = std::string(ORVIK_SOURCE_DIR) + "/assets";
    double seconds = 3.0;
    // Kept as text because it is only handed to the child; when empty, the flag is left out
    // altogether.
    std::string ioThreads;  // passed on to the service when set
};

// The lottery the draws use: ten draws of the shipped random box for 400 stones, without a limit,
// so that every connection keeps drawing.
constexpr const char* kBenchLotteryId = "BenchLottery";
// The same two ids and the same cost go into both the title data and the draw request, so the
// request always names the pod that BenchAssets added.
constexpr const char* kBenchPodId = "BenchLottery_10";
constexpr int kStonesPerDraw = 400;

// Throws when the file cannot be opened, and nlohmann's parse throws on malformed JSON, so a
// broken asset ends the set-up before a child is started.
nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return nlohmann::json::parse(in);
}

void WriteJson(const std::filesystem::path& path, const nlohmann::json& value) {
    std::ofstream out(path);
    out << value.dump(2);
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// The shipped assets with a seed of their own: the bench lottery in the title data and free stones
// enough for every account's draws. The remote content is the shipped folder itself.
std::filesystem::path BenchAssets(const std::string& shipped, const std::filesystem::path& folder) {
    // The folder is wiped first, so files left by an earlier run under the same process id cannot
    // mix with this one.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The services folder is a real copy because two of its files are edited below; the shipped
    // ones stay as they are.
    std::filesystem::copy(std::filesystem::path(shipped) / "services", folder / "services",
                          std::filesystem::copy_options::recursive);
    // The link target is made absolute because a relative one would be resolved from the link's
    // own folder. Removing the bench folder later deletes the link and not the folder it points
    // to.
    std::filesystem::create_directory_symlink(std::filesystem::absolute(std::filesystem::path(shipped) / "remote"),
                                              folder / "remote");
    auto titleData = ReadJson(folder / "services" / "title-data.json");
    auto& lotteries = titleData["Lotteries"];
    if (!lotteries.is_array()) throw std::runtime_error("the shipped title data has no lotteries");
    // In nlohmann's brace syntax a list of pairs that each start with a string becomes an object,
    // and other lists become arrays. The empty guarantees need an explicit array(), since bare
    // braces would give null.
    lotteries.push_back({{"LotteryId", kBenchLotteryId},
                         {"DisplayName", {{"en", "Bench lottery"}}},
                         {"Guarantees", nlohmann::json::array()},
                         {"MasterLotteryPods",
                          {{{"LotteryPodId", kBenchPodId},
                            {"ItemId", "portable_random_box"},
                            {"DrawCount", 10},
                            {"LimitedCounts", 0},
                            {"LimitedType", "Permanent"},
                            {"Costs", {{{"CostType", "CurrencyCode"}, {"CostTypeDetail", "TS"}, {"CostAmount", kStonesPerDraw}}}}}}}});
    WriteJson(folder / "services" / "title-data.json", titleData);
    auto currencies = ReadJson(folder / "services" / "currencies.json");
    // At 400 a call, a balance of 400,000,000 covers 1,000,000 ten-draws for an account.
    // Currencies with other codes keep their shipped balance.
    for (auto& currency : currencies)
        if (currency.value("Code", "") == "FS") currency["InitialBalance"] = 400'000'000;
    WriteJson(folder / "services" / "currencies.json", currencies);
    return folder;
}

// The orvik-services child: its own data folder, every port picked by the system.
class ServicesProcess {
public:
    // Returns only once the child has reported its backend port, so a Connection can be opened
    // right after construction. The assets are prepared before the fork, which leaves the child
    // little to do but redirect its output and exec.
    explicit ServicesProcess(const Options& options) {
        dataDir_ = std::filesystem::temp_directory_path() / ("services-load-" + std::to_string(getpid()));
        std::filesystem::remove_all(dataDir_);
        const auto assets = BenchAssets(options.assets, dataDir_.string() + "-assets").string();
        // The pipe carries the child's standard output: the parent reads from out[0], the child
        // writes to out[1].
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe failed");
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            int devnull = open("/dev/null", O_WRONLY);
            if (devnull >= 0) dup2(devnull, STDERR_FILENO);
            close(out[0]);
            // The argument list holds bare pointers, so this string, like options and assets, has
            // to outlive the execv call.
            std::string data = dataDir_.string();
            std::vector<const char*> args = {options.server.c_str(), "--port", "0", "--content-port", "0",
                                             "--identity-port", "0", "--realtime-port", "0", "--pubsub-port", "0",
                                             "--push-port", "0", "--data-dir", data.c_str(), "--assets",
                                             assets.c_str()};
            if (!options.ioThreads.empty()) {
                args.push_back("--io-threads");
                args.push_back(options.ioThreads.c_str());
            }
            // execv finds the end of the arguments by this null pointer, so it must be pushed
            // last, after the optional flag.
            args.push_back(nullptr);
            execv(options.server.c_str(), const_cast<char* const*>(args.data()));
            // Reached only when execv fails. _exit skips the exit handlers and stdio buffers
            // inherited from the parent; the parent then sees the pipe end without a start line
            // and throws.
            _exit(127);
        }
        // The parent must drop its copy of the write end. Otherwise read would never report end of
        // file after the child exits, and both the start loop and the drain thread would hang.
        close(out[1]);
        out_ = out[0];
        // Log lines come first; the start line names the backend's port.
        std::string line;
        std::size_t at = std::string::npos;
        // Each turn collects one line, byte by byte, and checks it for the start line. When the
        // pipe ends, a last line without a newline is still checked before the start counts as
        // failed.
        while (at == std::string::npos) {
            line.clear();
            char c;
            bool more = false;
            while ((more = read(out_, &c, 1) == 1) && c != '\n') line += c;
            if (line.starts_with("orvik-services: backend on ")) at = line.find("http://127.0.0.1:");
            if (!more && at == std::string::npos) throw std::runtime_error("orvik-services did not start");
        }
        // Keep reading its log so a full pipe never blocks it.
        drain_ = std::thread([fd = out_] {
            char buffer[4096];
            // The text is thrown away. The loop ends when the child has exited and the pipe
            // reports end of file, which is what lets the destructor join this thread.
            while (read(fd, buffer, sizeof buffer) > 0) {
            }
        });
        port_ = static_cast<std::uint16_t>(std::stoi(line.substr(at + 17)));
    }
    // The order matters: the child's exit closes the write end, that ends the drain thread, and
    // only after the join is the descriptor closed, so it is never closed under a running read.
    // The folders go last, when the child no longer uses them, through the error_code overload so
    // that a failed removal does not throw from the destructor.
    ~ServicesProcess() {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        if (drain_.joinable()) drain_.join();
        close(out_);
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
        std::filesystem::remove_all(dataDir_.string() + "-assets", ec);
    }
    std::uint16_t Port() const { return port_; }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::thread drain_;
    std::uint16_t port_ = 0;
    std::filesystem::path dataDir_;
};

// One keep-alive connection, used by one thread.
class Connection {
public:
    // Connects at once and throws if that fails. Disabling Nagle's algorithm sends small requests
    // immediately, so the measured latency holds no delay from the sender waiting to fill a
    // packet.
    explicit Connection(std::uint16_t port) : socket_(ioc_) {
        socket_.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
        socket_.set_option(tcp::no_delay(true));
    }
    // The status and body of one POST /api/<operation>.
    std::pair<int, std::string> Post(const std::string& operation, const std::string& body,
                                     const std::string& entityToken = {}) {
        // The 11 stands for HTTP/1.1, where a connection stays open by default; this is what
        // allows one socket to serve many calls.
        http::request<http::string_body> request{http::verb::post, "/api/" + operation, 11};
        request.set(http::field::host, "127.0.0.1");
        request.set(http::field::content_type, "application/json");
        // Logins pass no token and so send no such header.
        if (!entityToken.empty()) request.set("X-EntityToken", entityToken);
        request.body() = body;
        // Sets Content-Length from the body, so it has to follow the assignment above.
        request.prepare_payload();
        http::write(socket_, request);
        http::response<http::string_body> response;
        http::read(socket_, buffer_, response);
        // An HTTP error status is returned like any other, for the caller to judge; only transport
        // and parse errors throw.
        return {static_cast<int>(response.result_int()), std::move(response.body())};
    }

private:
    // Declared before the socket, which needs it during construction and must be destroyed before
    // it.
    asio::io_context ioc_;
    tcp::socket socket_;
    // Lives as long as the connection because a read may take in bytes beyond the current
    // response; the next read must find them here.
    beast::flat_buffer buffer_;
};

// Finds the first string member of that name by plain text search, at any depth and without
// parsing; it expects no space after the colon and does not undo escapes. The quote in front keeps
// "Id" from matching inside "TicketId". An absent member and an empty one both give an empty
// string, which the set-up treats as failure.
std::string Member(const std::string& body, const std::string& name) {
    auto at = body.find("\"" + name + "\":\"");
    if (at == std::string::npos) return {};
    // Skips the name plus four characters, three quotes and a colon: for Id the match is 6
    // characters long, and the value starts right after it.
    at += name.size() + 4;
    return body.substr(at, body.find('"', at) - at);
}

// The id is inserted as it stands, so it must hold no character that JSON would escape; the
// callers use load-0, load-1 and so on. CreateAccount lets the first login of an id make its
// account.
std::string LoginBody(const std::string& customId) {
    return R"({"TitleId":"ORVIK","CustomId":")" + customId + R"(","CreateAccount":true})";
}

const std::string kHeartbeat = R"({"FunctionName":"Heartbeat"})";
// Built once, so that no run spends time composing it. The closing braces end the cost, the
// function parameter and the request, in that order.
const std::string kTenDraw = std::string(R"({"FunctionName":"DrawLottery","FunctionParameter":{"LotteryId":")") +
                             kBenchLotteryId + R"(","LotteryPodId":")" + kBenchPodId +
                             R"(","LotteryPodCost":{"CostType":"CurrencyCode","CostTypeDetail":"TS","CostAmount":)" +
                             std::to_string(kStonesPerDraw) + "}}}";

// Times are kept for successful calls only; a failed call raises the counter and enters neither
// the latencies nor the rate.
struct Samples {
    std::vector<double> micros;
    std::size_t failures = 0;
    void Add(Clock::duration took) { micros.push_back(std::chrono::duration<double, std::micro>(took).count()); }
};

// Sorts the caller's samples in place, which changes their order but not their number, and prints
// one table row.
void Print(const std::string& name, int connections, double seconds, Samples& samples) {
    auto& v = samples.micros;
    std::sort(v.begin(), v.end());
    // Picks the sample at rank q times the count, capped at the last one, and turns microseconds
    // into milliseconds. With 200 samples the median is index 100; with a single sample each
    // percentile is index 0. No samples give 0.
    auto at = [&](double q) { return v.empty() ? 0.0 : v[std::min(v.size() - 1, static_cast<std::size_t>(q * v.size()))] / 1000.0; };
    std::printf("| %-20s | %5d | %10.0f | %7.2f | %7.2f | %7.2f | %8zu |\n", name.c_str(), connections, v.size() / seconds,
                at(0.50), at(0.90), at(0.99), samples.failures);
    std::fflush(stdout);
}

// Runs `work(connection, index, record)` on `connections` threads for the measured time, after a
// short warm-up whose samples are dropped.
template <class Work>
void Run(std::uint16_t port, int connections, double seconds, std::vector<Samples>& kinds, Work work) {
    // Both flags outlive the threads that refer to them, because Run joins every thread before it
    // returns.
    std::atomic<bool> measuring{false}, stop{false};
    std::mutex mutex;
    std::vector<std::thread> threads;
    for (int i = 0; i < connections; ++i) {
        threads.emplace_back([&, i] {
            // Each thread gathers its samples privately, one set for each kind, and merges them at
            // the end; the timed calls therefore never wait for a shared lock.
            std::vector<Samples> mine(kinds.size());
            try {
                Connection connection(port);
                std::uint64_t round = 0;
                while (!stop) {
                    // The flag is tested when a call completes. One begun in the warm-up but
                    // finished in the measured time counts with its full duration, and one that
                    // finishes after the end is dropped.
                    work(connection, i, round++, [&](std::size_t kind, Clock::duration took, bool ok) {
                        if (!measuring) return;
                        if (ok) mine[kind].Add(took);
                        else ++mine[kind].failures;
                    });
                }
            } catch (const std::exception& e) {
                // An exception ends this connection alone; the others go on, and what it had
                // measured is still merged below. This lock is released at the end of the handler,
                // so the merge can take the mutex again.
                std::lock_guard lock(mutex);
                std::cerr << "connection " << i << ": " << e.what() << "\n";
            }
            std::lock_guard lock(mutex);
            for (std::size_t k = 0; k < kinds.size(); ++k) {
                kinds[k].micros.insert(kinds[k].micros.end(), mine[k].micros.begin(), mine[k].micros.end());
                kinds[k].failures += mine[k].failures;
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    measuring = true;
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    measuring = false;
    stop = true;
    // Each thread finishes the round it is in before it sees the stop flag. After the joins the
    // merged samples can be read without the lock.
    for (auto& t : threads) t.join();
}

// Records the login as kind 0 and returns its token, which is extracted after the clock has been
// read. A response without a token gives an empty string.
template <class Record>
std::string TimedLogin(Connection& connection, const std::string& customId, Record& record) {
    auto started = Clock::now();
    auto [status, body] = connection.Post("LoginWithCustomId", LoginBody(customId));
    record(0, Clock::now() - started, status == 200);
    return Member(body, "EntityToken");
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string arg = argv[i];
        if (arg == "--server") options.server = argv[i + 1];
        else if (arg == "--assets") options.assets = argv[i + 1];
        else if (arg == "--seconds") options.seconds = std::atof(argv[i + 1]);
        else if (arg == "--io-threads") options.ioThreads = argv[i + 1];
        else {
            std::cerr << "usage: services_load [--server EXE] [--assets FOLDER] [--seconds N] [--io-threads N]\n";
            return 2;
        }
    }
    try {
        // Leaving the try block, normally or by an exception, destroys this object and so stops
        // the child and removes its folders before an error is printed.
        ServicesProcess services(options);
        std::uint16_t port = services.Port();
        std::printf("orvik-services %s on port %u, %.1f s per run\n\n", options.server.c_str(), port, options.seconds);
        std::printf("| %-20s | %5s | %10s | %7s | %7s | %7s | %8s |\n", "run", "conns", "requests/s", "p50 ms", "p90 ms",
                    "p99 ms", "failures");
        std::printf("|----------------------|-------|------------|---------|---------|---------|----------|\n");

        // One account and entity token per connection, made before any timing.
        const int maxConnections = 256;
        // The index ties everything together: tokens[i] belongs to the account load-i, and
        // connection i uses it in the Heartbeat runs. The size must therefore be at least the
        // largest connection count below.
        std::vector<std::string> tokens(maxConnections);
        // One address may hold only so many waiting tickets in a queue: the first accounts hold
        // one each, and the ticket runs share them round the connections.
        const int ticketHolders = 32;
        std::vector<std::string> ticketReads(ticketHolders);
        {
            Connection setup(port);
            for (int i = 0; i < maxConnections; ++i) {
                auto login = setup.Post("LoginWithCustomId", LoginBody("load-" + std::to_string(i))).second;
                tokens[i] = Member(login, "EntityToken");
                if (tokens[i].empty()) throw std::runtime_error("login for the set-up failed");
                // The remaining accounts need only their token.
                if (i >= ticketHolders) continue;
                // Survivors only: the tickets wait for a killer that never comes.
                std::string entity = Member(login, "Id");
                auto created = setup.Post("CreateMatchmakingTicket",
                                          R"({"Creator":{"Entity":{"Id":")" + entity +
                                              R"(","Type":"title_player_account"},"Attributes":{"DataObject":)"
                                              R"({"PlayFabId":"","Role":{"Survivor":1},"DisplayName":"","Rank":0}}},)"
                                              R"("GiveUpAfterSeconds":3600,"QueueName":"NormalMatch"})",
                                          tokens[i]);
                auto ticketId = Member(created.second, "TicketId");
                if (ticketId.empty()) throw std::runtime_error("a ticket for the set-up failed: " + created.second);
                // The whole request body is stored, so the ticket runs time the call and not its
                // assembly.
                ticketReads[i] = R"({"EscapeObject":false,"QueueName":"NormalMatch","TicketId":")" + ticketId + R"("})";
            }
        }
        // The Heartbeat and ticket runs must come before the login runs, since those replace the
        // tokens made in the set-up.
        for (int connections : {1, 16, 64, 256}) {
            std::vector<Samples> kinds(1);
            // One copy of this callback is shared by all threads of the run, so it only reads the
            // captured vectors.
            Run(port, connections, options.seconds, kinds, [&](Connection& c, int i, std::uint64_t, auto record) {
                auto started = Clock::now();
                auto [status, body] = c.Post("ExecuteFunction", kHeartbeat, tokens[i]);
                record(0, Clock::now() - started, status == 200);
            });
            Print("Heartbeat", connections, options.seconds, kinds[0]);
        }
        for (int connections : {16, 64}) {
            std::vector<Samples> kinds(1);
            Run(port, connections, options.seconds, kinds, [&](Connection& c, int i, std::uint64_t, auto record) {
                auto started = Clock::now();
                // Ticket and token take the same index, so each ticket is read by the account that
                // made it. At 16 connections each has its own; at 64, connections 0 and 32 share
                // ticket 0.
                auto [status, body] = c.Post("GetMatchmakingTicket", ticketReads[i % ticketHolders], tokens[i % ticketHolders]);
                // A ticket that has left the waiting state counts as a failure even with status
                // 200, so the row covers reads of waiting tickets only.
                record(0, Clock::now() - started, status == 200 && body.find("WaitingForMatch") != std::string::npos);
            });
            Print("GetMatchmakingTicket", connections, options.seconds, kinds[0]);
        }
        for (int connections : {16, 64}) {
            std::vector<Samples> kinds(1);
            Run(port, connections, options.seconds, kinds, [&](Connection& c, int i, std::uint64_t, auto record) {
                // Each connection logs in to its own account, which already exists from the
                // set-up, so no account is created here.
                TimedLogin(c, "load-" + std::to_string(i), record);
            });
            Print("Login", connections, options.seconds, kinds[0]);
        }
        for (int connections : {16, 64}) {
            std::vector<Samples> kinds(2);
            Run(port, connections, options.seconds, kinds, [&](Connection& c, int i, std::uint64_t, auto record) {
                // One round is a login followed by four Heartbeat calls with the token just
                // received, recorded as kinds 0 and 1. Both rows divide by the same time, so the
                // second shows about four times the rate of the first.
                std::string token = TimedLogin(c, "load-" + std::to_string(i), record);
                for (int call = 0; call < 4; ++call) {
                    auto started = Clock::now();
                    auto [status, body] = c.Post("ExecuteFunction", kHeartbeat, token);
                    record(1, Clock::now() - started, status == 200);
                }
            });
            Print("Mix: login", connections, options.seconds, kinds[0]);
            Print("Mix: Heartbeat", connections, options.seconds, kinds[1]);
        }
        {
            const int connections = 64;
            // The login runs above replaced the set-up's tokens.
            std::vector<std::string> drawTokens(connections);
            {
                Connection setup(port);
                for (int i = 0; i < connections; ++i) {
                    drawTokens[i] = Member(setup.Post("LoginWithCustomId", LoginBody("load-" + std::to_string(i))).second, "EntityToken");
                    if (drawTokens[i].empty()) throw std::runtime_error("login for the draws failed");
                }
            }
            // Paced: the connections between them offer ten-draws at kPacedDraws draws/s, each
            // beating in between, and the row shows the latency the draws get at that rate.
            // Unpaced: each connection draws ten then beats once, as fast as the writer allows;
            // its latency is the queue of 64 callers, its rate the writer's ceiling.
            constexpr double kPacedDraws = 2000.0;
            // The time between two ten-draws of one connection: 64 x 10 / 2000 = 0.32 s. Together
            // the 64 connections then make 200 calls a second, which is 2000 draws.
            const auto period = std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(connections * 10.0 / kPacedDraws));
            for (bool paced : {true, false}) {
                std::vector<Samples> kinds(2);
                // When each connection's next draw is due; a thread touches only its own element,
                // so no lock is needed.
                std::vector<Clock::time_point> nextDraw(connections);
                Run(port, connections, options.seconds, kinds, [&](Connection& c, int i, std::uint64_t round, auto record) {
                    auto started = Clock::now();
                    // Spreads the first draws evenly over one period, 5 ms apart: connection 32
                    // starts 160 ms after its first round began. Without this all 64 would draw at
                    // the same moment.
                    if (round == 0) nextDraw[i] = started + period * i / connections;
                    if (!paced || started >= nextDraw[i]) {
                        // The next slot is counted from the last slot and not from now, so a late
                        // connection draws in successive rounds until it has caught up and the
                        // offered rate holds. The unpaced run ignores the value.
                        nextDraw[i] += period;
                        auto [status, body] = c.Post("ExecuteFunction", kTenDraw, drawTokens[i]);
                        // Status 200 is not enough for a draw: the body must also report ok,
                        // otherwise the call counts as a failure.
                        record(0, Clock::now() - started, status == 200 && body.find(R"("Status":"ok")") != std::string::npos);
                        // Restarts the clock so that the Heartbeat below does not include the
                        // draw's time.
                        started = Clock::now();
                    }
                    auto beat = c.Post("ExecuteFunction", kHeartbeat, drawTokens[i]);
                    record(1, Clock::now() - started, beat.first == 200);
                });
                // Counts successful calls only. With 3 s runs, 600 of them print as 2000 draws/s
                // and 200 ten-draw calls/s.
                const auto tenDraws = kinds[0].micros.size();
                Print(paced ? "DrawLottery x10 pace" : "DrawLottery x10", connections, options.seconds, kinds[0]);
                Print("Draw mix: Heartbeat", connections, options.seconds, kinds[1]);
                std::printf("  %s DrawLottery at %d connections: %.0f draws/s (%.0f ten-draw calls/s)\n",
                            paced ? "paced" : "unpaced", connections, 10.0 * tenDraws / options.seconds,
                            tenDraws / options.seconds);
            }
        }
    } catch (const std::exception& e) {
        // Set-up errors arrive here and give exit code 1, while wrong arguments give 2. Exceptions
        // on a connection during a run are handled inside Run and do not change the exit code.
        std::cerr << "services_load: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
