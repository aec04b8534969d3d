#pragma once
#include <string>

namespace Orvik::Network {

// An entry of a template index: a template's address and the file that describes it, relative to
// the index's folder.
struct TemplateIndexEntry {
    std::string address;
    std::string file;
};

}  // namespace Orvik::Network
