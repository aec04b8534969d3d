/*
 * Picks the characters in front of the owner, on Attach and again at every fixed step. Each pass
 * collects those that satisfy IsMember and hands them to Follow together with the targets held so
 * far. IsMember goes from identity, stealth and side to reach, opening and finally line of sight.
 * Dispose lets the held targets go and ends the updates.
 */
#include "src/battle/skill/ConeSkillRange.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/FieldOfView.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

using Platform::Math::Vector3;

namespace {

// The sight check aims at the body's transform when there is a body, otherwise at the character's
// own.
Platform::Core::Transform* ConeRangeBodyTransform(const CharacterBehaviour& character) {
    auto* body = character.Body();
    return body ? body->transform() : character.transform();
}

}  // namespace

ConeSkillRange::ConeSkillRange(const ConeSkillRange& other)
    : AbstractSkillRange(other),
      skillTarget(other.skillTarget),
      distance(other.distance),
      angle(other.angle),
      isSearchableStealth(other.isSearchableStealth),
      isUseSkillTargetCharacterFilter(other.isUseSkillTargetCharacterFilter),
      skillTargetCharacterFilter(other.skillTargetCharacterFilter),
      isUseOwnerEye(other.isUseOwnerEye) {}

void ConeSkillRange::Attach(CharacterBehaviour* owner) {
    Owner = owner;
    // Looks at once instead of waiting for the next fixed step, so characters already in the cone
    // are found during Attach.
    UpdateTargets();
}

float ConeSkillRange::AngleBetween(const Vector3& from, const Vector3& to) {
    const double fromLength = std::sqrt(double(from.x) * from.x + double(from.y) * from.y + double(from.z) * from.z);
    const double toLength = std::sqrt(double(to.x) * to.x + double(to.y) * to.y + double(to.z) * to.z);
    // The direction is taken as unit length, so the product of the lengths is the forward's.
    if (toLength <= 1e-5 || fromLength < 1e-15) return 0.0f;
    const double dot = double(from.x) * to.x + double(from.y) * to.y + double(from.z) * to.z;
    // Rounding can push the quotient just past 1 for parallel directions, and acos would then give
    // NaN.
    const double cosine = std::clamp(dot / (fromLength * toLength), -1.0, 1.0);
    // Worked in double and handed back in float, so a direction on the edge of the opening reads
    // exactly as the edge and the strict test leaves it out.
    return static_cast<float>(std::acos(cosine) * 180.0 / std::numbers::pi);
}

bool ConeSkillRange::IsMember(CharacterBehaviour& owner, CharacterBehaviour& character) const {
    if (character.GetInstanceID() == owner.GetInstanceID()) return false;
    if (!owner.AreSameContext(character.gameObject())) return false;
    if (!isSearchableStealth && character.IsStealth()) return false;
    // When switched on, the filter replaces the choice between ally and enemy; skillTarget is then
    // not read at all.
    if (isUseSkillTargetCharacterFilter) {
        if (!skillTargetCharacterFilter.IsTarget(&character)) return false;
    } else {
        switch (skillTarget) {
            case SkillTarget::Ally:
                if (!owner.IsAlly(&character)) return false;
                break;
            case SkillTarget::Enemy:
                if (!owner.IsEnemy(character)) return false;
                break;
            default: throw std::invalid_argument("ConeSkillRange: unknown skill target");
        }
    }
    auto* eye = isUseOwnerEye ? owner.EyeFov() : nullptr;
    // An owner without an eye reaches nobody here; there is no falling back to the range's own
    // distance and angle.
    if (isUseOwnerEye && !eye) return false;
    const float reach = eye ? eye->CurrentRange() : distance;
    const float opening = eye ? eye->CurrentAngle() : angle;
    const Vector3 ownerPosition = owner.transform()->position();
    const Vector3 offset = character.transform()->position() - ownerPosition;
    if (offset.magnitude() > reach) return false;
    // With an opening of 90 a character at 44 degrees passes and one at exactly 45 does not. One
    // standing on the owner's own spot measures 0, so it counts as straight ahead.
    if (!(AngleBetween(owner.transform()->forward(), offset) < opening * 0.5f)) return false;
    auto* environment = GameEnvironment::Instance();
    return environment && environment->Visible(&owner, ConeRangeBodyTransform(character), false);
}

void ConeSkillRange::UpdateTargets() {
    auto* owner = Owner.get();
    auto* environment = GameEnvironment::Instance();
    // A fixed step that comes after Dispose must not fill the targets again.
    if (isDisposed || !owner || !environment) return;
    std::vector<CharacterBehaviour*> members;
    for (auto* character : environment->Characters()) {
        if (!character || character->IsDestroyRequested() || !IsMember(*owner, *character)) continue;
        members.push_back(character);
    }
    Follow(targets, members);
}

void ConeSkillRange::Dispose() {
    if (isDisposed) return;
    // Set before the targets are let go, so an update or a second Dispose set off by that finds
    // the range already closed.
    isDisposed = true;
    LetEveryoneGo(targets);
}

}  // namespace Orvik::Battle
