#pragma once
#include <exception>
#include <string>

#include "platform/async/Task.h"

namespace Orvik {

// The dialogs of the application object, for code that receives it by injection. Each task ends
// when the dialog has been closed (or destroyed).
class IApp {
public:
    virtual ~IApp() = default;
    virtual Platform::Async::Task<> NotifyInformation(std::string title, std::string message) = 0;
    virtual Platform::Async::Task<> NotifyError(std::string title, std::string message) = 0;
    virtual Platform::Async::Task<> NotifyError(std::exception_ptr exception) = 0;
};

}  // namespace Orvik
