/*
 * Checks that each enabled camera is reported once a frame, and that the volume stack read in that
 * callback is blended for that camera's position. A fog volume stands where the main camera is,
 * and an overlay camera stands far outside it. The listener notes the camera's name with the
 * density it sees, so a stack left over from another camera would show as a wrong number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Volume.h"
#include "platform/render/VolumeManager.h"
#include "platform/render/VolumeStack.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderPipelineManager.h"
#include "tests/testing/EngineFixture.h"

namespace Platform::UI {
namespace {

// A minimal volume component whose one parameter defaults to 0, the density read wherever no
// volume reaches. Parameters returns a pointer to a member, so it is valid only as long as the
// component lives.
class RenderPipelineFog final : public Platform::Render::VolumeComponent {
public:
    Platform::Render::FloatParameter density{0.0f};
    std::vector<Platform::Render::VolumeParameterBase*> Parameters() override { return {&density}; }
    std::unique_ptr<Platform::Render::VolumeComponent> CreateDefault() const override { return std::make_unique<RenderPipelineFog>(); }
};

using RenderPipelineManagerTest = Orvik::Testing::EngineFixture;

TEST_F(RenderPipelineManagerTest, EachCameraRendersOnceAFrameWithTheStackBlendedAtItsPlace) {
    auto* fogBox = Platform::Core::GameObject::Create("Fog")->AddComponent<Platform::Render::Volume>();
    fogBox->size = {2, 2, 2};
    fogBox->sharedProfile = std::make_shared<Platform::Render::VolumeProfile>();
    fogBox->sharedProfile->Add<RenderPipelineFog>().density = Platform::Render::FloatParameter(0.8f, true);

    auto* game = Platform::Core::GameObject::Create("Main")->AddComponent<Camera>();
    auto* overlay = Platform::Core::GameObject::Create("Overlay")->AddComponent<Camera>();
    overlay->renderType = CameraRenderType::Overlay;
    // Neither the fog nor the main camera is moved, so they share a place. At 50 units away this
    // camera is well outside a box of size 2.
    overlay->transform()->SetPosition({50, 0, 0});

    std::vector<std::string> heard;
    const int id = RenderPipelineManager::AddEndCameraRenderingListener([&](Camera& camera) {
        // The stack is shared by all cameras, so the value has to be read inside the callback.
        const float density = Platform::Render::VolumeManager::stack().GetComponent<RenderPipelineFog>().density.value;
        heard.push_back(camera.gameObject()->name() + "=" + std::to_string(density).substr(0, 3));
    });
    RunFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"Main=0.8", "Overlay=0.0", "Main=0.8", "Overlay=0.0"}));
    EXPECT_EQ(game->cameraType, CameraType::Game);

    heard.clear();
    game->SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"Overlay=0.0"}));
    // The listener holds a reference to the local list and must be removed before the test ends.
    // The frame after it proves that nothing more is added.
    RenderPipelineManager::RemoveEndCameraRenderingListener(id);
    RunFrames(1);
    EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
}  // namespace Platform::UI
