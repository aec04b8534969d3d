#pragma once
#include <exception>
#include <stdexcept>
#include <string>

namespace Platform::Assets {

// Failures of the addressable system; each may carry the failure that caused it.
class AssetException : public std::runtime_error {
public:
    explicit AssetException(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), inner_(std::move(inner)) {}
    std::exception_ptr InnerException() const { return inner_; }

private:
    std::exception_ptr inner_;
};

// An operation failed; the inner failure says why.
class OperationException : public AssetException {
public:
    using AssetException::AssetException;
};

// No asset, label or location answers the key.
class InvalidKeyException : public AssetException {
public:
    explicit InvalidKeyException(const std::string& key)
        : AssetException("No asset or label for key \"" + key + "\""), key_(key) {}
    const std::string& Key() const { return key_; }

private:
    std::string key_;
};

// Fetching remote content failed. `WebRequestError` is the web request's own error text:
// a transport failure, "HTTP/1.1 <code> <reason>", "Unable to write data" when the content
// could not be stored, or a refusal of content that does not match the catalog.
class RemoteFetchException : public AssetException {
public:
    RemoteFetchException(std::string webRequestError, std::string url, int responseCode = 0)
        : AssetException("Remote fetch of " + url + " failed: " + webRequestError),
          error_(std::move(webRequestError)),
          url_(std::move(url)),
          responseCode_(responseCode) {}
    const std::string& WebRequestError() const { return error_; }
    const std::string& Url() const { return url_; }
    int ResponseCode() const { return responseCode_; }

private:
    std::string error_;
    std::string url_;
    int responseCode_;
};

}  // namespace Platform::Assets
