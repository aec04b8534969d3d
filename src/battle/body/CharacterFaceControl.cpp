/*
 * Steps a character's face once per frame while execute is set: it picks the face for faceID,
 * advances the blink counter, writes the texture index into a property block and sets the blend
 * shapes. The block is either the component's own, refreshed from the mesh first, or one handed in
 * from outside, which is written without that refresh. A direct call of UpdateFace advances the
 * blink by a frame's time as well.
 */
#include "src/battle/body/CharacterFaceControl.h"

#include "platform/core/Time.h"
#include "platform/math/Random.h"
#include "platform/render/Mesh.h"
#include "platform/render/Shader.h"

namespace Orvik::Battle {

namespace {

const int FaceIndexProp = Platform::Render::Shader::PropertyToID("_FaceIndex");
constexpr const char* BlendShapePrefix = "blendShape_face.";

}  // namespace

// Fields are copied by name, so a new one has to be added here. Leaving out the blocks keeps two
// faces from overwriting each other's index.
CharacterFaceControl::CharacterFaceControl(const CharacterFaceControl& other)
    : Behaviour(other),
      faceControls(other.faceControls),
      execute(other.execute),
      eyeBlinkID(other.eyeBlinkID),
      eyeBlinkTime(other.eyeBlinkTime),
      eyeBlinkCloseTime(other.eyeBlinkCloseTime),
      eyeBlinkCountTime(other.eyeBlinkCountTime),
      eyeBlinkWaitTime(other.eyeBlinkWaitTime),
      targetSkinmesh(other.targetSkinmesh),
      eyeBlinkOn(other.eyeBlinkOn),
      faceID(other.faceID) {}

void CharacterFaceControl::Update() {
    if (execute) UpdateFace();
}

void CharacterFaceControl::UpdateFace() {
    auto* mesh = targetSkinmesh.get();
    if (!mesh) return;
    // Keep what others set on the mesh's own block.
    if (!Overridden()) mesh->GetPropertyBlock(*internalMaterialPropertyBlock);
    auto& block = *MaterialPropertyBlock();

    static const FaceControl defaultFace;
    // A faceID outside the list falls back to a default face with texture index 0 instead of
    // reading past the vector.
    const FaceControl& face =
        faceID >= 0 && faceID < static_cast<int>(faceControls.size()) ? faceControls[static_cast<std::size_t>(faceID)] : defaultFace;

    eyeBlinkCountTime += Platform::Core::Time::deltaTime();
    if (eyeBlinkCountTime > eyeBlinkWaitTime && eyeBlinkOn) {
        eyeBlinkWaitTime = Platform::Math::Random::Range(eyeBlinkTime, eyeBlinkTime + 2.0f);
        block.SetFloat(FaceIndexProp, static_cast<float>(eyeBlinkID));
    } else {
        block.SetFloat(FaceIndexProp, face.faceShaderTexId);
    }
    // With a wait of 6 and a close time of 1.5 the counter restarts past 7.5; it runs with
    // blinking off too.
    if (eyeBlinkCountTime > eyeBlinkWaitTime + eyeBlinkCloseTime) eyeBlinkCountTime = 0.0f;

    mesh->SetPropertyBlock(block);
    // Cleared first, or the previous face's shape would stay at 100 and mix with the new one.
    ResetBlendShape();
    SetBlendShapeFromName(face.blenShapeName);
}

void CharacterFaceControl::ResetBlendShape() {
    auto* mesh = targetSkinmesh.get();
    if (!mesh || !mesh->sharedMesh()) return;
    for (int i = 0; i < mesh->sharedMesh()->blendShapeCount(); ++i) mesh->SetBlendShapeWeight(i, 0.0f);
}

void CharacterFaceControl::SetBlendShapeFromName(const std::string& nameStr) {
    auto* mesh = targetSkinmesh.get();
    if (!mesh || !mesh->sharedMesh()) return;
    const int index = mesh->sharedMesh()->GetBlendShapeIndex(BlendShapePrefix + nameStr);
    if (index >= 0) mesh->SetBlendShapeWeight(index, 100.0f);
}

}  // namespace Orvik::Battle
