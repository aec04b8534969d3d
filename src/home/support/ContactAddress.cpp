/*
 * Splits an absolute address into its parts and puts it together again with another query. Parse
 * fills the parts in one pass from the outside in; QueryPairsDecoded then turns the stored raw
 * query into decoded pairs, WriteQuery encodes pairs back into text, and WithQuery joins that text
 * to the remaining parts. The query is stored undecoded, so decoding happens once, after the
 * split.
 */
#include "src/home/support/ContactAddress.h"

#include <cctype>
#include <stdexcept>

namespace Orvik::Home {

namespace {

// The cast matters: std::isalnum is undefined for a negative char, which bytes above 0x7F can be.
bool IsSchemeChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.'; }

// Gives -1 for anything but a hexadecimal digit; FormDecode tests both digits for it before
// combining them.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

[[noreturn]] void Invalid(const std::string& why) { throw std::invalid_argument("Not an absolute address: " + why); }

}  // namespace

ContactAddress ContactAddress::Parse(const std::string& text) {
    // Checked first, so an overlong text is neither scanned nor copied into the message.
    if (text.size() > MaxLength) Invalid("longer than " + std::to_string(MaxLength) + " characters");
    for (unsigned char c : text)
        if (c <= 0x20 || c == 0x7f) Invalid("holds a space or a control character");
    const auto schemeEnd = text.find("://");
    if (schemeEnd == std::string::npos || schemeEnd == 0 || !std::isalpha(static_cast<unsigned char>(text[0]))) Invalid(text);
    for (std::size_t i = 0; i < schemeEnd; ++i)
        if (!IsSchemeChar(text[i])) Invalid(text);
    ContactAddress address;
    for (std::size_t i = 0; i < schemeEnd; ++i) address.scheme_ += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));

    std::string rest = text.substr(schemeEnd + 3);
    // The fragment goes before the query is looked for, so a "?" inside a fragment is not taken
    // for the start of a query.
    if (const auto hash = rest.find('#'); hash != std::string::npos) rest.resize(hash);
    if (const auto question = rest.find('?'); question != std::string::npos) {
        address.query_ = rest.substr(question + 1);
        rest.resize(question);
    }
    const auto slash = rest.find('/');
    std::string authority = slash == std::string::npos ? rest : rest.substr(0, slash);
    address.path_ = slash == std::string::npos ? "/" : rest.substr(slash);
    // User information is dropped and does not come back in WithQuery. The path is already cut
    // off, so an "@" in it plays no part.
    if (const auto at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
    // A "]" after the last colon means that the colon belongs to a bracketed IPv6 host: "[::1]"
    // has no port, "[::1]:80" has port 80.
    if (const auto colon = authority.rfind(':'); colon != std::string::npos && authority.find(']', colon) == std::string::npos) {
        const std::string port = authority.substr(colon + 1);
        authority.resize(colon);
        // A bare colon, as in "host:", counts as no port. The limits of five characters and digits
        // only keep std::stoi at 99999 or less, so it cannot throw; the range check follows.
        if (!port.empty()) {
            if (port.size() > 5) Invalid("port " + port);
            for (char c : port)
                if (!std::isdigit(static_cast<unsigned char>(c))) Invalid("port " + port);
            const int number = std::stoi(port);
            if (number > 65535) Invalid("port " + port);
            address.port_ = number;
        }
    }
    if (authority.empty()) Invalid("no host in " + text);
    address.host_ = authority;
    return address;
}

ContactAddress::QueryPairs ContactAddress::QueryPairsDecoded() const {
    QueryPairs pairs;
    std::size_t start = 0;
    // The start moves one past each "&", and past the size after the last part, which ends the
    // loop. "a=1&&b" starts at 0, 4, 5 and then 7, and gives two pairs, as the empty part is
    // skipped.
    while (start <= query_.size() && !query_.empty()) {
        auto end = query_.find('&', start);
        if (end == std::string::npos) end = query_.size();
        const std::string part = query_.substr(start, end - start);
        if (!part.empty()) {
            // Splitting at the first "=" and before decoding keeps "a=b=c" as "a" with "b=c", and
            // an encoded "%3D" or "%26" inside its value.
            const auto equals = part.find('=');
            if (equals == std::string::npos)
                pairs.emplace_back(FormDecode(part), "");
            else
                pairs.emplace_back(FormDecode(part.substr(0, equals)), FormDecode(part.substr(equals + 1)));
        }
        start = end + 1;
    }
    return pairs;
}

std::string ContactAddress::WithQuery(const std::string& query) const {
    std::string out = scheme_ + "://" + host_;
    if (port_) out += ":" + std::to_string(*port_);
    out += path_;
    if (!query.empty()) out += "?" + query;
    return out;
}

std::string ContactAddress::WriteQuery(const QueryPairs& pairs) {
    // A vector with a linear search, not a map, keeps the names in the order they first came. The
    // pairs a=1, b=2, a=3 give "a=1,3&b=2"; a comma inside a value is written "%2C", so it differs
    // from a joining one.
    std::vector<std::pair<std::string, std::string>> merged;  // name, encoded values
    for (const auto& [name, value] : pairs) {
        const std::string encoded = FormEncode(value);
        bool found = false;
        for (auto& entry : merged) {
            if (entry.first != name) continue;
            entry.second += "," + encoded;
            found = true;
            break;
        }
        if (!found) merged.emplace_back(name, encoded);
    }
    std::string out;
    for (const auto& [name, values] : merged) {
        if (!out.empty()) out += "&";
        out += name + "=" + values;
    }
    return out;
}

std::string ContactAddress::FormEncode(const std::string& text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    // Three characters per byte is the largest result, so the appends below do not reallocate.
    out.reserve(text.size() * 3);
    // Unsigned bytes keep the shift and the table index between 0 and 15: 0xE3 gives 14 and 3,
    // written "%E3".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '!' || c == '*' || c == '(' || c == ')') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 0x0f];
        }
    }
    return out;
}

std::string ContactAddress::FormDecode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace Orvik::Home
