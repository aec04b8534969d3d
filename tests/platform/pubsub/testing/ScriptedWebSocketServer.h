#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace Platform::PubSub::Testing {

// What a scripted connection can do, blocking, on the server's thread.
class ScriptedPeer {
public:
    virtual ~ScriptedPeer() = default;
    virtual void Send(const std::string& text) = 0;
    // The next text message; empty when the connection ended.
    virtual std::string Receive() = 0;
    virtual void Close(std::uint16_t code, const std::string& reason) = 0;
    // Ends the TCP connection without a close frame.
    virtual void Drop() = 0;
    // Bytes as they are, past the websocket layer (a hand-made frame).
    virtual void SendRaw(const std::string& bytes) = 0;
    // What arrives next on the TCP connection, undecoded; empty when it ended.
    virtual std::string ReceiveRaw() = 0;
};

// A websocket server on a loopback port that accepts connections one after another and runs the
// script on each, on a thread of its own; the subprotocol it answers is fixed (empty: none). With a
// certificate and key (PEM) it speaks TLS.
class ScriptedWebSocketServer {
public:
    using Script = std::function<void(ScriptedPeer&)>;

    struct Options {
        std::string chosenProtocol = "json.webpubsub.azure.v1";
        std::string certificatePem;
        std::string privateKeyPem;
    };

    explicit ScriptedWebSocketServer(Script script) : ScriptedWebSocketServer(std::move(script), Options()) {}
    ScriptedWebSocketServer(Script script, Options options);
    ~ScriptedWebSocketServer();

    std::uint16_t Port() const { return port_; }
    std::string Url(const std::string& host = "127.0.0.1") const;
    int Accepted() const { return accepted_; }
    // Pings received over all connections (each answered while the script reads).
    int Pings() const { return pings_; }

private:
    void Run();

    struct Impl;
    std::unique_ptr<Impl> impl_;
    Script script_;
    Options options_;
    std::uint16_t port_ = 0;
    std::atomic<int> accepted_{0};
    std::atomic<int> pings_{0};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// A self-signed certificate for 127.0.0.1 and "localhost", made for one test run.
struct TestCertificate {
    std::string certificatePem;
    std::string privateKeyPem;
    static TestCertificate Create();
};

}  // namespace Platform::PubSub::Testing
