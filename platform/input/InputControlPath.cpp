/*
 * Decides whether a written control path reaches a control by cutting both at the slashes and
 * comparing the components pairwise with a wildcard match. The first component is held against the
 * device's layout, the rest against the control's own path. A path that can't be split within the
 * bounds matches nothing. The components are views into the given string, so that string must stay
 * alive while they are used.
 */
#include "platform/input/InputControlPath.h"

#include <array>

#include "platform/input/InputControl.h"
#include "platform/input/InputDevice.h"

namespace Platform::Input {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// '*' stands for any run of characters; letters compare without case.
bool Glob(std::string_view pattern, std::string_view text) {
    // On a mismatch the match goes back to the last star and lets it take one more character, so
    // "b*th" tries each "t" of "buttonSouth" until the final "th" fits.
    std::size_t p = 0, t = 0, star = std::string_view::npos, mark = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = t;
        } else if (p < pattern.size() && Lower(pattern[p]) == Lower(text[t])) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// The path's components; false for a path outside the bounds or with an empty component.
bool Split(std::string_view path, std::array<std::string_view, InputControlPath::MaxComponents>& parts,
           std::size_t& count) {
    if (path.empty() || path.size() > InputControlPath::MaxLength) return false;
    // One leading slash is allowed; a trailing or doubled one leaves an empty component and fails
    // the path.
    if (path.front() == '/') path.remove_prefix(1);
    count = 0;
    while (true) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (part.empty() || count == parts.size()) return false;
        parts[count++] = part;
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

bool DeviceComponentMatches(std::string_view component, std::string_view layout) {
    if (component.size() >= 2 && component.front() == '<' && component.back() == '>')
        return Glob(component.substr(1, component.size() - 2), layout);
    return Glob(component, layout);
}

}  // namespace

bool InputControlPath::Matches(std::string_view path, const InputControl& control) {
    std::array<std::string_view, MaxComponents> parts;
    std::size_t count = 0;
    if (!Split(path, parts, count) || count < 2) return false;
    if (!DeviceComponentMatches(parts[0], control.device().layout())) return false;
    std::array<std::string_view, MaxComponents> own;
    std::size_t ownCount = 0;
    if (!Split(control.path(), own, ownCount) || ownCount != count - 1) return false;
    for (std::size_t i = 0; i < ownCount; ++i)
        if (!Glob(parts[i + 1], own[i])) return false;
    return true;
}

bool InputControlPath::MatchesDevice(std::string_view path, std::string_view layout) {
    std::array<std::string_view, MaxComponents> parts;
    std::size_t count = 0;
    return Split(path, parts, count) && count >= 2 && DeviceComponentMatches(parts[0], layout);
}

std::string InputControlPath::LayoutOf(std::string_view path) {
    std::array<std::string_view, MaxComponents> parts;
    std::size_t count = 0;
    if (!Split(path, parts, count)) return {};
    std::string_view first = parts[0];
    // Fewer than three characters leave no name between the brackets, as in "<>".
    if (first.size() < 3 || first.front() != '<' || first.back() != '>') return {};
    first = first.substr(1, first.size() - 2);
    if (first.find('*') != std::string_view::npos) return {};
    return std::string(first);
}

}  // namespace Platform::Input
