/*
 * Expands placeholders in one left-to-right pass over the text, copying ordinary characters and
 * handing the inside of each brace pair to Resolve. Digit-only names index the argument list,
 * while other names are searched for in its maps. Any failure throws, so a partly filled text is
 * never returned.
 */
#include "platform/localization/StringFormatter.h"

#include <algorithm>
#include <cctype>

#include "platform/localization/LocalizationException.h"

namespace Platform::Localization {
namespace {

// True for an empty name as well, which is why Resolve rejects that case first. The unsigned char
// parameter keeps bytes of non-ASCII text in the range isdigit accepts.
bool IsPosition(std::string_view name) {
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::string Resolve(std::string_view placeholder, const FormatArguments& arguments, std::string_view locale) {
    // Only the first colon splits: "Count:a:b" gives the name "Count" and the format "a:b".
    const auto colon = placeholder.find(':');
    const std::string_view name = placeholder.substr(0, colon);
    const std::string_view format = colon == std::string_view::npos ? std::string_view{} : placeholder.substr(colon + 1);
    if (name.empty()) throw FormattingException("a placeholder without a name");
    if (IsPosition(name)) {
        // Long digit runs cannot be a real position; compare by length before converting.
        size_t index = name.size() > 6 ? arguments.size() : std::stoul(std::string(name));
        if (index >= arguments.size())
            throw FormattingException("no argument at position " + std::string(name) + " (" +
                                      std::to_string(arguments.size()) + " given)");
        const auto* text = std::get_if<std::string>(&arguments[index]);
        if (!text) throw FormattingException("argument " + std::string(name) + " is a map, not a text");
        return *text;
    }
    // Text elements are passed over, and a map lacking the name lets the search go on to the next.
    for (const auto& argument : arguments) {
        const auto* named = std::get_if<NamedArguments>(&argument);
        if (!named) continue;
        if (auto it = named->find(std::string(name)); it != named->end()) return it->second.Format(format, locale);
    }
    throw FormattingException("unknown argument '" + std::string(name) + "'");
}

}  // namespace

std::string StringFormatter::Format(std::string_view text, const FormatArguments& arguments, std::string_view locale) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            throw FormattingException("stray '}' at " + std::to_string(i));
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // Stopping at either brace means a second '{' before the '}' counts as unclosed, so
        // placeholders cannot nest.
        size_t close = text.find_first_of("{}", i + 1);
        if (close == std::string_view::npos || text[close] == '{')
            throw FormattingException("unclosed '{' at " + std::to_string(i));
        // In "Hi {0}!" i is 3 and close is 5, so the name is the one character at 4; i then moves
        // to 5 and the loop resumes at '!'.
        std::string_view name = text.substr(i + 1, close - i - 1);
        if (name.empty()) throw FormattingException("empty placeholder at " + std::to_string(i));
        // The result is appended without being scanned again, so braces inside an argument come
        // out literally.
        out += Resolve(name, arguments, locale);
        i = close;
    }
    return out;
}

}  // namespace Platform::Localization
