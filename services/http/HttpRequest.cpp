/*
 * Looks up parts of a stored request without copying them: the views returned by Path and Header
 * point into the request and last only as long as its strings stay unchanged.
 */
#include "services/http/HttpRequest.h"

#include <algorithm>
#include <cctype>

namespace Orvik::Services::Http {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast matters because tolower is undefined for negative char values.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string_view HttpRequest::Path() const {
    std::string_view path = target;
    auto query = path.find_first_of("?#");
    return query == std::string_view::npos ? path : path.substr(0, query);
}

std::string_view HttpRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (SameName(key, name)) return value;
    }
    // A header sent empty looks the same; HasHeader tells them apart.
    return {};
}

bool HttpRequest::HasHeader(std::string_view name) const {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return SameName(h.first, name); });
}

}  // namespace Orvik::Services::Http
