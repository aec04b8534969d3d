#pragma once
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/localization/ArgumentValue.h"

namespace Platform::Localization {

// Argument name -> value, for "{Name}" and "{Name:format}" placeholders.
using NamedArguments = std::map<std::string, ArgumentValue>;
// One element of an argument list: a text for "{0}", "{1}" … by its position, or a map whose
// names "{Name}" placeholders look up (the first map holding the name wins).
using FormatArgument = std::variant<std::string, NamedArguments>;
using FormatArguments = std::vector<FormatArgument>;

// Fills the placeholders of a localised text. "{{" and "}}" stand for literal braces; a format
// after the first ':' of a placeholder formats a named value (see ArgumentValue) in `locale`.
// Throws FormattingException for an unknown name, a position past the list, an empty or unclosed
// placeholder, a stray "}" and a format the value does not take.
class StringFormatter {
public:
    static std::string Format(std::string_view text, const FormatArguments& arguments, std::string_view locale = {});
};

}  // namespace Platform::Localization
