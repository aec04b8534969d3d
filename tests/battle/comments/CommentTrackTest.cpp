/*
 * Checks that a comment track labels its clips with their comment text and has no effect on the
 * scene. A timeline with two clips of half a second is bound to a bystander object and played past
 * its end; the clip names are compared before and after Play, and the object tree is checked last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelineClip.h"
#include "src/battle/hud/comments/CommentClip.h"
#include "src/battle/hud/comments/CommentTrack.h"
#include "tests/testing/EngineFixture.h"

namespace {

using Orvik::Battle::CommentClip;
using Orvik::Battle::CommentTrack;

class CommentTrackTest : public Orvik::Testing::EngineFixture {};

// Building the mixer names every clip after its comment (a new clip's is "Comment"); playing the
// timeline through its clips leaves the scene as it was.
TEST_F(CommentTrackTest, ClipsAreNamedAfterTheirCommentsAndPlayNothing) {
    auto timeline = std::make_shared<Platform::Timeline::TimelineAsset>();
    auto track = timeline->CreateTrack<CommentTrack>("Notes");
    auto first = track->CreateClip<CommentClip>(0, 0.5);
    auto second = track->CreateClip<CommentClip>(0.5, 0.5);
    // The text has to be set before Play, because the clip names are taken from the comments when
    // the mixer is built.
    second->GetAsset<CommentClip>()->template_.commentText = "ここで扉が開く";
    EXPECT_NE(first->displayName, "Comment") << "named by its asset until the mixer is built";

    auto* object = Platform::Core::GameObject::Create("Director");
    auto* bystander = Platform::Core::GameObject::Create("Bystander", object->transform());
    auto* director = object->AddComponent<Platform::Timeline::PlayableDirector>();
    director->playableAsset = timeline;
    // Keeps the frame run below from starting the timeline, so that the explicit Play is what
    // builds the mixer.
    director->playOnAwake = false;
    // Binding the bystander gives the track an object it could act on, which makes the checks at
    // the end meaningful.
    director->SetGenericBinding(track.get(), bystander);
    RunFrames(1);
    director->Play();
    EXPECT_EQ(first->displayName, "Comment");
    EXPECT_EQ(second->displayName, "ここで扉が開く");
    // 90 frames are 1.5 s, while the second clip ends at 1 s, so both clips have started and
    // finished.
    RunFrames(90);
    EXPECT_TRUE(bystander->activeSelf());
    EXPECT_EQ(bystander->transform()->childCount(), 0);
    // The one child is the bystander itself; a higher count would mean that playing had created
    // something.
    EXPECT_EQ(object->transform()->childCount(), 1);
}

}  // namespace
