#include <gtest/gtest.h>

#include <set>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterEye.h"
#include "src/battle/character/NetworkCharacter.h"
#include "tests/match/GameServerFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Math::Quaternion;
using Platform::Math::Vector3;

class ProductionCharacterEyeTest : public GameServerFixture {};

// Every character the server spawns from the shipped template aims with its own eye: looking up
// into the open sky puts the aim point at the far end of the camera's view, and dropping the focus
// puts it just ahead of the character.
TEST_F(ProductionCharacterEyeTest, EveryShippedCharacterAimsWhereItsCameraLooks) {
    ASSERT_NE(StartGameServer(), nullptr);
    auto characters = gameServer->MainCharacters();
    ASSERT_EQ(characters.size(), 5u);
    auto* camera = Platform::Core::GameObject::Create("Camera")->transform();
    std::set<const Battle::CharacterEye*> eyes;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        SCOPED_TRACE(i);
        auto* character = characters[i]->CharacterBehaviour();
        auto* eye = character->CharacterEyeComponent();
        ASSERT_NE(eye, nullptr);
        EXPECT_EQ(eye->gameObject(), character->gameObject());
        eyes.insert(eye);

        camera->SetPosition(character->transform()->position() + Vector3(0, 1.6f, -2.0f));
        camera->SetRotation(Quaternion::Euler(-60.0f, 0.0f, 0.0f));
        eye->UpdateFocusWithCamera(character, camera, true);
        const Vector3 far = camera->position() + camera->forward() * Battle::CharacterEye::MaxFarDistance;
        EXPECT_LT(Vector3::Distance(eye->CurrentFocus.Position, far), 0.01f);
        EXPECT_EQ(eye->CurrentFocus.FocusTargetType, Battle::FocusTargetType::Default);
        EXPECT_FALSE(character->HasFocusTarget());

        character->Unfocus();
        auto* from = character->Eye();
        const Vector3 ahead = (from ? from->position() : character->transform()->position()) + character->transform()->forward();
        EXPECT_LT(Vector3::Distance(eye->CurrentFocus.Position, ahead), 0.01f);
    }
    EXPECT_EQ(eyes.size(), characters.size()) << "one eye per character, not a shared one";
}

}  // namespace
}  // namespace Orvik::Testing
