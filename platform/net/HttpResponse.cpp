/*
 * Scans the headers in order and returns a view into the stored value, which is valid only while
 * the response lives and its headers stay unchanged.
 */
#include "platform/net/HttpResponse.h"

#include <algorithm>
#include <cctype>

namespace Platform::Net {

std::string_view HttpResponse::Header(std::string_view name) const {
    auto same = [name](const std::string& candidate) {
        return candidate.size() == name.size() &&
               std::equal(candidate.begin(), candidate.end(), name.begin(), [](char a, char b) {
                   // The casts are needed because std::tolower is undefined for negative char
                   // values.
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    };
    for (const auto& [key, value] : headers)
        if (same(key)) return value;
    return {};
}

}  // namespace Platform::Net
