#pragma once
#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>

namespace Orvik::Testing {

// The failure as an E; a test failure when there is none or it is of another kind.
template <class E>
E ExpectFailure(std::exception_ptr failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const E& e) {
        return e;
    } catch (const std::exception& e) {
        ADD_FAILURE() << "another failure: " << e.what();
        throw;
    }
    ADD_FAILURE() << "no failure";
    throw std::logic_error("no failure");
}

}  // namespace Orvik::Testing
