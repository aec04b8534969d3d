#pragma once
#include <cstddef>

#include "services/backend/CloudFunctionRegistry.h"

namespace Orvik::Services::Backend::Functions {

class FunctionArguments;
class FunctionSession;

// "OpenPresentBoxes" {PresentBoxIds}: opens the caller's own presents (item instances of the class
// "PresentBox" that have not expired), each named once. An unknown, foreign, expired or repeated
// id refuses the whole call with nothing opened. Each present goes and its bundle is granted; the
// grant is recorded in both the grant and the present box histories.
class OpenPresentBoxesFunction {
public:
    static constexpr const char* Name = "OpenPresentBoxes";
    static constexpr const char* PresentBoxClass = "PresentBox";
    // One page of the box is ten; a call names at most this many.
    static constexpr std::size_t MaxIds = 100;

    static CloudFunctionAnswer Run(FunctionSession& session, const FunctionArguments& args);
};

}  // namespace Orvik::Services::Backend::Functions
