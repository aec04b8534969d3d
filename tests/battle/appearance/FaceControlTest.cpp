#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/math/Random.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/battle/body/CharacterFaceControl.h"
#include "tests/battle/material/CharacterBodyMaterialFixture.h"

namespace {

using Orvik::Battle::CharacterBodyMaterial;
using Orvik::Battle::CharacterFaceControl;
using Platform::Core::GameObject;
using Platform::Render::SkinnedMeshRenderer;

constexpr float FaceTestFrame = 1.0f / 60.0f;
constexpr int FaceTestClosedEyes = 9;

// A face mesh with two expressions and three authored faces: plain, smiling, and one whose shape the
// mesh lacks.
class FaceControlTest : public Orvik::Testing::CharacterBodyMaterialFixture {
protected:
    void SetUp() override {
        CharacterBodyMaterialFixture::SetUp();
        Platform::Math::Random::InitState(37);
        root = GameObject::Create("Model");
        auto* faceObject = GameObject::Create("Face", root->transform());
        mesh = faceObject->AddComponent<SkinnedMeshRenderer>();
        mesh->SetSharedMaterial(TintedMaterial(Color::white()));
        mesh->SetSharedMesh(std::make_shared<Platform::Render::Mesh>(
            "Face", std::vector<std::string>{"blendShape_face.smile", "blendShape_face.angry"}));
        face = faceObject->AddComponent<CharacterFaceControl>();
        face->targetSkinmesh = mesh;
        face->eyeBlinkID = FaceTestClosedEyes;
        face->faceControls = {{"plain", "", 0.0f}, {"smile", "smile", 2.0f}, {"sleepy", "sleepy", 4.0f}};
    }

    float DrawnFaceIndex() const { return Drawn(*mesh).GetFloat("_FaceIndex"); }

    // Frame by frame over a span of seconds: whether the closed eyes show and the counter after it.
    struct FaceTestFrameRecord {
        bool closed;
        float index;
        float counter;
    };
    std::vector<FaceTestFrameRecord> Record(float seconds) {
        std::vector<FaceTestFrameRecord> frames;
        for (int frame = 0; frame < FramesFor(seconds); ++frame) {
            RunFrames(1);
            frames.push_back({DrawnFaceIndex() == static_cast<float>(FaceTestClosedEyes), DrawnFaceIndex(), face->eyeBlinkCountTime});
        }
        return frames;
    }
    static std::vector<int> ClosedFrames(const std::vector<FaceTestFrameRecord>& frames) {
        std::vector<int> closed;
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (frames[i].closed) closed.push_back(static_cast<int>(i) + 1);
        return closed;
    }
    // The frames (from 1) after which the counter had restarted.
    static std::vector<int> Restarts(const std::vector<FaceTestFrameRecord>& frames) {
        std::vector<int> restarts;
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (frames[i].counter == 0.0f) restarts.push_back(static_cast<int>(i) + 1);
        return restarts;
    }

    GameObject* root = nullptr;
    SkinnedMeshRenderer* mesh = nullptr;
    CharacterFaceControl* face = nullptr;
};

TEST_F(FaceControlTest, TheAuthoredFaceShowsItsIndexAndOnlyItsShape) {
    struct Case {
        int faceID;
        float index;
        float smile;
        float angry;
    };
    // Beyond the list the default face shows; a shape the mesh lacks sets none.
    const Case cases[] = {{0, 0.0f, 0, 0}, {1, 2.0f, 100, 0}, {2, 4.0f, 0, 0}, {3, 0.0f, 0, 0}, {-1, 0.0f, 0, 0}};
    face->execute = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.faceID);
        mesh->SetBlendShapeWeight(1, 50);  // left over from elsewhere: reset by the step
        face->faceID = c.faceID;
        RunFrames(1);
        EXPECT_FLOAT_EQ(DrawnFaceIndex(), c.index);
        EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(0), c.smile);
        EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(1), c.angry);
    }
}

TEST_F(FaceControlTest, WithoutExecuteNothingIsWritten) {
    face->faceID = 1;
    mesh->SetBlendShapeWeight(1, 50);
    RunFrames(FramesFor(6.0f));
    EXPECT_FALSE(mesh->HasPropertyBlock());
    EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(0), 0);
    EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(1), 50);
    EXPECT_FLOAT_EQ(face->eyeBlinkCountTime, 0);
}

TEST_F(FaceControlTest, ValuesOthersSetOnTheMeshStay) {
    Platform::Render::MaterialPropertyBlock others;
    others.SetFloat("_Wet", 0.25f);
    mesh->SetPropertyBlock(others);
    face->execute = true;
    face->faceID = 1;
    RunFrames(2);
    EXPECT_FLOAT_EQ(Drawn(*mesh).GetFloat("_Wet"), 0.25f);
    EXPECT_FLOAT_EQ(DrawnFaceIndex(), 2.0f);
}

