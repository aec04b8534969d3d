/*
 * Maps addresses to template builders in one process-wide table.
 */
#include "platform/assets/TemplateRegistry.h"

#include <map>

namespace Platform::Assets {
namespace {

// A function-local static is built on first use, so registration also works from the initializers
// of other static objects.
std::map<std::string, TemplateRegistry::Builder>& Builders() {
    static std::map<std::string, TemplateRegistry::Builder> builders;
    return builders;
}

}  // namespace

// A second registration for an address replaces the first.
void TemplateRegistry::Register(const std::string& address, Builder builder) { Builders()[address] = std::move(builder); }

void TemplateRegistry::Unregister(const std::string& address) { Builders().erase(address); }

TemplateRegistry::Builder TemplateRegistry::Find(const std::string& address) {
    auto it = Builders().find(address);
    // An unknown address gives an empty function, which the caller must test before calling.
    return it == Builders().end() ? Builder{} : it->second;
}

std::vector<std::string> TemplateRegistry::Addresses() {
    std::vector<std::string> addresses;
    for (const auto& entry : Builders()) addresses.push_back(entry.first);
    return addresses;
}

}  // namespace Platform::Assets
