#pragma once
#include <boost/asio/error.hpp>
#include <boost/system/error_code.hpp>
#include <cerrno>

namespace Orvik::Services::Http {

// Accept errors that pass once descriptors or buffers are freed: a listener waits a little before
// accepting again, since retrying at once would spin.
inline bool OutOfResources(const boost::system::error_code& ec) {
    if (ec.category() != boost::asio::error::get_system_category()) return false;
    int value = ec.value();
    return value == EMFILE || value == ENFILE || value == ENOBUFS || value == ENOMEM;
}

}  // namespace Orvik::Services::Http
