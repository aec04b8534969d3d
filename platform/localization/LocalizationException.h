#pragma once
#include <stdexcept>
#include <string>

namespace Platform::Localization {

// The localisation system's argument error: a reference it cannot resolve (no such table, entry
// or locale). Safe lookups catch this type and show a marker instead.
class LocalizationException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A text whose placeholders cannot be filled: an unknown argument, an unclosed or stray brace.
class FormattingException : public LocalizationException {
public:
    using LocalizationException::LocalizationException;
};

}  // namespace Platform::Localization
