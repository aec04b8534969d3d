#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "src/ui/ConfirmationDialog.h"
#include "tests/home/HomeScreenFixture.h"

namespace Orvik::Testing {

// The booted shell with the backend in process and the shipped master data, skill screens and
// icons, where a test gives the logged-in player characters, stairs, slots and skill points.
class SkillScreenFixture : public HomeScreenFixture {
protected:
    static constexpr const char* Aoi = "42a9a3af-c89a-40f4-80d2-b0a2a432fb37";
    static constexpr const char* Ren = "db251068-9e02-4535-9811-04cf75d3f98b";
    static constexpr const char* Caretaker = "e3103f90-f2c2-4923-8000-57de673f5c4f";
    static constexpr const char* SilentSteps = "209eef23-4974-4d6e-bd12-816aa014aaea";
    static constexpr const char* Tenacity = "140f1e9f-5290-4b66-8b8a-f8d8a4fff5b7";
    static constexpr const char* Hideaway = "b281021e-e138-47c4-84a0-2304b093b328";
    static constexpr const char* FightingSpirit = "33f9ae34-1583-46d1-a881-ad61170c2c45";

    void SetUp() override;
    void TearDown() override;

    // Boots and logs in a new player.
    void Start();
    void Grant(const std::vector<std::string>& itemIds);
    // Each character's learned steps: (skill id, level) in step order.
    using Steps = std::vector<std::pair<std::string, int>>;
    void SetStairs(const std::vector<std::pair<std::string, Steps>>& stairs);
    void SetSlot(const std::string& characterId, const std::vector<std::string>& skillIds);
    void SetPoints(const std::string& characterId, int points);
    int Points(const std::string& characterId);
    std::vector<std::string> StoredSlot(const std::string& characterId);
    // The arguments of each call of that cloud function so far.
    std::vector<nlohmann::ordered_json> Calls(const std::string& functionName) const;

    // A tap as a finger makes it: nothing while the button is not interactable.
    static void Tap(Platform::UI::Button* button);
    static UI::ConfirmationDialog* Question();
    // Answers the open question.
    void Answer(bool yes);
};

}  // namespace Orvik::Testing
