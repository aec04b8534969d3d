#include <gtest/gtest.h>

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

    // The frames (by index from 1) that show the closed eyes over a span of seconds.
    std::vector<int> ClosedFrames(float seconds) {
        std::vector<int> closed;
        for (int frame = 1; frame <= FramesFor(seconds); ++frame) {
            RunFrames(1);
            if (DrawnFaceIndex() == static_cast<float>(FaceTestClosedEyes)) closed.push_back(frame);
        }
        return closed;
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

TEST_F(FaceControlTest, BlinksFirstWhenTheCounterPassesTheWaitAndThenEveryCycle) {
    face->execute = true;
    face->eyeBlinkOn = true;
    auto closed = ClosedFrames(40.0f);
    ASSERT_FALSE(closed.empty());
    // The first wait is 5 s: the closed eyes show in the frame the counter passes it, not before.
    EXPECT_EQ(closed.front(), FramesFor(5.0f) + 1);
    // Later waits are drawn from 5 to 7 s and the counter restarts 1.5 s past the latest one, so the
    // closed eyes come back 5 to 7 s after each restart: a cycle is 6.5 to 8.5 s.
    std::vector<int> starts{closed.front()};
    for (std::size_t i = 1; i < closed.size(); ++i)
        if (closed[i] != closed[i - 1] + 1) starts.push_back(closed[i]);
    ASSERT_GE(starts.size(), 4u);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const float gap = static_cast<float>(starts[i] - starts[i - 1]) * FaceTestFrame;
        EXPECT_GT(gap, 6.5f - 2 * FaceTestFrame) << "cycle " << i;
        EXPECT_LT(gap, 8.5f + 3 * FaceTestFrame) << "cycle " << i;
    }
    // Between blinks the authored face shows.
    face->faceID = 1;
    RunUntil([&] { return face->eyeBlinkCountTime < 1.0f && face->eyeBlinkCountTime > 0.0f; });
    EXPECT_FLOAT_EQ(DrawnFaceIndex(), 2.0f);
}

TEST_F(FaceControlTest, ANewWaitBelowTheCounterShowsTheClosedEyesAgainNextFrame) {
    face->execute = true;
    face->eyeBlinkOn = true;
    face->eyeBlinkTime = 0.0f;       // new waits from 0 to 2 s, already passed at the first blink
    face->eyeBlinkCloseTime = 10.0f;  // the counter runs on past them
    auto closed = ClosedFrames(6.0f);
    ASSERT_GE(closed.size(), 2u);
    EXPECT_EQ(closed[0], FramesFor(5.0f) + 1);
    EXPECT_EQ(closed[1], closed[0] + 1);
    EXPECT_EQ(closed.back(), FramesFor(6.0f));
}

TEST_F(FaceControlTest, WithoutBlinkingTheCounterRestartsEvery6Point5Seconds) {
    face->execute = true;
    float longest = 0.0f;
    std::vector<int> restarts;
    for (int frame = 1; frame <= FramesFor(14.0f); ++frame) {
        RunFrames(1);
        EXPECT_NE(DrawnFaceIndex(), static_cast<float>(FaceTestClosedEyes)) << "frame " << frame;
        longest = std::max(longest, face->eyeBlinkCountTime);
        if (face->eyeBlinkCountTime == 0.0f) restarts.push_back(frame);
    }
    EXPECT_LE(longest, 6.5f);
    ASSERT_EQ(restarts.size(), 2u);
    EXPECT_EQ(restarts[0], FramesFor(6.5f) + 1);
    EXPECT_EQ(restarts[1] - restarts[0], FramesFor(6.5f) + 1);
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