TEST_F(FaceControlTest, BlinksOnlyPastTheWaitAndRestartsWithinEachCycle) {
    face->execute = true;
    face->eyeBlinkOn = true;
    face->faceID = 1;
    const auto frames = Record(60.0f);
    const auto closed = ClosedFrames(frames);
    const auto restarts = Restarts(frames);
    ASSERT_FALSE(closed.empty());
    // The first wait is 5 s: the closed eyes show in the frame the counter passes it.
    EXPECT_NEAR(closed.front(), FramesFor(5.0f) + 1, 1);
    // Every wait is drawn from 5 to 7 s and the counter restarts more than 1.5 s past the latest:
    // a cycle lasts 6.5 to 8.5 s, and in each the eyes close at least once, never in its first 5 s.
    ASSERT_GE(restarts.size(), 6u);
    int cycleStart = 0;
    std::size_t next = 0;
    for (int restart : restarts) {
        const float length = static_cast<float>(restart - cycleStart) * FaceTestFrame;
        EXPECT_GE(length, 6.5f - FaceTestFrame) << "cycle ending at frame " << restart;
        EXPECT_LE(length, 8.5f + 2 * FaceTestFrame) << "cycle ending at frame " << restart;
        int blinks = 0;
        for (; next < closed.size() && closed[next] <= restart; ++next, ++blinks)
            EXPECT_GT(static_cast<float>(closed[next] - cycleStart) * FaceTestFrame, 5.0f - FaceTestFrame)
                << "closed at frame " << closed[next];
        EXPECT_GE(blinks, 1) << "cycle ending at frame " << restart;
        cycleStart = restart;
    }
    // Between blinks the authored face shows.
    EXPECT_LT(closed.size(), frames.size() / 10);
    for (const auto& frame : frames)
        if (!frame.closed) ASSERT_FLOAT_EQ(frame.index, 2.0f);
}

TEST_F(FaceControlTest, ANewWaitBelowTheCounterShowsTheClosedEyesAgainNextFrame) {
    face->execute = true;
    face->eyeBlinkOn = true;
    face->eyeBlinkTime = 0.0f;        // new waits from 0 to 2 s, already passed at the first blink
    face->eyeBlinkCloseTime = 10.0f;  // the counter runs on past them
    const auto closed = ClosedFrames(Record(6.0f));
    ASSERT_GE(closed.size(), 2u);
    EXPECT_NEAR(closed[0], FramesFor(5.0f) + 1, 1);
    EXPECT_EQ(closed[1], closed[0] + 1);
    EXPECT_EQ(closed.back(), FramesFor(6.0f));
}

TEST_F(FaceControlTest, WithoutBlinkingTheCounterRestartsEvery6Point5Seconds) {
    face->execute = true;
    const auto frames = Record(14.0f);
    EXPECT_TRUE(ClosedFrames(frames).empty());
    float longest = 0.0f;
    for (const auto& frame : frames) longest = std::max(longest, frame.counter);
    EXPECT_LE(longest, 6.5f);
    const auto restarts = Restarts(frames);
    ASSERT_EQ(restarts.size(), 2u);
    EXPECT_NEAR(restarts[0], FramesFor(6.5f) + 1, 1);
    EXPECT_NEAR(restarts[1] - restarts[0], FramesFor(6.5f) + 1, 1);
    EXPECT_FLOAT_EQ(face->eyeBlinkWaitTime, 5.0f);
}

TEST_F(FaceControlTest, WithABodyMaterialTheFaceWritesIntoTheBodysBlock) {
    AddRenderer(root, "Coat", TintedMaterial(Color::white()));
    auto* body = root->AddComponent<CharacterBodyMaterial>();
    body->characterFaceControl = face;
    face->execute = true;
    face->faceID = 1;
    RunFrames(2);
    ASSERT_EQ(face->MaterialPropertyBlock(), body->PropertyBlockOf(mesh));
    body->DamageFlashAmount(0.5f);
    RunFrames(1);
    // One block carries both the face and the body's values onto the face mesh.
    auto drawn = Drawn(*mesh);
    EXPECT_FLOAT_EQ(drawn.GetFloat("_FaceIndex"), 2.0f);
    EXPECT_TRUE(drawn.HasProperty("_DamageFlashAmount"));
    EXPECT_TRUE(drawn.HasProperty("_Color"));
    EXPECT_FALSE(Drawn(*body->Renderers().back().get()).HasProperty("_FaceIndex") &&
                 body->Renderers().back().get() != mesh);
}

}  // namespace
