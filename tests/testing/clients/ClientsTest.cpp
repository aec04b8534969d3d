#include <gtest/gtest.h>

#include "tests/testing/ClientsFixture.h"

namespace Orvik::Testing {
namespace {

using ClientsTest = ClientsFixture;

TEST_F(ClientsTest, EachClientLogsInAsItsOwnAccount) {
    const int first = AddClient("First");
    const int second = AddClient("Second");
    EXPECT_NE(PlayerId(first), PlayerId(second));
}

}  // namespace
}  // namespace Orvik::Testing
