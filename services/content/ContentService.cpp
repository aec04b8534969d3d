/*
 * Serves the files under one root folder over HTTP. The constructor fixes the root in canonical
 * form, Start gives the server a handler that passes the path of each GET to ResolvePath and reads
 * the file it yields, and Stop ends the serving. ResolvePath needs that canonical root, since it
 * compares it name by name with the file's own canonical path.
 */
#include "services/content/ContentService.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "services/http/HttpServer.h"

namespace Orvik::Services::Content {
namespace {

namespace fs = std::filesystem;

// Gives 0 to 15 for a hex digit of either case and -1 for any other character.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes one path segment; refuses what could smuggle a separator or end the name early.
std::optional<std::string> DecodeSegment(std::string_view raw) {
    std::string out;
    for (size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c == '%') {
            // Both digits must be there: "%4" at the end of a segment is refused.
            if (i + 2 >= raw.size()) return std::nullopt;
            int hi = HexValue(raw[i + 1]), lo = HexValue(raw[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            // For "%41" this is 4 * 16 + 1 = 65, the letter A.
            c = static_cast<char>(hi * 16 + lo);
            i += 2;
        }
        // Tested after decoding, so "%2F" is refused here although the split at slashes did not
        // see it.
        if (c == '/' || c == '\\' || c == '\0') return std::nullopt;
        out.push_back(c);
    }
    if (out.empty() || out == "." || out == "..") return std::nullopt;
    return out;
}

// The extension is compared with its case: ".JSON" is answered as plain bytes.
std::string ContentTypeOf(const fs::path& file) {
    auto ext = file.extension().string();
    if (ext == ".json") return "application/json";
    if (ext == ".hash" || ext == ".txt") return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

}  // namespace

ContentService::ContentService(ContentServiceOptions options) : options_(std::move(options)) {
    std::error_code ec;
    // Fails when the folder does not exist, so a wrong root shows at construction and not at the
    // first request.
    auto root = fs::canonical(options_.root, ec);
    if (ec || !fs::is_directory(root)) throw std::runtime_error("[" + options_.name + "] no content folder at " + options_.root);
    root_ = root.string();
}

ContentService::~ContentService() { Stop(); }

std::optional<std::string> ContentService::ResolvePath(const std::string& root, std::string_view requestPath) {
    if (requestPath.empty() || requestPath.front() != '/') return std::nullopt;
    fs::path path(root);
    std::string_view rest = requestPath.substr(1);
    while (true) {
        size_t slash = rest.find('/');
        // With no slash left, substr takes the rest as the last segment. Empty segments are
        // refused, so "/", "/a//b" and "/a/" name no file.
        auto segment = DecodeSegment(rest.substr(0, slash));
        if (!segment) return std::nullopt;
        path /= *segment;
        if (slash == std::string_view::npos) break;
        rest = rest.substr(slash + 1);
    }
    // Links may point anywhere: judge the place the path really ends up.
    std::error_code ec;
    auto real = fs::canonical(path, ec);
    if (ec || !fs::is_regular_file(real, ec)) return std::nullopt;
    auto relative = real.lexically_relative(root);
    // A target outside the root gives a relative path that starts with "..": from "/srv/a" to
    // "/srv/b/x" it is "../b/x".
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return real.string();
}

void ContentService::Start() {
    Http::HttpServerOptions options;
    options.address = options_.address;
    options.port = options_.port;
    options.name = options_.name;
    // Only GET is answered, so no request body is accepted.
    options.bodyLimit = 0;
    // The handler holds its own copy of the root and does not refer back to this object.
    server_ = std::make_unique<Http::HttpServer>(options, [root = root_](const Http::HttpRequest& request) {
        if (request.method != "GET") {
            auto answer = Http::HttpResponse::Text(405, "Method Not Allowed\n");
            answer.headers.emplace_back("Allow", "GET");
            return answer;
        }
        auto file = ResolvePath(root, request.Path());
        if (!file) return Http::HttpResponse::Text(404, "Not Found\n");
        std::ifstream in(*file, std::ios::binary);
        // The file was there a moment ago but cannot be opened, for example for lack of read
        // permission.
        if (!in) return Http::HttpResponse::Text(500, "Internal Server Error\n");
        Http::HttpResponse answer;
        answer.contentType = ContentTypeOf(*file);
        answer.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return answer;
    });
    server_->Start();
}

void ContentService::Stop() {
    // Does nothing before Start; a second call is harmless because the server returns once its
    // threads are gone.
    if (server_) server_->Stop();
}

std::uint16_t ContentService::Port() const { return server_ ? server_->Port() : 0; }

std::string ContentService::BaseUrl() const { return "http://" + options_.address + ":" + std::to_string(Port()) + "/"; }

}  // namespace Orvik::Services::Content
