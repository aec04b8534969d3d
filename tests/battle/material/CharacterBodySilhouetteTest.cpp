/*
 * Checks how long a silhouette lasts, who sees it and which layer the renderers are on meanwhile.
 * Applying one moves the renderers to the silhouette layer; it holds for its duration, fades over
 * one second, and then the body's own layer returns. Two characters serve as sources and viewers,
 * of which one has control enabled and stands for the local player. The frame counts put the
 * checks just before and just after each change.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/math/Color.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "tests/battle/material/CharacterBodyMaterialFixture.h"

namespace Orvik::Battle {
namespace {

using Platform::Core::GameObject;
using Platform::Core::LayerMask;
using Platform::Math::Color;

// Elapsed time never reaches infinity, so such a silhouette holds until it is told to complete.
constexpr float kSilhouetteForever = std::numeric_limits<float>::infinity();

class CharacterBodySilhouetteTest : public Testing::CharacterBodyMaterialFixture {
protected:
    void SetUp() override {
        CharacterBodyMaterialFixture::SetUp();
        body = CreateBody();
        local = GameObject::Create("Local")->AddComponent<CharacterBehaviour>();
        // This one call sets the two characters apart: a silhouette from the controlled one is
        // drawn here, one from the other is not.
        local->SetControlEnabled(true);
        other = GameObject::Create("Other")->AddComponent<CharacterBehaviour>();
        RunFrames(1);
    }

    // The layer and the outline are read from the renderer, so the tests see what is drawn and not
    // what the component believes.
    int Layer() const { return FirstRenderer(*body).gameObject()->layer(); }
    Color Outline() const { return Drawn(FirstRenderer(*body)).GetColor("_SilhouetteColor"); }

    CharacterBodyMaterial* body = nullptr;
    CharacterBehaviour* local = nullptr;
    CharacterBehaviour* other = nullptr;
};

TEST_F(CharacterBodySilhouetteTest, AFiveSecondSilhouetteHoldsThenFadesOverOneSecond) {
    EXPECT_EQ(Layer(), LayerMask::Character) << "the body starts on the character layer";
    body->ApplySilhouette(local, Color(1.0f, 0.0f, 0.0f, 1.0f), 5.0f);
    RunFrames(1);
    EXPECT_EQ(Layer(), LayerMask::Silhouette);
    EXPECT_EQ(Outline(), Color(1.0f, 0.0f, 0.0f, 1.0f));

    // With the frame above this makes 294 frames, or 4.9 s, just inside the five-second hold.
    RunFrames(FramesFor(4.9f) - 1);
    EXPECT_FLOAT_EQ(Outline().a, 1.0f) << "full strength for the whole duration";
    // 294 + 36 = 330 frames is 5.5 s, half a second into the fade.
    RunFrames(FramesFor(0.6f));
    EXPECT_NEAR(Outline().a, 0.5f, 1e-3f) << "half a second into the fade";
    EXPECT_EQ(Layer(), LayerMask::Silhouette);
    // Frame 358 of 360: the fade is almost over, but the layer must not change early. The three
    // frames after it reach 361, just past the end.
    RunFrames(FramesFor(0.5f) - 2);
    EXPECT_EQ(Layer(), LayerMask::Silhouette);
    RunFrames(3);
    EXPECT_EQ(Layer(), LayerMask::Character) << "back on its layer once the fade ends";
    EXPECT_FALSE(body->EnabledSilhouette());
    EXPECT_FALSE(body->IsEnabledSilhouette(local));
}

TEST_F(CharacterBodySilhouetteTest, TheEarlierSilhouetteIsDrawnUntilItCompletes) {
    body->ApplySilhouette(local, Color(1.0f, 0.0f, 0.0f, 1.0f), 1.0f);
    body->ApplySilhouette(local, Color(0.0f, 0.0f, 1.0f, 1.0f), 10.0f);
    // The first silhouette holds for 1 s and fades for 1 s, so at 1.5 s it is red at half alpha,
    // with no blue mixed in.
    RunFrames(FramesFor(1.5f));
    EXPECT_EQ(Outline(), Color(1.0f, 0.0f, 0.0f, 0.5f)) << "the earlier one while it fades";
    // At 2.1 s the first is gone and the second shows at full strength.
    RunFrames(FramesFor(0.6f));
    EXPECT_EQ(Outline(), Color(0.0f, 0.0f, 1.0f, 1.0f));
}

TEST_F(CharacterBodySilhouetteTest, WhoSeesASilhouetteDependsOnItsSource) {
    struct Case {
        const char* name;
        bool fromOther;
        bool fromNone;
        bool drawn;
        bool seenByLocal;
        bool seenByOther;
    };
    // Being drawn on this peer and being enabled for a given character are separate answers. A
    // silhouette from the other character is not drawn here, yet it counts as enabled when asked
    // for that character; one without a source counts for both.
    const Case cases[] = {
        {"the local player's", false, false, true, true, false},
        {"another peer's character's", true, false, false, false, true},
        {"nobody's (the treasure)", false, true, true, true, true},
    };
    for (const auto& c : cases) {
        auto* target = CreateBody(std::string("Target ") + c.name);
        RunFrames(1);
        const CharacterBehaviour* from = c.fromNone ? nullptr : (c.fromOther ? other : local);
        target->ApplySilhouette(from, Color(1.0f, 0.0f, 0.0f, 1.0f), c.fromNone ? kSilhouetteForever : 3.0f);
        RunFrames(2);
        EXPECT_EQ(target->EnabledSilhouette(), c.drawn) << c.name;
        EXPECT_EQ(FirstRenderer(*target).gameObject()->layer() == LayerMask::Silhouette, c.drawn) << c.name;
        EXPECT_EQ(target->IsEnabledSilhouette(local), c.seenByLocal) << c.name;
        EXPECT_EQ(target->IsEnabledSilhouette(other), c.seenByOther) << c.name;
    }
}

TEST_F(CharacterBodySilhouetteTest, CompleteStartsTheFadeAndAnEndlessOneLastsUntilThen) {
    auto endless = body->ApplySilhouette(nullptr, Color(0.0f, 1.0f, 1.0f, 1.0f), kSilhouetteForever);
    RunFrames(FramesFor(30.0f));
    EXPECT_FLOAT_EQ(Outline().a, 1.0f);
    EXPECT_FALSE(endless->IsCompleted());

    // Disabling does not cut the silhouette off. It ends the hold and starts the usual one-second
    // fade, so the alpha is still one half after 30 frames.
    body->DisableAllSilhouette();
    RunFrames(FramesFor(0.5f));
    EXPECT_NEAR(Outline().a, 0.5f, 1e-3f);
    RunFrames(FramesFor(0.5f) + 1);
    // The handle outlives the body's own record, so it can still be asked once the body has
    // dropped the silhouette.
    EXPECT_TRUE(endless->IsCompleted());
    EXPECT_EQ(Layer(), LayerMask::Character);
    EXPECT_FALSE(body->IsEnabledSilhouette(local)) << "dropped from the body";
}

TEST_F(CharacterBodySilhouetteTest, ADurationThatIsNoNumberOnlyFades) {
    auto silhouette =
        body->ApplySilhouette(nullptr, Color(1.0f, 0.0f, 0.0f, 1.0f), std::numeric_limits<float>::quiet_NaN());
    RunFrames(FramesFor(0.5f));
    // A NaN duration gives no hold at all, so the fade is half done after 0.5 s. The tolerance
    // leaves room for one frame, about 0.017.
    EXPECT_NEAR(Outline().a, 0.5f, 0.02f);
    RunFrames(FramesFor(0.6f));
    EXPECT_TRUE(silhouette->IsCompleted());
    EXPECT_EQ(Layer(), LayerMask::Character);
}

TEST_F(CharacterBodySilhouetteTest, SetLayerDuringASilhouetteMovesTheRenderersAtOnceAndSticks) {
    body->ApplySilhouette(local, Color(1.0f, 0.0f, 0.0f, 1.0f), 1.0f);
    RunFrames(1);
    ASSERT_EQ(Layer(), LayerMask::Silhouette);
    body->SetLayer(LayerMask::XRay);
    // No frame has run since SetLayer, so the call itself must move the renderers.
    EXPECT_EQ(Layer(), LayerMask::XRay);
    // One second of hold and one of fade are over by now. The layer restored at the end must be
    // the one set meanwhile, not the character layer from before.
    RunFrames(FramesFor(2.1f));
    EXPECT_EQ(Layer(), LayerMask::XRay) << "the cached layer once the silhouette ends";
}

TEST_F(CharacterBodySilhouetteTest, ASourceDestroyedCountsAsNone) {
    // This character never gets control, so while it lives its silhouette would not be drawn on
    // this peer. Being drawn after the destruction shows that the source now counts as none.
    auto* gone = GameObject::Create("Gone")->AddComponent<CharacterBehaviour>();
    auto silhouette = body->ApplySilhouette(gone, Color(1.0f, 0.0f, 0.0f, 1.0f), 2.0f);
    Platform::Core::Object::Destroy(gone->gameObject());
    RunFrames(2);  // destroyed at the end of the first
    EXPECT_EQ(silhouette->From(), nullptr);
    EXPECT_TRUE(silhouette->IsEnabled());
    EXPECT_TRUE(body->EnabledSilhouette()) << "drawn for everyone";
    EXPECT_TRUE(body->IsEnabledSilhouette(other));
}

}  // namespace
}  // namespace Orvik::Battle
