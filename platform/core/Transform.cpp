/*
 * Stores each pose relative to the parent and derives world values by walking up the parent chain
 * on every read; world setters undo that walk and store a local result. Child lists may hold null
 * holes after a removal, until Children() closes them and renumbers the siblings. Pose and parent
 * changes call Touch, and a shared log records touched transforms under positions that keep
 * growing when the log is cut. Reparenting also updates the object's scene and active state.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Platform::Core {

namespace {
// An axis with zero scale gives 0 instead of infinity or NaN: (6, 4, 5) by (2, 0, 1) is (3, 0, 5).
Vector3 Divide(const Vector3& v, const Vector3& s) {
    auto safe = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {safe(v.x, s.x), safe(v.y, s.y), safe(v.z, s.z)};
}
}  // namespace

// Copies only the local pose; parent, children, watches and log position are not taken over.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() {
    // The log holds raw pointers, so the slot is blanked before this memory goes. A position below
    // touchBase_ was already cut and has no slot.
    if (logged_ && loggedAt_ >= touchBase_) TouchLog()[loggedAt_ - touchBase_] = nullptr;
}

// watchCount_ covers the transform and everything below it, so a watch on a grandchild also counts
// on its parent and grandparent. watchedHere_ counts this transform alone.
void Transform::Watch(Transform* transform, int delta) {
    if (transform) transform->watchedHere_ += delta;
    for (Transform* t = transform; t; t = t->parent_) t->watchCount_ += delta;
}

// Called with -1 while the old parent is still linked and with 1 once the new one is: a subtree
// with 3 watches takes 3 from each old ancestor and adds 3 to each new one.
void Transform::WatchParents(int sign) {
    // The parents' counts only: what is on each of them stays theirs.
    if (watchCount_ > 0)
        for (Transform* t = parent_; t; t = t->parent_) t->watchCount_ += sign * watchCount_;
}

void Transform::LogTouch() {
    if (logged_ && loggedAt_ >= touchBase_) {
        // Still unread by every reader: it is there already.
        if (loggedAt_ >= touchReadMark_) return;
        // Some reader is past the old entry, so it is blanked and a new one appended; the
        // transform still appears only once. With base 100, position 130 is slot 30.
        TouchLog()[loggedAt_ - touchBase_] = nullptr;
    }
    // Cut when long: the readers behind read everything once, and the log allocates no more.
    constexpr size_t kCap = 1 << 17;
    if (TouchLog().size() >= kCap) {
        // The entries are about to vanish, so their transforms must not go on believing they are
        // logged.
        for (Transform* t : TouchLog())
            if (t) t->logged_ = false;
        // Advancing the base keeps positions unique: after a first cut at 131072 entries, the next
        // one gets position 131072.
        touchBase_ += TouchLog().size();
        TouchLog().clear();
    }
    logged_ = true;
    loggedAt_ = TouchLogEnd();
    TouchLog().push_back(this);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A cycle would make every walk up the parents endless.
    if (parent && (parent == this || parent->IsChildOf(this)))
        throw std::invalid_argument("SetParent would make a transform its own ancestor");
    if (parent && parent->gameObject() && parent->gameObject()->IsBeingDestroyed())
        throw std::logic_error("SetParent: the new parent '" + parent->gameObject()->name() + "' is being destroyed");
    GameObject* go = gameObject();
    // Taken before relinking, to be compared with the state under the new parent.
    bool wasActive = go && go->activeInHierarchy();
    Vector3 worldPos;
    Quaternion worldRot;
    Vector3 worldScale;
    // The world pose has to be read while the old parent is still linked.
    if (worldPositionStays) {
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }
    if (parent_) parent_->RemoveChild(this);
    WatchParents(-1);
    parent_ = parent;
    WatchParents(1);
    Touch();
    if (parent_) {
        // The slot number counts holes too, since RemoveChild uses it to index the raw list;
        // Children() renumbers later.
        siblingIndex_ = static_cast<int>(parent_->children_.size());
        parent_->children_.push_back(this);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Scale is kept per axis: world scale 6 under a parent of scale 2 becomes local 3.
        localScale_ = parent_ ? Divide(worldScale, parent_->lossyScale()) : worldScale;
        Touch();
    }
    if (!go) return;
    go->RefreshActiveInHierarchy();
    // Templates are relinked but never moved to a scene, activated or deactivated here.
    if (go->IsTemplate()) return;
    auto* engine = Engine::Current();
    if (!engine) return;
    if (parent_ && parent_->gameObject()) engine->MoveToScene(go, parent_->gameObject()->scene());
    bool nowActive = go->activeInHierarchy();
    if (wasActive == nowActive) return;
    if (!nowActive)
        engine->Deactivate(go);
    else if (engine->InCreationBatch())
        engine->QueueAwake(go);
    else
        engine->Activate(go);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child out of bounds");
    return children_[static_cast<size_t>(index)];
}

// Closes holes lazily even though it is const: [A, null, C] becomes [A, C] and C's index drops
// from 2 to 1. The result refers to the live list, so copy it before reparenting children in a
// loop.
const std::vector<Transform*>& Transform::Children() const {
    if (holes_ > 0) {
        std::erase(children_, nullptr);
        holes_ = 0;
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->siblingIndex_ = static_cast<int>(i);
    }
    return children_;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        // Roots are ordered among the roots of their scene.
        GameObject* go = gameObject();
        if (!go || !go->scene()) return 0;
        auto roots = go->scene()->GetRootGameObjects();
        auto it = std::find(roots.begin(), roots.end(), go);
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    // Called for its renumbering, so that the index counts live children only.
    parent_->Children();
    return siblingIndex_;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    // The erase below relies on siblingIndex_ matching the slot, which compaction ensures.
    parent_->Children();
    auto& siblings = parent_->children_;
    siblings.erase(siblings.begin() + siblingIndex_);
    // Clamped after the removal: of 4 siblings 3 remain, so index 9 becomes 3, the end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    for (size_t i = 0; i < siblings.size(); ++i) siblings[i]->siblingIndex_ = static_cast<int>(i);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->Children().size()));
}

// Each path part is matched against direct children only. The first child with the name is taken
// for good, so a later namesake is not tried if the rest of the path fails.
Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* child : current->Children())
            if (child->gameObject() && child->gameObject()->name() == part) {
                next = child;
                break;
            }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::DetachChildren() {
    // SetParent changes the child list, so the loop runs over a copy.
    auto copy = Children();
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

void Transform::RemoveChild(Transform* child) {
    auto index = static_cast<size_t>(child->siblingIndex_);
    if (child->siblingIndex_ < 0 || index >= children_.size() || children_[index] != child) return;
    // Leaving a hole keeps the other siblings' indices valid and makes removal constant time; one
    // later compaction covers many removals.
    children_[index] = nullptr;
    child->siblingIndex_ = -1;
    ++holes_;
}

Vector3 Transform::localEulerAngles() const { return localRotation_.eulerAngles(); }
void Transform::SetLocalEulerAngles(const Vector3& euler) {
    localRotation_ = Quaternion::Euler(euler);
    Touch();
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& world) {
    // Solves parent * local = world for the local rotation.
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world;
    Touch();
}

Vector3 Transform::eulerAngles() const { return rotation().eulerAngles(); }
void Transform::SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Scale, then rotate, then move: with scale 2, no rotation and position (5, 0, 0), the point
    // (1, 0, 0) becomes (7, 0, 0).
    Vector3 p = localRotation_ * Vector3::Scale(localScale_, local) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Undoes TransformPoint from the outermost parent inwards: (7 - 5) / 2 gives 1 again. An axis
    // scaled to zero cannot be recovered and yields 0.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    return Divide(Quaternion::Inverse(localRotation_) * (p - localPosition_), localScale_);
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(const Vector3& world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    Touch();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& r) {
    SetPosition(p);
    SetRotation(r);
}

Vector3 Transform::forward() const { return rotation() * Vector3::forward(); }
Vector3 Transform::right() const { return rotation() * Vector3::right(); }
Vector3 Transform::up() const { return rotation() * Vector3::up(); }

Vector3 Transform::TransformDirection(const Vector3& local) const { return rotation() * local; }
Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return Quaternion::Inverse(rotation()) * world;
}

void Transform::Translate(const Vector3& delta, bool relativeToSelf) {
    // TransformDirection applies rotation only, so scale does not stretch the distance moved.
    SetPosition(position() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool relativeToSelf) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    if (relativeToSelf) {
        // Multiplying on the right turns about the object's own axes; the other branch multiplies
        // on the left, for world axes.
        localRotation_ = localRotation_ * q;
        Touch();
    } else
        SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 dir = target - position();
    // A target within about 0.00001 units gives no usable direction, so the rotation is kept.
    if (dir.sqrMagnitude() < 1e-10f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Vector3& target) { LookAt(target, Vector3::up()); }

}  // namespace Platform::Core
