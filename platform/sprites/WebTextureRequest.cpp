/*
 * Fetches a picture over HTTP and turns it into a texture, reporting each outcome in a Response.
 * GetTexture sends its request through the client that Http keeps per engine, then checks in turn
 * for an answer, a success status and readable picture data. The first check that fails fills in
 * the result and ends the task.
 */
#include "platform/sprites/WebTextureRequest.h"

#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"
#include "platform/net/HttpClient.h"
#include "platform/sprites/ImageConversion.h"

namespace Platform::Sprites {
namespace {

struct Client {
    Platform::Core::Engine* engine = nullptr;
    std::unique_ptr<Platform::Net::HttpClient> http;
};

// The client is made on first use and made again when the running engine is not the one it was
// created for. The shutdown listener is registered once, through the static initialiser, and drops
// the client so that it does not outlive its engine.
Platform::Net::HttpClient& Http() {
    static Platform::Core::EngineLocal<Client> clientPerEngine;
    auto& client = clientPerEngine.Get();
    static bool listening = [] {
        Platform::Core::Engine::AddGlobalShutdownListener([] {
            clientPerEngine.Get().http.reset();
            clientPerEngine.Get().engine = nullptr;
        });
        return true;
    }();
    (void)listening;
    auto* engine = &Platform::Core::Engine::Require();
    if (client.engine != engine || !client.http) {
        client.http = std::make_unique<Platform::Net::HttpClient>();
        client.engine = engine;
    }
    return *client.http;
}

}  // namespace

Platform::Async::Task<WebTextureRequest::Response> WebTextureRequest::GetTexture(std::string url,
                                                                                Platform::Async::CancellationToken token) {
    Platform::Net::HttpRequest request;
    request.url = std::move(url);
    request.maxResponseBytes = MaxBytes;
    auto sent = Http().Send(std::move(request), token);
    auto answer = co_await sent;
    Response response;
    if (!answer.HasAnswer()) {
        response.result = Result::ConnectionError;
        response.error = answer.error;
        co_return response;
    }
    // Stored before the checks below, so a protocol or decoding failure still carries the status;
    // without an answer it stays 0.
    response.responseCode = answer.status;
    if (!answer.IsSuccessStatus()) {
        response.result = Result::ProtocolError;
        response.error = "HTTP/1.1 " + std::to_string(answer.status) + " " + answer.reason;
        co_return response;
    }
    // The 1 by 1 size is only a start: LoadImage fills this texture from the body.
    auto texture = std::make_shared<Platform::UI::Texture2D>(1, 1, Platform::UI::TextureFormat::RGBA32, false);
    if (!ImageConversion::LoadImage(*texture, answer.body)) {
        response.result = Result::DataProcessingError;
        response.error = "The downloaded data is not a picture that can be read";
        co_return response;
    }
    response.result = Result::Success;
    response.texture = std::move(texture);
    co_return response;
}

}  // namespace Platform::Sprites
