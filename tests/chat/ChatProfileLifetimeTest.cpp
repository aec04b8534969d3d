#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "src/ui/UIRoot.h"
#include "tests/chat/ChatFixture.h"

namespace Orvik::Testing {
namespace {

using ChatProfileLifetimeTest = ChatFixture;

// The chat's "open profile" makes the profile screen first; a chat gone meanwhile (its scene
// changed) shows nothing when the screen arrives.
TEST_F(ChatProfileLifetimeTest, AProfileMadeAfterTheChatWentIsNotShown) {
    ChatUIArg arg;
    arg.DefaultChatType = ChatType::Lobby;
    Open(arg);
    holdProfiles = true;
    auto opening = presenter->OpenProfile("b");
    ASSERT_EQ(heldProfiles.size(), 1u);
    Platform::Core::Object::Destroy(presenter->gameObject());
    RunFrames(1);
    auto* made = Platform::Core::GameObject::Create("OtherPlayerProfile")->AddComponent<UI::UIRoot>();
    heldProfiles[0].TrySetResult(made);
    EXPECT_TRUE(opening.IsCompleted());
    EXPECT_EQ(modals, 0);
}

}  // namespace
}  // namespace Orvik::Testing
