#pragma once
// Table-driven JSON checks for records: each case names a record type and carries fixtures written
// the way the backend sends them.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>

#include "src/data/Json.h"

namespace Orvik::Testing {

struct RecordCase {
    std::string name;
    // Every member set, in the form the writer produces: reading then writing gives it back.
    std::string full;
    // What a record read from "{}" writes: its defaults.
    std::string defaults;
    std::function<std::string(std::string_view)> readThenWrite;

    friend void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }
};

template <class T>
RecordCase Record(std::string name, std::string full, std::string defaults) {
    return RecordCase{std::move(name), std::move(full), std::move(defaults),
                      [](std::string_view text) { return Json::Dump(Json::Parse<T>(text)); }};
}

struct BadInputCase {
    std::string name;
    std::string json;
    std::string path;  // the member the error names
    std::function<void(std::string_view)> read;

    friend void PrintTo(const BadInputCase& c, std::ostream* os) { *os << c.name << ": " << c.json; }
};

template <class T>
BadInputCase BadInput(std::string name, std::string json, std::string path) {
    return BadInputCase{std::move(name), std::move(json), std::move(path),
                        [](std::string_view text) { (void)Json::Parse<T>(text); }};
}

inline nlohmann::json AsJson(std::string_view text) { return nlohmann::json::parse(text); }

inline void ExpectRoundTrip(const RecordCase& c) {
    EXPECT_EQ(AsJson(c.readThenWrite(c.full)), AsJson(c.full));
}

inline void ExpectDefaults(const RecordCase& c) {
    EXPECT_EQ(AsJson(c.readThenWrite("{}")), AsJson(c.defaults));
    // Unknown members are ignored.
    EXPECT_EQ(AsJson(c.readThenWrite(R"({"NotAMember": [1, {"x": null}]})")), AsJson(c.defaults));
}

inline void ExpectNamedError(const BadInputCase& c) {
    try {
        c.read(c.json);
        ADD_FAILURE() << "accepted " << c.json;
    } catch (const Json::ReadError& e) {
        EXPECT_EQ(e.Path(), c.path) << e.what();
    }
}

}  // namespace Orvik::Testing
