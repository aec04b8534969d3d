#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "apps/orvik/EmbeddedServices.h"

// What the tests that run the built client against its services share: the players they seed, the
// clients' data folders and options, and reading back what the clients wrote.
namespace Orvik::Testing::ClientRoad {

std::string ReadText(const std::string& path);

// What a screenshot shows: its size and how many of its pixels differ from its commonest colour
// (none when it cannot be read).
struct Picture {
    int width = 0;
    int height = 0;
    std::size_t drawn = 0;
};
Picture ReadPicture(const std::string& path);

// Players who have done the tutorials, one on each device of `deviceIds`, in the backend database
// of `servicesDir` (whose title is the shipped one), so that the title's start leads home; their ids.
// A refused call fails the test and ends the list there.
std::vector<std::string> SeedReturningPlayers(const std::string& servicesDir, const std::vector<std::string>& deviceIds);

// The client's data folder as the device `deviceId`.
void MakeDevice(const std::string& dataDir, const std::string& deviceId);

// The client options that reach the services.
std::vector<std::string> ServiceOptions(const Client::EmbeddedServices& services);

}  // namespace Orvik::Testing::ClientRoad
