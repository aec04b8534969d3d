#pragma once
// The JSON conventions every record follows (see docs/data-json.md). Light on purpose: only
// Json.cpp includes nlohmann/json.hpp; records and their users include this header.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/data/DateTime.h"
#include "src/data/Enum.h"
#include "src/data/JsonFwd.h"

namespace Orvik::Json {

// Malformed input. Path() names the member, e.g. "Players[0].PlayerRole" ("" for the document itself).
class ReadError : public std::runtime_error {
public:
    ReadError(std::string path, const std::string& problem);
    const std::string& Path() const noexcept { return path_; }

private:
    std::string path_;
};

// How enumerations are written: by number (stored data, chat payloads) or by value name
// (cloud-function arguments).
enum class EnumStyle { Number, Name };

struct ReadOptions {
    // Enumerations also by value name in any letter case, and the wider date-time forms.
    bool lenient = false;
    // Member names matched without regard to letter case (an exact match wins).
    bool caseInsensitiveNames = false;
};

// A read cursor over one JSON value. Cheap to copy; valid while the document lives.
class Reader {
public:
    explicit Reader(const nlohmann::json& value, ReadOptions options = {});

    const ReadOptions& Options() const { return options_; }
    // The same value read with other options (a record that is always read leniently).
    Reader With(ReadOptions options) const;
    const std::string& Path() const { return path_; }
    // The document's own value: where "{}" stands for an empty list and "[]" for an empty map.
    bool IsRoot() const { return root_; }

    bool IsNull() const;
    bool IsString() const;
    bool IsEmptyObject() const;
    bool IsEmptyArray() const;

    // Absent members answer nothing.
    std::optional<Reader> Member(std::string_view name) const;
    // Fails unless the value is an object.
    void RequireObject() const;
    std::vector<std::pair<std::string, Reader>> ObjectMembers() const;
    std::vector<Reader> ArrayElements() const;

    bool Bool() const;
    // A number, or text holding one; integral and within [min, max].
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    double Number() const;
    std::string String() const;
    DateTime Date() const;
    // True for a number and for text holding an integer.
    bool HoldsInteger() const;

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    Reader(const nlohmann::json* value, ReadOptions options, std::string path);
    const nlohmann::json* value_;
    ReadOptions options_;
    std::string path_;
    bool root_ = true;
};

// A write cursor over one JSON value; the methods are const because they change the document,
// not the cursor.
class Writer {
public:
    explicit Writer(nlohmann::json& out, EnumStyle style = EnumStyle::Number);

    EnumStyle Style() const { return style_; }
    // Turns the value into an object (if it is not one) and answers the member.
    Writer Member(std::string_view name) const;
    // Turns the value into an array (if it is not one) and answers a new last element.
    Writer Append() const;
    void EmptyObject() const;
    void EmptyArray() const;

    void Null() const;
    void Bool(bool value) const;
    void Integer(std::int64_t value) const;
    void Unsigned(std::uint64_t value) const;
    // Written with the shortest digits that read back as the same float (0.1, not 0.100000001).
    void Float(float value) const;
    void String(std::string_view value) const;
    void Date(DateTime value) const;

private:
    nlohmann::json* out_;
    EnumStyle style_;
};

// Owns a JSON value, so that callers need not include the JSON library.
class Document {
public:
    Document();
    ~Document();
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;

