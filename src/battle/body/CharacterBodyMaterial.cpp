#include "src/battle/body/CharacterBodyMaterial.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Orvik::Battle {

CharacterBodyMaterial::CharacterBodyMaterial(const CharacterBodyMaterial& other)
    : Behaviour(other),
      transparency(other.transparency),
      emission(other.emission),
      dissolve(other.dissolve),
      emissionColor(other.emissionColor),
      characterFaceControl(other.characterFaceControl),
      link(other.link),
      TransparencyMultiplier(other.TransparencyMultiplier) {}

void CharacterBodyMaterial::Initialize() {}
void CharacterBodyMaterial::InitializeRenderers() {}
void CharacterBodyMaterial::Show() {}
void CharacterBodyMaterial::Hide() {}
void CharacterBodyMaterial::DamageFlashColor(const Color&) {}
void CharacterBodyMaterial::DamageFlashAmount(float) {}
void CharacterBodyMaterial::SetDissolve(bool, float, InhaleKeywords, const Vector3&, bool, const Vector3&, const Vector3&) {}
std::shared_ptr<CharacterBodySilhouette> CharacterBodyMaterial::ApplySilhouette(const CharacterBehaviour*, const Color&,
                                                                                float) {
    return nullptr;
}
void CharacterBodyMaterial::DisableAllSilhouette() {}
bool CharacterBodyMaterial::IsEnabledSilhouette(const CharacterBehaviour*) const { return false; }
void CharacterBodyMaterial::SetLayer(int) {}
void CharacterBodyMaterial::SetMaterialColor(const Color&) {}
void CharacterBodyMaterial::ResetMaterialColor() {}
void CharacterBodyMaterial::EnableHighlight(bool) {}
Platform::Core::Transform* CharacterBodyMaterial::GetTransform() const { return transform(); }
void CharacterBodyMaterial::RemapReferences(const Platform::Core::CloneMap&) {}
std::shared_ptr<Platform::Render::MaterialPropertyBlock> CharacterBodyMaterial::PropertyBlockOf(
    const Platform::Render::Renderer*) const {
    return nullptr;
}
void CharacterBodyMaterial::Start() {}
void CharacterBodyMaterial::Update() {}
void CharacterBodyMaterial::LateUpdate() {}
void CharacterBodyMaterial::OnDestroy() {}

}  // namespace Orvik::Battle
