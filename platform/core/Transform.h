#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Platform::Core {

using Platform::Math::Quaternion;
using Platform::Math::Vector3;

// Position, rotation, scale and the parent/child hierarchy of a scene object.
class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);
    ~Transform() override;

    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();

    int childCount() const { return static_cast<int>(Children().size()); }
    Transform* GetChild(int index) const;  // throws std::out_of_range
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Finds a descendant by a "child/grandchild" path of names (direct children for one name).
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& v) {
        localPosition_ = v;
        Touch();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = q;
        Touch();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& v) {
        localScale_ = v;
        Touch();
    }
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& euler);

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& euler);
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;
    void Translate(const Vector3& delta, bool relativeToSelf = true);
    void Rotate(const Vector3& eulerDegrees, bool relativeToSelf = true);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp);
    void LookAt(const Vector3& worldPosition);

    // Grows with every change of any transform's pose or parent, so a cache of world poses (the
    // collision world's) re-reads them only when something moved.
    static unsigned long long ChangeCount() { return changeCount_; }
    // The ChangeCount() of the latest change of this transform or of one of its parents: its world
    // pose is what it was at a count c as long as this stays at or below c.
    unsigned long long LatestChange() const {
        unsigned long long latest = changeStamp_;
        for (const Transform* t = parent_; t; t = t->parent_)
            if (t->changeStamp_ > latest) latest = t->changeStamp_;
        return latest;
    }

    // Colliders on this transform or below it (kept by the collision worlds): changes of a watched
    // transform go to the touch log, and only watched children need a look when a parent moved.
    int watchCount() const { return watchCount_; }
    // Of those, the ones on this transform itself: the rest are below, so a walk down stops looking
    // at children once it found that many.
    int watchedHere() const { return watchedHere_; }
    static void Watch(Transform* transform, int delta);
    // The touch log: watched transforms changed since a reader's last look, each once after the
    // latest read (a later change moves it to the end). Positions count on for the process's life;
    // a reader behind TouchLogBegin() lost its place (the log was cut) and must read everything.
    static unsigned long long TouchLogBegin() { return touchBase_; }
    static unsigned long long TouchLogEnd() { return touchBase_ + TouchLog().size(); }
    static Transform* TouchLogAt(unsigned long long position) { return TouchLog()[position - touchBase_]; }  // null: gone
    // One walk over changed branches (a collision world's read) marks each transform it reached, so a
    // branch under several changed transforms is walked once: a new mark per walk, and Visit answers
    // whether this transform is new to it.
    static unsigned long long NewVisit() { return ++visits_; }
    bool Visit(unsigned long long visit) const {
        if (visited_ == visit) return false;
        visited_ = visit;
        return true;
    }
    // A reader read up to `position`: a change after it logs the transform again.
    static void TouchLogRead(unsigned long long position) {
        if (position > touchReadMark_) touchReadMark_ = position;
    }

private:
    friend class Engine;
    friend class GameObject;
    // Leaves a hole, closed at the next read, so taking many children away is linear.
    void RemoveChild(Transform* child);
    const std::vector<Transform*>& Children() const;
    void Touch() {
        changeStamp_ = ++changeCount_;
        if (watchCount_ > 0) LogTouch();
    }
    void LogTouch();
    // Never freed: a transform torn down at exit may still look at it.
    static std::vector<Transform*>& TouchLog() {
        static auto* log = new std::vector<Transform*>();
        return *log;
    }
    // Moves this transform's watch count off its parents (before it leaves them) or onto them.
    void WatchParents(int sign);

    Transform* parent_ = nullptr;
    mutable std::vector<Transform*> children_;  // null where a child left since the last read
    mutable int holes_ = 0;
    mutable int siblingIndex_ = -1;  // the place in the parent's children_
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_{1, 1, 1};
    unsigned long long changeStamp_ = 0;
    int watchCount_ = 0;
    int watchedHere_ = 0;
    bool logged_ = false;
    mutable unsigned long long visited_ = 0;
    inline static unsigned long long visits_ = 0;
    unsigned long long loggedAt_ = 0;  // its place in the touch log while logged_
    inline static unsigned long long changeCount_ = 0;
        inline static unsigned long long touchBase_ = 0;
    inline static unsigned long long touchReadMark_ = 0;
};

}  // namespace Platform::Core
