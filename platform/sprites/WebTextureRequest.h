#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/ui/Texture2D.h"

namespace Platform::Sprites {

// A picture fetched with a GET over the frame-polled HTTP client and decoded into a texture.
// Failures are results, never exceptions; a cancelled token ends the task with
// OperationCanceledException.
class WebTextureRequest {
public:
    enum class Result { Success = 1, ConnectionError = 2, ProtocolError = 3, DataProcessingError = 4 };

    struct Response {
        Result result = Result::ConnectionError;
        // The request's error text: the transport failure, "HTTP/1.1 <code> <reason>", or why the
        // picture could not be decoded. Empty on success.
        std::string error;
        long responseCode = 0;
        std::shared_ptr<Platform::UI::Texture2D> texture;  // only on success
    };

    // A picture's largest download.
    static constexpr std::size_t MaxBytes = 32 * 1024 * 1024;

    // Needs a running engine; one client serves every request of that engine.
    static Platform::Async::Task<Response> GetTexture(std::string url, Platform::Async::CancellationToken token = {});
};

}  // namespace Platform::Sprites
