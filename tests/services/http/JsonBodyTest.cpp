/*
 * Checks which Problem JsonBody::Parse reports for bodies that are too deep, not an object or not
 * JSON, with Nested generating bodies of an exact depth.
 */
#include "services/http/JsonBody.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace Orvik::Services::Http {
namespace {

// `levels` nested containers, the outermost an object: {"a":[[...[0]...]]}.
std::string Nested(int levels) {
    // Needs levels of at least 1, since a negative count would become a huge string size.
    // Nested(3) gives {"a":[[0]]}: one object and two arrays.
    std::string text = R"({"a":)" + std::string(levels - 1, '[') + "0" + std::string(levels - 1, ']') + "}";
    return text;
}

TEST(JsonBodyTest, TheLimitCountsNestedContainersWithTheBodyItselfAsTheFirst) {
    struct Case {
        std::string text;
        JsonBody::Problem problem;
    };
    // Against a limit of 64, depth 64 passes and 65 does not. An empty body counts as no problem,
    // unlike an empty array.
    for (const auto& c : {Case{Nested(64), JsonBody::Problem::None}, Case{Nested(65), JsonBody::Problem::TooDeep},
                          Case{Nested(1), JsonBody::Problem::None}, Case{R"({"a":{"b":{}}})", JsonBody::Problem::None},
                          Case{"", JsonBody::Problem::None}, Case{"[]", JsonBody::Problem::NotObject},
                          Case{"{", JsonBody::Problem::NotJson}}) {
        nlohmann::json out;
        EXPECT_EQ(JsonBody::Parse(c.text, 64, out), c.problem) << c.text.substr(0, 80);
    }
    nlohmann::json out;
    // The innermost empty object counts as a level too, so this body needs all three; the next one
    // also has three and fails at two.
    EXPECT_EQ(JsonBody::Parse(R"({"a":{"b":{}}})", 3, out), JsonBody::Problem::None);
    EXPECT_EQ(JsonBody::Parse(R"({"a":{"b":{"c":1}}})", 2, out), JsonBody::Problem::TooDeep);
}

}  // namespace
}  // namespace Orvik::Services::Http
