/*
 * Adapts an HTTP-style handler to the in-process transport: each wire request becomes a POST, and
 * the response's status and body become the wire answer.
 */
#include "platform/backend/inprocess/HttpServiceTransport.h"

namespace Platform::Backend {

HttpServiceTransport::HttpServiceTransport(Handler handler)
    : InProcessBackendTransport([handler = std::move(handler)](const BackendWireRequest& request) {
          Orvik::Services::Http::HttpRequest http;
          http.method = "POST";
          http.target = request.Path();
          http.headers = request.headers;
          http.body = request.body;
          auto response = handler(http);
          // The transport error stays empty; the base class fills it in for status 0.
          return BackendWireAnswer{response.status, std::move(response.body), {}};
      }) {}

}  // namespace Platform::Backend
