#pragma once
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform::Localization {

// Argument name -> text, for "{Name}" placeholders.
using NamedArguments = std::map<std::string, std::string>;
// One element of an argument list: a text for "{0}", "{1}" … by its position, or a map whose
// names "{Name}" placeholders look up (the first map holding the name wins).
using FormatArgument = std::variant<std::string, NamedArguments>;
using FormatArguments = std::vector<FormatArgument>;

// Fills the placeholders of a localised text. "{{" and "}}" stand for literal braces. Throws
// FormattingException for an unknown name, a position past the list, an empty or unclosed
// placeholder and a stray "}".
class StringFormatter {
public:
    static std::string Format(std::string_view text, const FormatArguments& arguments);
};

}  // namespace Platform::Localization
