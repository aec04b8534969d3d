/*
 * Blends the skybox, sky mesh, sea and fog between their recorded original colours and the dark
 * ones. Awake starts Initialize, which records the originals and may wait for the scene, and
 * subscribes UpdateColors to the rate. Update then advances colorSwitch and publishes its value,
 * the subscription recolours the targets, and In and Out only flip the switch's direction. The
 * subscription recolours nothing until initialized_ is set, and OnDestroy ends the waits and the
 * subscription before it restores the originals.
 */
#include "src/battle/fog/EnvironmentColorController.h"

#include <algorithm>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/GameObject.h"
#include "platform/reactive/Operators.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Shader.h"
#include "platform/scenes/SceneManager.h"
#include "src/battle/fog/OrvikFog.h"

namespace Orvik::Battle {
namespace {

using Platform::Math::Color;
using Platform::Render::Material;
using Platform::Render::Shader;

struct ColorIds {
    int skyMain = Shader::PropertyToID("_Color");
    int skyAddition = Shader::PropertyToID("_ColorAdd");
    int sea = Shader::PropertyToID("_BaseColor");
    int seaRipple = Shader::PropertyToID("_RippleColor");
};

// Built on first use rather than at program start, so the shader lookups run only once a
// controller needs them.
const ColorIds& Ids() {
    static const ColorIds ids;
    return ids;
}

// The working copy of the first mesh renderer's material at or below the object.
std::shared_ptr<Material> MeshMaterial(Platform::Core::GameObject* root) {
    if (!root) return nullptr;
    auto* renderer = root->GetComponentInChildren<Platform::Render::MeshRenderer>();
    return renderer ? renderer->material() : nullptr;
}

}  // namespace

// A copy takes only the authored fields. Materials, recorded originals, flags and token sources
// start fresh, so the copy records its own targets and cannot cancel the source's waits.
EnvironmentColorController::EnvironmentColorController(const EnvironmentColorController& other)
    : Behaviour(other),
      colorSwitch(other.colorSwitch),
      darkSkyColorMain(other.darkSkyColorMain),
      darkSkyColorAddition(other.darkSkyColorAddition),
      darkSeaColor(other.darkSeaColor),
      darkSeaRippleColor(other.darkSeaRippleColor),
      darkFogMultiplyColor(other.darkFogMultiplyColor),
      orvikFog(other.orvikFog),
      skyMesh(other.skyMesh),
      seaMesh(other.seaMesh) {}

EnvironmentColorController::~EnvironmentColorController() = default;

// The copy constructor leaves these references as the source had them; here they are exchanged for
// what the clone map gives.
void EnvironmentColorController::RemapReferences(const Platform::Core::CloneMap& map) {
    orvikFog = map.Map(orvikFog.get());
    skyMesh = map.Map(skyMesh.get());
    seaMesh = map.Map(seaMesh.get());
}

void EnvironmentColorController::Awake() {
    Initialize().Forget();
    subscriptions_.Add(currentRate_.Subscribe([this](float rate) {
        if (initialized_) UpdateColors(rate);
    }));
}

Platform::Async::Task<> EnvironmentColorController::Initialize() {
    // A call made while the first is still waiting returns at once, so its completion does not
    // mean that the controller is initialised.
    if (initialized_ || initializing_) co_return;
    initializing_ = true;
    const auto& ids = Ids();
    // Null when the mesh object is empty or has no renderer; later steps test the pointer and skip
    // that target.
    if ((skyMeshMaterial_ = MeshMaterial(skyMesh.get()))) {
        originalSkyMeshColorMain = skyMeshMaterial_->GetColor(ids.skyMain);
        originalSkyMeshColorAddition = skyMeshMaterial_->GetColor(ids.skyAddition);
    }
    if ((seaMeshMaterial_ = MeshMaterial(seaMesh.get()))) {
        originalSeaMeshColor = seaMeshMaterial_->GetColor(ids.sea);
        originalSeaMeshRippleColor = seaMeshMaterial_->GetColor(ids.seaRipple);
    }
    if (auto* fog = orvikFog.get()) {
        originalFogMultiplyColor = fog->MultiplyColor();
        // Without this flag, a fog that was absent here would later be blended from, and restored
        // to, a colour that was never read from it.
        fogRecorded_ = true;
    }

    // The skybox is the scene's own only once its scene is the active one.
    const auto token = onDestroyCancellationTokenSource.Token();
    try {
        co_await Platform::Async::WaitUntil(
            [this] { return gameObject() && Platform::Scenes::SceneManager::GetActiveScene() == gameObject()->scene(); }, token);
    } catch (const Platform::Async::OperationCanceledException&) {
        // Leaves initialized_ false and skyMaterial_ null, so the restore passes over the skybox
        // but still covers the meshes and the fog.
        co_return;
    }
    // Once OnDestroy has cancelled the token, the skybox must no longer be replaced.
    if (token.IsCancellationRequested()) co_return;

    if (auto skybox = Platform::Render::RenderSettings::skybox()) {
        // Tinting a copy keeps the blend's writes off the material that the scene supplied.
        skyMaterial_ = std::make_shared<Material>(*skybox);
        skyMaterial_->SetName(skybox->name() + "(Clone)");
        originalSkyColorMain = skyMaterial_->GetColor(ids.skyMain);
        originalSkyColorAddition = skyMaterial_->GetColor(ids.skyAddition);
        Platform::Render::RenderSettings::SetSkybox(skyMaterial_);
    }
    initializing_ = false;
    // Set last, because it opens the subscription's gate: a blend before this point could start
    // from originals not yet recorded.
    initialized_ = true;
}

// The single place that reads Value, since each read moves the blend on by a frame's time.
void EnvironmentColorController::Update() { currentRate_.SetValue(colorSwitch.Value()); }

void EnvironmentColorController::UpdateColors(float t) {
    // The switch's on and off values are free to lie outside 0..1; a value of 1.5 counts as fully
    // dark.
    t = std::clamp(t, 0.0f, 1.0f);
    const auto& ids = Ids();
    if (skyMaterial_) {
        // Each blend starts from the recorded original, not from the present colour, so repeated
        // calls do not add up: a channel of 0.8 going to 0.2 is 0.5 at t = 0.5, however often it
        // is written.
        skyMaterial_->SetColor(ids.skyMain, Color::Lerp(originalSkyColorMain, darkSkyColorMain, t));
        skyMaterial_->SetColor(ids.skyAddition, Color::Lerp(originalSkyColorAddition, darkSkyColorAddition, t));
    }
    if (skyMeshMaterial_) {
        // The sky mesh shares the skybox's dark colours but keeps originals of its own.
        skyMeshMaterial_->SetColor(ids.skyMain, Color::Lerp(originalSkyMeshColorMain, darkSkyColorMain, t));
        skyMeshMaterial_->SetColor(ids.skyAddition, Color::Lerp(originalSkyMeshColorAddition, darkSkyColorAddition, t));
    }
    if (seaMeshMaterial_) {
        seaMeshMaterial_->SetColor(ids.sea, Color::Lerp(originalSeaMeshColor, darkSeaColor, t));
        seaMeshMaterial_->SetColor(ids.seaRipple, Color::Lerp(originalSeaMeshRippleColor, darkSeaRippleColor, t));
    }
    if (auto* fog = orvikFog.get(); fog && fogRecorded_)
        fog->SetMultiplyColor(Color::Lerp(originalFogMultiplyColor, darkFogMultiplyColor, t));
}

Platform::Async::Task<> EnvironmentColorController::In() {
    // Ends the wait of an earlier Out, whose blend back is now being reversed.
    Cancel();
    colorSwitch.In();
    co_return;
}

Platform::Async::Task<> EnvironmentColorController::Out() {
    Cancel();
    colorSwitch.Out();
    // Either the next In or Out or the controller's destruction ends the wait. The link must be
    // made after Cancel, which replaces the in/out source.
    auto wait = Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(inOutCancellationTokenSource.Token(),
                                                                                  onDestroyCancellationTokenSource.Token());
    co_await Platform::Async::Delay(colorSwitch.Period(), wait.Token());
}

void EnvironmentColorController::Cancel() {
    inOutCancellationTokenSource.Cancel();
    // A cancelled source stays cancelled, so without a new one the next Out would not wait.
    inOutCancellationTokenSource = Platform::Async::CancellationTokenSource();
}

void EnvironmentColorController::RestoreOriginals() {
    const auto& ids = Ids();
    if (skyMaterial_) {
        skyMaterial_->SetColor(ids.skyMain, originalSkyColorMain);
        skyMaterial_->SetColor(ids.skyAddition, originalSkyColorAddition);
    }
    if (skyMeshMaterial_) {
        skyMeshMaterial_->SetColor(ids.skyMain, originalSkyMeshColorMain);
        skyMeshMaterial_->SetColor(ids.skyAddition, originalSkyMeshColorAddition);
    }
    if (seaMeshMaterial_) {
        seaMeshMaterial_->SetColor(ids.sea, originalSeaMeshColor);
        seaMeshMaterial_->SetColor(ids.seaRipple, originalSeaMeshRippleColor);
    }
    if (auto* fog = orvikFog.get(); fog && fogRecorded_) fog->SetMultiplyColor(originalFogMultiplyColor);
}

void EnvironmentColorController::OnDestroy() {
    // The order matters: waits end first so that Initialize does not go on to install a skybox,
    // then the subscription goes so that no rate change darkens the colours again after the
    // restore.
    onDestroyCancellationTokenSource.Cancel();
    inOutCancellationTokenSource.Cancel();
    subscriptions_.Dispose();
    RestoreOriginals();
}

}  // namespace Orvik::Battle
