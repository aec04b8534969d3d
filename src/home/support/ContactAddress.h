#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Orvik::Home {

// An absolute web address taken apart for the support contact: scheme, host, an explicit port,
// path and query (the fragment is read and dropped), and the form encoding its query is written in.
class ContactAddress {
public:
    using QueryPairs = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::size_t MaxLength = 8192;

    // std::invalid_argument for text that is not an absolute address ("scheme://host..."), holds
    // spaces or control characters, or is longer than MaxLength.
    static ContactAddress Parse(const std::string& text);

    const std::string& Scheme() const { return scheme_; }
    const std::string& Host() const { return host_; }
    const std::optional<int>& Port() const { return port_; }
    const std::string& Path() const { return path_; }
    const std::string& Query() const { return query_; }

    // The query's pairs in order, names and values form-decoded; a part without "=" is a name
    // with an empty value.
    QueryPairs QueryPairsDecoded() const;
    // Scheme, host, port and path with the query given (none when empty).
    std::string WithQuery(const std::string& query) const;

    // name=value pairs joined by "&": names as they are, values form-encoded; a name met again
    // is written once, at its first place, with its encoded values joined by commas.
    static std::string WriteQuery(const QueryPairs& pairs);
    // UTF-8 bytes: letters, digits and - _ . ! * ( ) stay, a space becomes "+", any other byte
    // "%XX".
    static std::string FormEncode(const std::string& text);
    // "+" is a space and "%XX" a byte; a "%" without two hexadecimal digits stays as it is.
    static std::string FormDecode(const std::string& text);

private:
    std::string scheme_;
    std::string host_;
    std::optional<int> port_;
    std::string path_;
    std::string query_;
};

}  // namespace Orvik::Home
