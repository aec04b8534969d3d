/*
 * Keeps one process-wide map from marker kind to builder function, which stage building looks up
 * by kind.
 */
#include "src/network/StageObjectBuilders.h"

#include <map>

namespace Orvik::Network {

namespace {
// Created on first use, so builders can also be registered during static initialization.
std::map<std::string, StageObjectBuilders::Builder>& Builders() {
    static std::map<std::string, StageObjectBuilders::Builder> builders;
    return builders;
}
}  // namespace

void StageObjectBuilders::Register(const std::string& kind, Builder builder) { Builders()[kind] = std::move(builder); }
void StageObjectBuilders::Unregister(const std::string& kind) { Builders().erase(kind); }
// Returns a copy, or an empty function for an unknown kind; test it before calling.
StageObjectBuilders::Builder StageObjectBuilders::Find(const std::string& kind) {
    auto it = Builders().find(kind);
    return it == Builders().end() ? Builder() : it->second;
}

}  // namespace Orvik::Network