    // Syntax errors raise ReadError with an empty path.
    static Document Parse(std::string_view text);
    const nlohmann::json& Root() const { return *root_; }
    nlohmann::json& Root() { return *root_; }
    std::string Dump() const;

private:
    std::unique_ptr<nlohmann::json> root_;
};

// Scalars.
void ReadJson(const Reader& in, bool& value);
void ReadJson(const Reader& in, std::int32_t& value);
void ReadJson(const Reader& in, std::uint32_t& value);
void ReadJson(const Reader& in, float& value);
void ReadJson(const Reader& in, std::string& value);
void ReadJson(const Reader& in, DateTime& value);
void WriteJson(const Writer& out, bool value);
void WriteJson(const Writer& out, std::int32_t value);
void WriteJson(const Writer& out, std::uint32_t value);
void WriteJson(const Writer& out, float value);
void WriteJson(const Writer& out, const std::string& value);
void WriteJson(const Writer& out, DateTime value);

// Enumerations: numbers (or text holding one); names too when lenient. Undefined numbers fail.
template <NamedEnum E>
void ReadJson(const Reader& in, E& value) {
    if (in.Options().lenient && in.IsString() && !in.HoldsInteger()) {
        const auto text = in.String();
        if (const auto named = EnumFromName<E>(text, true)) {
            value = *named;
            return;
        }
        in.Fail("\"" + text + "\" names no value");
    }
    if (in.IsString() && !in.HoldsInteger()) in.Fail("expected the number of a value, not a name");
    const auto number = in.Integer(INT32_MIN, INT32_MAX);
    if (!EnumIsDefined<E>(number)) in.Fail(std::to_string(number) + " is not a defined value");
    value = static_cast<E>(number);
}

template <NamedEnum E>
void WriteJson(const Writer& out, E value) {
    if (out.Style() == EnumStyle::Name) {
        out.String(EnumName(value));
    } else {
        out.Integer(EnumToNumber(value));
    }
}

// Containers. null reads as empty (or as nothing for an optional).
template <class T>
void ReadJson(const Reader& in, std::optional<T>& value) {
    if (in.IsNull()) {
        value.reset();
        return;
    }
    T result{};
    ReadJson(in, result);
    value = std::move(result);
}

template <class T>
void ReadJson(const Reader& in, std::vector<T>& value) {
    std::vector<T> result;
    if (!in.IsNull() && !(in.IsRoot() && in.IsEmptyObject())) {
        for (const auto& element : in.ArrayElements()) {
            T item{};
            ReadJson(element, item);
            result.push_back(std::move(item));
        }
    }
    value = std::move(result);
}

template <class T>
void ReadJson(const Reader& in, std::map<std::string, T>& value) {
    std::map<std::string, T> result;
    if (!in.IsNull() && !(in.IsRoot() && in.IsEmptyArray())) {
        for (const auto& [key, member] : in.ObjectMembers()) {
            T item{};
            ReadJson(member, item);
            result.insert_or_assign(key, std::move(item));
        }
    }
    value = std::move(result);
}

template <class T>
void WriteJson(const Writer& out, const std::optional<T>& value) {
    if (value) {
        WriteJson(out, *value);
    } else {
        out.Null();
    }
}

template <class T>
void WriteJson(const Writer& out, const std::vector<T>& value) {
    out.EmptyArray();
    for (const auto& item : value) WriteJson(out.Append(), item);
}

template <class T>
void WriteJson(const Writer& out, const std::map<std::string, T>& value) {
    out.EmptyObject();
    for (const auto& [key, item] : value) WriteJson(out.Member(key), item);
}

// Records. A record's .cpp lists its members once, as a generic lambda over (visitor, record):
//   constexpr auto kMembers = [](auto& v, auto& r) { v("PlayerId", r.PlayerId); ... };
//   void ReadJson(const Json::Reader& in, PlayerRecord& r) { Json::ReadMembers(in, r, kMembers); }
//   void WriteJson(const Json::Writer& out, const PlayerRecord& r) { Json::WriteMembers(out, r, kMembers); }
// Reading starts from a default record and assigns the members present; absent members keep their
// defaults, undeclared ones are ignored, null gives the default record. A failure leaves `value` as it was.
struct MemberReader {
    const Reader& in;
    template <class F>
    void operator()(std::string_view name, F& field) const {
        if (const auto member = in.Member(name)) ReadJson(*member, field);
    }
};

struct MemberWriter {
    const Writer& out;
    template <class F>
    void operator()(std::string_view name, const F& field) const {
        WriteJson(out.Member(name), field);
    }
};

template <class T, class Members>
void ReadMembers(const Reader& in, T& value, const Members& members) {
    T result{};
    if (!in.IsNull()) {
        in.RequireObject();
        MemberReader visitor{in};
        members(visitor, result);
    }
    value = std::move(result);
}

template <class T, class Members>
void WriteMembers(const Writer& out, const T& value, const Members& members) {
    out.EmptyObject();
    MemberWriter visitor{out};
    members(visitor, value);
}

// Entry points.
template <class T>
T Read(const nlohmann::json& json, ReadOptions options = {}) {
    T value{};
    ReadJson(Reader(json, options), value);
    return value;
}

template <class T>
T Parse(std::string_view text, ReadOptions options = {}) {
    const auto document = Document::Parse(text);
    return Read<T>(document.Root(), options);
}

template <class T>
void Write(nlohmann::json& out, const T& value, EnumStyle style = EnumStyle::Number) {
    WriteJson(Writer(out, style), value);
}

template <class T>
std::string Dump(const T& value, EnumStyle style = EnumStyle::Number) {
    Document document;
    Write(document.Root(), value, style);
    return document.Dump();
}

}  // namespace Orvik::Json
