#pragma once
#include <cstdint>

namespace Orvik::RemoteAPI {

// Keeps an error handler registered while it lives: a handler is never called after the object that
// registered it (and holds this) is gone. Move-only.
class APIErrorHandlerRegistration {
public:
    APIErrorHandlerRegistration() = default;
    explicit APIErrorHandlerRegistration(std::uint64_t id) : id_(id) {}
    ~APIErrorHandlerRegistration() { Dispose(); }
    APIErrorHandlerRegistration(APIErrorHandlerRegistration&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    APIErrorHandlerRegistration& operator=(APIErrorHandlerRegistration&& other) noexcept;
    APIErrorHandlerRegistration(const APIErrorHandlerRegistration&) = delete;
    APIErrorHandlerRegistration& operator=(const APIErrorHandlerRegistration&) = delete;

    bool Active() const { return id_ != 0; }
    void Dispose();

private:
    std::uint64_t id_ = 0;
};

}  // namespace Orvik::RemoteAPI
