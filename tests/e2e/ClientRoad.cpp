/*
 * Prepares and inspects what end-to-end runs of the client work on. Players are created through a
 * backend opened in this process on the services' data folder; the same device identifiers then go
 * into the clients' data folders, and the service addresses become command-line options, so a
 * started client logs in as its seeded player. After a run, logs and screenshots are read back
 * from disk.
 */
#include "tests/e2e/ClientRoad.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "services/backend/BackendService.h"
#include "services/http/HttpRequest.h"
#include "src/settings/AppSetting.h"

namespace Orvik::Testing::ClientRoad {

using json = nlohmann::json;

// A file that cannot be opened gives an empty string, so a caller sees missing text and not an
// error.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Picture ReadPicture(const std::string& path) {
    Picture picture;
    png_image image;
    // libpng's simplified reader requires a zeroed structure with the version filled in before the
    // first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
    // The format must be set before the buffer is sized, because PNG_IMAGE_SIZE depends on it; RGB
    // takes three bytes per pixel.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    std::map<std::uint32_t, std::size_t> counts;
    // Packs each pixel into one number to count equal colours: 255, 128, 0 becomes 0xFF8000.
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) ++counts[rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]];
    std::size_t commonest = 0;
    for (const auto& [colour, count] : counts) commonest = std::max(commonest, count);
    // A 1200 by 540 picture has 648000 pixels; if 600000 share one colour, 48000 count as drawn,
    // and a blank picture gives 0.
    picture.drawn = rgb.size() / 3 - commonest;
    return picture;
}

std::vector<std::string> SeedReturningPlayers(const std::string& servicesDir, const std::vector<std::string>& deviceIds) {
    std::vector<std::string> players;
    Services::Backend::BackendServiceOptions options;
    options.dataDir = servicesDir;
    options.seedDir = ORVIK_SOURCE_DIR "/assets/services";
    std::filesystem::create_directories(servicesDir);
    auto backend = Client::EmbeddedServices::OpenBackend(options);
    // Hands the request straight to the backend's handler, without a network. The ticket is sent
    // only when given, since the login that yields it has none yet.
    auto call = [&](const std::string& operation, const json& body, const std::string& ticket = {}) {
        Services::Http::HttpRequest request;
        request.method = "POST";
        request.target = "/api/" + operation;
        request.body = body.dump();
        if (!ticket.empty()) request.headers.emplace_back("X-SessionTicket", ticket);
        return json::parse(backend->Handle(request).body);
    };
    for (const auto& deviceId : deviceIds) {
        auto login = call("LoginWithAndroidDeviceId",
                          {{"TitleId", AppSetting::BackendTitleId()}, {"AndroidDeviceId", deviceId}, {"CreateAccount", true}});
        EXPECT_TRUE(login.contains("Data")) << login.dump();
        // EXPECT does not stop the function, so it returns here before using the absent data; the
        // shorter list tells the caller.
        if (!login.contains("Data")) return players;
        players.push_back(login["Data"].value("PlayFabId", ""));
        json tutorials = {{"KillerTutorial", true}, {"SurvivorTutorial", true}, {"CharacterStoryTutorial", true},
                          {"GachaTutorial", true}, {"PortableItemTutorial", true}};
        // The tutorial flags travel as JSON text inside the JSON body, hence the inner dump().
        auto update = call("UpdateUserData", {{"Data", {{"TutorialProgression", tutorials.dump()}}}},
                           login["Data"]["SessionTicket"].get<std::string>());
        EXPECT_TRUE(update.contains("Data")) << update.dump();
    }
    return players;
}

void MakeDevice(const std::string& dataDir, const std::string& deviceId) {
    std::filesystem::create_directories(dataDir);
    // This must be written before the client starts: without a valid identifier in the file a new
    // one is made, and the client would not be the seeded player.
    std::ofstream(dataDir + "/device-id") << deviceId << "\n";
}

std::vector<std::string> ServiceOptions(const Client::EmbeddedServices& services) {
    // Each option is followed by its value, so the list can be appended to a command line as it
    // stands.
    return {"--backend-url", services.BackendUrl(), "--identity-url", services.IdentityUrl(), "--realtime-url",
            services.RealtimeDirectoryUrl(), "--push-url", services.PushUrl()};
}

}  // namespace Orvik::Testing::ClientRoad
