#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "services/http/HttpRequest.h"
#include "services/http/HttpResponse.h"
#include "services/realtime/SessionDirectoryOptions.h"

namespace Orvik::Services::Backend {
class BackendService;
}
namespace Orvik::Services::Http {
class HttpServer;
}

namespace Orvik::Services::Realtime {

// Where realtime hosts announce their sessions and clients find them, JSON over HTTP:
//   POST /directory/Register   {SessionName, Address, UserId, AuthenticationToken} -> {HostKey, UserId, LeaseSeconds}
//   POST /directory/Refresh    {SessionName, HostKey} -> {LeaseSeconds}
//   POST /directory/Unregister {SessionName, HostKey} -> {}
//   POST /directory/Resolve    {SessionName, UserId, AuthenticationToken} -> {Address}
// A host proves who it is with a host token the backend issued it for that very session name,
// which registering uses up; the backend then knows it as the session's host. It announces only an
// address on the host its request comes from. A name held by a live registration is refused to
// anyone else. A client finds the host only with a client token of its own for that name, which
// resolving checks and leaves for the host to use up. Registrations live in the backend's storage,
// which must outlive the directory.
class SessionDirectory {
public:
    SessionDirectory(SessionDirectoryOptions options, Backend::BackendService& backend);
    ~SessionDirectory();
    SessionDirectory(const SessionDirectory&) = delete;
    SessionDirectory& operator=(const SessionDirectory&) = delete;

    void Start();
    void Stop();
    std::uint16_t Port() const;
    // "http://<address>:<port>", valid after Start.
    std::string BaseUrl() const;

    // One request without the network, answered as over HTTP.
    Http::HttpResponse Handle(const Http::HttpRequest& request);

private:
    SessionDirectoryOptions options_;
    Backend::BackendService& backend_;
    std::unique_ptr<Http::HttpServer> server_;
};

}  // namespace Orvik::Services::Realtime
