#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Orvik::Services::Testing {

struct TestHttpResponse {
    int status = 0;
    std::string body;
    std::map<std::string, std::string> headers;  // names in lower case
    bool keepAlive = false;
};

// A blocking HTTP/1.1 client for tests: one connection, reopened when the server closed it.
// Every read and write gives up after a few seconds, so a test never hangs on the network.
class TestHttpClient {
public:
    TestHttpClient(std::string host, std::uint16_t port);
    ~TestHttpClient();

    TestHttpResponse Send(const std::string& method, const std::string& target, const std::string& body = {},
                          const std::vector<std::pair<std::string, std::string>>& headers = {});
    // Writes the bytes as they are and reads one answer.
    TestHttpResponse SendRaw(const std::string& bytes);

    void Close();
    // How many connections this client has opened.
    int Connections() const { return connections_; }

private:
    void Connect();
    TestHttpResponse Read();

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string host_;
    std::uint16_t port_;
    int connections_ = 0;
};

}  // namespace Orvik::Services::Testing
