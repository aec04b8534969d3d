/*
 * Feeds JSON literals to FunctionArguments as a "Count" argument and checks that Int returns those
 * that fit 32 bits and throws CloudFunctionError for the rest, fractions and strings included.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "services/backend/CloudFunctionRegistry.h"
#include "services/backend/functions/FunctionArguments.h"

namespace Orvik::Services::Backend::Functions {
namespace {

TEST(FunctionArgumentsTest, IntegersOutsideThe32BitRangeAreRefusedWhateverTheirJsonForm) {
    struct Case {
        const char* json;
        std::optional<std::int32_t> read;  // none: refused
    };
    // The rows sit on both sides of each limit. The lowest value is written as a subtraction
    // because 2147483648 does not fit an int literal.
    const Case cases[] = {
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"0", 0},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        // Above the signed 64-bit range these arrive unsigned; read as signed they wrapped to -1 and 0.
        {"18446744073709551615", std::nullopt},
        {"18446744073709551616", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"1.5", std::nullopt},
        {"\"7\"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto argument = nlohmann::json::object({{"Count", nlohmann::json::parse(c.json)}});
        FunctionArguments args(argument);
        // Asks whether a value is expected, not whether it is nonzero: the "0" row takes this
        // branch.
        if (c.read) {
            EXPECT_EQ(args.Int("Count"), *c.read);
        } else {
            EXPECT_THROW(args.Int("Count"), CloudFunctionError);
        }
    }
}

}  // namespace
}  // namespace Orvik::Services::Backend::Functions
