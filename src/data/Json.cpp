#include "src/data/Json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace Orvik::Json {
namespace {

std::string Describe(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::string: return "text";
        case nlohmann::json::value_t::boolean: return "a boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float: return "a number";
        default: return "an unsupported value";
    }
}

std::string_view TrimSpaces(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Text holding a number is converted, as the backend's reader does ("42", " -7 ", "+3").
std::optional<std::int64_t> IntegerFromText(std::string_view text) {
    text = TrimSpaces(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> NumberFromText(std::string_view text) {
    text = TrimSpaces(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

std::string MemberPath(const std::string& parent, std::string_view name) {
    if (parent.empty()) return std::string(name);
    std::string path = parent;
    path += '.';
    path += name;
    return path;
}

}  // namespace

ReadError::ReadError(std::string path, const std::string& problem)
    : std::runtime_error(path.empty() ? "Invalid JSON: " + problem : "Invalid JSON at \"" + path + "\": " + problem),
      path_(std::move(path)) {}

// Reader

Reader::Reader(const nlohmann::json& value, ReadOptions options) : value_(&value), options_(options) {}

Reader::Reader(const nlohmann::json* value, ReadOptions options, std::string path)
    : value_(value), options_(options), path_(std::move(path)), root_(false) {}

Reader Reader::With(ReadOptions options) const {
    Reader copy = *this;
    copy.options_ = options;
    return copy;
}

bool Reader::IsNull() const { return value_->is_null(); }
bool Reader::IsString() const { return value_->is_string(); }
bool Reader::IsEmptyObject() const { return value_->is_object() && value_->empty(); }
bool Reader::IsEmptyArray() const { return value_->is_array() && value_->empty(); }

void Reader::Fail(const std::string& problem) const { throw ReadError(path_, problem); }

void Reader::RequireObject() const {
    if (!value_->is_object()) Fail("expected an object, got " + Describe(*value_));
}

std::optional<Reader> Reader::Member(std::string_view name) const {
    RequireObject();
    const auto exact = value_->find(name);
    if (exact != value_->end()) return Reader(&*exact, options_, MemberPath(path_, name));
    if (options_.caseInsensitiveNames) {
        for (auto it = value_->begin(); it != value_->end(); ++it) {
            if (EqualsIgnoreCase(it.key(), name)) return Reader(&*it, options_, MemberPath(path_, name));
        }
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, Reader>> Reader::ObjectMembers() const {
    RequireObject();
    std::vector<std::pair<std::string, Reader>> members;
    members.reserve(value_->size());
    for (auto it = value_->begin(); it != value_->end(); ++it) {
        members.emplace_back(it.key(), Reader(&*it, options_, MemberPath(path_, it.key())));
    }
    return members;
}

std::vector<Reader> Reader::ArrayElements() const {
    if (!value_->is_array()) Fail("expected an array, got " + Describe(*value_));
    std::vector<Reader> elements;
    elements.reserve(value_->size());
    for (std::size_t i = 0; i < value_->size(); ++i) {
        elements.push_back(Reader(&(*value_)[i], options_, path_ + "[" + std::to_string(i) + "]"));
    }
    return elements;
}

bool Reader::Bool() const {
    if (!value_->is_boolean()) Fail("expected true or false, got " + Describe(*value_));
    return value_->get<bool>();
}

bool Reader::HoldsInteger() const {
    if (value_->is_number()) return true;
    return value_->is_string() && IntegerFromText(value_->get_ref<const std::string&>()).has_value();
}

std::int64_t Reader::Integer(std::int64_t min, std::int64_t max) const {
    std::optional<std::int64_t> value;
    bool tooLarge = false;
    if (value_->is_number_integer() && !value_->is_number_unsigned()) {
        value = value_->get<std::int64_t>();
    } else if (value_->is_number_unsigned()) {
        const auto unsignedValue = value_->get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            tooLarge = true;
        } else {
            value = static_cast<std::int64_t>(unsignedValue);
        }
    } else if (value_->is_number_float()) {
        const double d = value_->get<double>();
        if (std::trunc(d) != d) Fail("expected a whole number, got " + value_->dump());
        if (d < static_cast<double>(min) || d > static_cast<double>(max)) {
            tooLarge = true;
        } else {
            value = static_cast<std::int64_t>(d);
        }
    } else if (value_->is_string()) {
        value = IntegerFromText(value_->get_ref<const std::string&>());
        if (!value) Fail("expected a whole number, got the text \"" + value_->get<std::string>() + "\"");
    } else {
        Fail("expected a number, got " + Describe(*value_));
    }
    if (tooLarge || *value < min || *value > max) {
        Fail(value_->dump() + " is outside " + std::to_string(min) + " to " + std::to_string(max));
    }
    return *value;
}

double Reader::Number() const {
    if (value_->is_number()) return value_->get<double>();
    if (value_->is_string()) {
        if (const auto value = NumberFromText(value_->get_ref<const std::string&>())) return *value;
        Fail("expected a number, got the text \"" + value_->get<std::string>() + "\"");
    }
    Fail("expected a number, got " + Describe(*value_));
}

std::string Reader::String() const {
    if (!value_->is_string()) Fail("expected text, got " + Describe(*value_));
    return value_->get<std::string>();
}

DateTime Reader::Date() const {
    if (!value_->is_string()) Fail("expected a date-time text, got " + Describe(*value_));
    const auto& text = value_->get_ref<const std::string&>();
    if (const auto value = TryParseIsoDateTime(text, options_.lenient)) return *value;
    Fail("\"" + text + "\" is not an ISO 8601 date-time");
}

// Writer

Writer::Writer(nlohmann::json& out, EnumStyle style) : out_(&out), style_(style) {}

Writer Writer::Member(std::string_view name) const {
    if (!out_->is_object()) *out_ = nlohmann::json::object();
    return Writer((*out_)[std::string(name)], style_);
}

Writer Writer::Append() const {
    if (!out_->is_array()) *out_ = nlohmann::json::array();
    out_->push_back(nullptr);
    return Writer(out_->back(), style_);
}

void Writer::EmptyObject() const { *out_ = nlohmann::json::object(); }
void Writer::EmptyArray() const { *out_ = nlohmann::json::array(); }
void Writer::Null() const { *out_ = nullptr; }
void Writer::Bool(bool value) const { *out_ = value; }
void Writer::Integer(std::int64_t value) const { *out_ = value; }
void Writer::Unsigned(std::uint64_t value) const { *out_ = value; }

void Writer::Float(float value) const {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = value;
    std::from_chars(buffer, result.ptr, shortest);
    *out_ = shortest;
}

void Writer::String(std::string_view value) const { *out_ = std::string(value); }
void Writer::Date(DateTime value) const { *out_ = FormatIsoDateTime(value); }

// Document

Document::Document() : root_(std::make_unique<nlohmann::json>()) {}
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

Document Document::Parse(std::string_view text) {
    Document document;
    try {
        *document.root_ = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        throw ReadError("", e.what());
    }
    return document;
}

std::string Document::Dump() const {
    // Outside text may carry broken UTF-8; replace it rather than fail the whole write.
    return root_->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Scalars

void ReadJson(const Reader& in, bool& value) { value = in.Bool(); }

void ReadJson(const Reader& in, std::int32_t& value) {
    value = static_cast<std::int32_t>(in.Integer(std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

void ReadJson(const Reader& in, std::uint32_t& value) {
    value = static_cast<std::uint32_t>(in.Integer(0, std::numeric_limits<std::uint32_t>::max()));
}

void ReadJson(const Reader& in, float& value) {
    const double number = in.Number();
    if (std::fabs(number) > std::numeric_limits<float>::max()) in.Fail("the number is too large for a float");
    value = static_cast<float>(number);
}

// Text may be absent (null); it reads as empty.
void ReadJson(const Reader& in, std::string& value) { value = in.IsNull() ? std::string() : in.String(); }

void ReadJson(const Reader& in, DateTime& value) { value = in.Date(); }

void WriteJson(const Writer& out, bool value) { out.Bool(value); }
void WriteJson(const Writer& out, std::int32_t value) { out.Integer(value); }
void WriteJson(const Writer& out, std::uint32_t value) { out.Unsigned(value); }
void WriteJson(const Writer& out, float value) { out.Float(value); }
void WriteJson(const Writer& out, const std::string& value) { out.String(value); }
void WriteJson(const Writer& out, DateTime value) { out.Date(value); }

}  // namespace Orvik::Json
