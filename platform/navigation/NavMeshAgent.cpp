/*
 * Moves an agent over a Detour navigation mesh, one step per Update. Locate binds the agent to its
 * engine's surface and snaps it to a polygon, Plan turns a requested destination into a polygon
 * corridor, and Steer follows that corridor's corners and updates position and velocity. These
 * share the State object, and Plan and Steer dereference its surface, so they may run only after
 * Locate has put the agent on the mesh. Update checks this first and locates again when the
 * meshes, the agent type or the transform changed. The transform is written last.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/navigation/NavMeshWorld.h"

namespace Platform::Navigation {

using Platform::Math::Quaternion;
using Platform::Math::Vector3;

namespace {

constexpr int kMaxPathPolys = 1024;  // as many as a path query visits
constexpr int kMaxCorners = 16;
constexpr float kArrived = 0.01f;       // the corridor's own "at the corner" distance
// Allows for rounding in the transform; a shift smaller than this is not noticed and is
// overwritten by the next position write.
constexpr float kMovedExternally = 1e-4f;

Vector3 ToVector(const float* p) { return {p[0], p[1], p[2]}; }

float Horizontal(const Vector3& a, const Vector3& b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// At the point, not above or below it on another floor.
bool AtPoint(const Vector3& position, const Vector3& point, float agentHeight) {
    // With a height of 2 the vertical tolerance is 1 unit, while horizontally the point must be
    // within 0.01.
    return Horizontal(position, point) <= kArrived && std::fabs(position.y - point.y) <= agentHeight * 0.5f;
}

}  // namespace

struct NavMeshAgent::State {
    // The engine the agent lives in: its meshes are the agent's, whichever engine is current.
    Platform::Core::Engine* engine = nullptr;
    // Its first polygon is the one under the agent, and path searches start from it.
    dtPathCorridor corridor;
    dtQueryFilter filter;
    NavMeshWorld* world = nullptr;
    const NavMeshSurface* surface = nullptr;
    // The world's generation when surface was looked up. Stale compares the two, so that a surface
    // pointer from before a mesh change is replaced before planning or steering.
    std::uint64_t generation = 0;
    int surfaceType = 0;

    bool onMesh = false;
    Vector3 position;     // on the mesh
    Vector3 lastWritten;  // the transform position the agent itself set
    bool wrote = false;

    bool pending = false;
    bool hasPath = false;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    // The point as the caller gave it; target is where the planned path really ends, after
    // snapping or a partial result.
    Vector3 requested;
    Vector3 target;
    float remaining = 0;
    bool stopped = false;
    Vector3 velocity;
    Vector3 desired;

    // init allocates the corridor's polygon buffer, which must exist before the first reset.
    State() { corridor.init(kMaxPathPolys); }

    // Leaves velocity, requested and stopped alone; callers that need those cleared do so
    // themselves.
    void DropPath() {
        pending = false;
        hasPath = false;
        status = NavMeshPathStatus::PathInvalid;
        remaining = 0;
        desired = Vector3::zero();
    }
    dtNavMeshQuery* query() const { return surface->query(); }
};

NavMeshAgent::NavMeshAgent() : state_(std::make_unique<State>()) {}

// Copies the settings but gives the copy a fresh State, so it shares no corridor, path or mesh
// position with the source and finds its own place when enabled.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Behaviour(other),
      agentTypeID(other.agentTypeID),
      radius(other.radius),
      height(other.height),
      speed(other.speed),
      angularSpeed(other.angularSpeed),
      acceleration(other.acceleration),
      stoppingDistance(other.stoppingDistance),
      autoBraking(other.autoBraking),
      areaMask(other.areaMask),
      updatePosition(other.updatePosition),
      updateRotation(other.updateRotation),
      state_(std::make_unique<State>()) {}

// Defined here because unique_ptr needs the complete State type to destroy it, and the header only
// declares it.
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::Locate(const Vector3& position) {
    auto& s = *state_;
    // The engine is captured once and kept, so later calls do not switch worlds when another
    // engine becomes current.
    if (!s.engine) s.engine = Platform::Core::Engine::Current();
    s.world = s.engine ? NavMeshWorld::Of(*s.engine) : nullptr;
    s.surface = s.world ? s.world->Find(agentTypeID) : nullptr;
    s.generation = s.world ? s.world->generation() : 0;
    s.surfaceType = agentTypeID;
    // Cleared up front so that each early return below leaves the agent off the mesh.
    s.onMesh = false;
    s.velocity = Vector3::zero();
    SyncFilter();
    if (!s.surface) return;
    float ext[3];
    s.surface->NearExtents(ext);
    const float p[3] = {position.x, position.y, position.z};
    dtPolyRef ref = 0;
    float nearest[3];
    s.query()->findNearestPoly(p, ext, &s.filter, &ref, nearest);
    if (!ref) return;
    // Shrinks the corridor to the single polygon under the agent, so any path must be planned
    // again.
    s.corridor.reset(ref, nearest);
    s.position = ToVector(nearest);
    s.onMesh = true;
}

void NavMeshAgent::SyncFilter() {
    state_->filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned int>(areaMask) & 0xffffu));
    state_->filter.setExcludeFlags(0);
}

bool NavMeshAgent::Stale() const {
    const auto& s = *state_;
    // An agent without a world counts as stale, so each check leads to another attempt to find
    // one.
    return !s.world || s.world->generation() != s.generation || s.surfaceType != agentTypeID;
}

void NavMeshAgent::OnEnable() {
    state_->DropPath();
    state_->stopped = false;
    state_->wrote = false;
    Locate(transform()->position());
}

void NavMeshAgent::OnDisable() {
    state_->DropPath();
    state_->onMesh = false;
    state_->velocity = Vector3::zero();
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isActiveAndEnabled() || !std::isfinite(target.x) || !std::isfinite(target.y) || !std::isfinite(target.z))
        return false;
    auto& s = *state_;
    // An agent already placed is located again from its simulated position, which differs from the
    // transform when updatePosition is off.
    if (!s.onMesh || Stale())
        Locate(s.onMesh ? s.position : transform()->position());
    if (!s.onMesh) return false;
    SyncFilter();
    s.requested = target;
    // Only records the request; several calls before the next Update cost one search, for the last
    // target.
    s.pending = true;
    return true;
}

Vector3 NavMeshAgent::destination() const { return state_->hasPath && !state_->pending ? state_->target : state_->requested; }

bool NavMeshAgent::pathPending() const { return state_->pending; }

bool NavMeshAgent::hasPath() const { return state_->hasPath; }

NavMeshPathStatus NavMeshAgent::pathStatus() const { return state_->status; }

float NavMeshAgent::remainingDistance() const {
    // Infinity keeps a caller's "remaining is small enough" test from passing on the old path's
    // value before the new one is planned.
    return state_->pending ? std::numeric_limits<float>::infinity() : state_->remaining;
}

Vector3 NavMeshAgent::velocity() const { return state_->velocity; }

Vector3 NavMeshAgent::desiredVelocity() const { return state_->desired; }

bool NavMeshAgent::isOnNavMesh() const { return isActiveAndEnabled() && state_->onMesh; }

bool NavMeshAgent::isStopped() const { return state_->stopped; }

void NavMeshAgent::SetIsStopped(bool stopped) { state_->stopped = stopped; }

void NavMeshAgent::ResetPath() {
    state_->DropPath();
    // Passing &position.x hands Detour three consecutive floats, so Vector3 must keep x, y and z
    // adjacent and in this order.
    if (state_->onMesh) state_->corridor.reset(state_->corridor.getFirstPoly(), &state_->position.x);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (!isActiveAndEnabled()) return false;
    // The path is dropped before the new place is looked up, so a failed warp loses it too.
    state_->DropPath();
    Locate(position);
    if (!state_->onMesh) return false;
    WriteTransform();
    return true;
}

Vector3 NavMeshAgent::nextPosition() const { return state_->onMesh ? state_->position : transform()->position(); }

void NavMeshAgent::Move(const Vector3& offset) {
    auto& s = *state_;
    if (isActiveAndEnabled() && (!s.onMesh || Stale())) Locate(transform()->position());
    if (isActiveAndEnabled() && s.onMesh) {
        Vector3 to = s.position + offset;
        // The corridor slides the move along the surface and stops it at mesh edges, so the
        // position read back may fall short of the requested one.
        s.corridor.movePosition(&to.x, s.query(), &s.filter);
        s.position = ToVector(s.corridor.getPos());
        if (updatePosition) WriteTransform();
        return;
    }
    auto* t = transform();
    t->SetPosition(t->position() + offset);
}

void NavMeshAgent::WriteTransform() {
    auto* t = transform();
    t->SetPosition(state_->position);
    // Reads the position back instead of keeping the value passed in, so a rounding difference
    // inside the transform is not mistaken for an outside move.
    state_->lastWritten = t->position();
    state_->wrote = true;
}

// Replaces the current path with one to the requested point. The request is consumed and the path
// state cleared first, so a failed search leaves no path and is not repeated each frame.
void NavMeshAgent::Plan() {
    auto& s = *state_;
    s.pending = false;
    s.hasPath = false;
    s.status = NavMeshPathStatus::PathInvalid;
    s.remaining = 0;
    float ext[3];
    s.surface->NearExtents(ext);
    // A far destination is looked for in a wider box, as the caller may not have snapped it.
    ext[0] = std::max(ext[0], 2.0f);
    ext[2] = std::max(ext[2], 2.0f);
    dtPolyRef endRef = 0;
    float endPos[3];
    s.query()->findNearestPoly(&s.requested.x, ext, &s.filter, &endRef, endPos);
    if (!endRef) return;
    dtPolyRef path[kMaxPathPolys];
    int count = 0;
    const dtPolyRef startRef = s.corridor.getFirstPoly();
    dtStatus st = s.query()->findPath(startRef, endRef, &s.position.x, endPos, &s.filter, path, &count, kMaxPathPolys);
    if (dtStatusFailed(st) || count == 0) return;
    bool partial = dtStatusDetail(st, DT_PARTIAL_RESULT) || path[count - 1] != endRef;
    // A path that stops short ends at the point of its last polygon closest to the goal, and that
    // point becomes target.
    if (path[count - 1] != endRef) s.query()->closestPointOnPoly(path[count - 1], endPos, endPos, nullptr);
    // reset fixes the corridor's start at the agent's position; setCorridor then supplies only the
    // target and polygons, so this order is needed.
    s.corridor.reset(startRef, &s.position.x);
    s.corridor.setCorridor(endPos, path, count);
    s.target = ToVector(endPos);
    s.hasPath = true;
    s.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    // A straight-line first estimate; Steer replaces it with the length along the corners in the
    // same update.
    s.remaining = Vector3::Distance(s.position, s.target);
}

void NavMeshAgent::TurnToward(const Vector3& direction, float deltaTime) {
    Vector3 flat(direction.x, 0, direction.z);
    // Nearly no horizontal motion gives no reliable heading, so the agent keeps the one it has.
    if (flat.sqrMagnitude() < 1e-6f) return;
    auto* t = transform();
    // At 120 degrees per second, a step of 0.02 s turns by at most 2.4 degrees.
    t->SetRotation(Quaternion::RotateTowards(t->rotation(), Quaternion::LookRotation(flat), angularSpeed * deltaTime));
}

// Advances one step: measures the way left, chooses a speed, accelerates toward it, moves the
// corridor and measures again.
void NavMeshAgent::Steer(float deltaTime) {
    auto& s = *state_;
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    int n = s.corridor.findCorners(corners, flags, polys, kMaxCorners, s.query(), &s.filter);

    auto remainingFrom = [&](const Vector3& from, int count) {
        float total = 0;
        Vector3 at = from;
        for (int i = 0; i < count; ++i) {
            Vector3 c = ToVector(&corners[i * 3]);
            total += Vector3::Distance(at, c);
            at = c;
        }
        // If the last corner found is not the path's end, the rest is estimated as a straight line
        // to the target.
        if (count == 0 || !(flags[count - 1] & DT_STRAIGHTPATH_END)) total += Vector3::Distance(at, s.target);
        return total;
    };
    // The corridor drops corners the agent already stands on, so having none while at the target
    // means it has arrived.
    if (n == 0 && AtPoint(s.position, s.target, height)) {
        s.remaining = 0;
        s.desired = s.velocity = Vector3::zero();
        return;
    }
    s.remaining = remainingFrom(s.position, n);

    const Vector3 next = n > 0 ? ToVector(corners) : s.target;
    Vector3 dir = next - s.position;
    dir.y = 0;
    float dirLength = dir.magnitude();
    dir = dirLength > 1e-6f ? dir / dirLength : Vector3::zero();

    const float toStop = s.remaining - stoppingDistance;
    float targetSpeed = s.stopped || toStop <= 0 ? 0.0f : speed;
    // The highest speed from which the agent can still stop in the distance left, from v² = 2ad.
    // With acceleration 8, 0.25 units left allow 2 units per second, while 1 unit allows 4 and the
    // normal speed of 3.5 applies.
    if (autoBraking && targetSpeed > 0) targetSpeed = std::min(targetSpeed, std::sqrt(2.0f * acceleration * toStop));
    s.desired = dir * targetSpeed;

    Vector3 flatVelocity(s.velocity.x, 0, s.velocity.z);
    // Acceleration limits the change of velocity, so a stopped agent brakes over time: from 3.5 at
    // 8 per second squared it takes about 0.44 s.
    flatVelocity = Vector3::MoveTowards(flatVelocity, s.desired, acceleration * deltaTime);
    // Never run past the end: the last step lands on it.
    const bool endInView = n > 0 && (flags[n - 1] & DT_STRAIGHTPATH_END);
    float step = flatVelocity.magnitude() * deltaTime;
    Vector3 to;
    // n == 1 means the end is the only corner left, so jumping to it cannot cut across a bend.
    if (endInView && n == 1 && step >= Horizontal(s.position, s.target) && toStop > 0 && !s.stopped) {
        to = s.target;
    } else {
        to = s.position + flatVelocity * deltaTime;
    }
    const Vector3 before = s.position;
    s.corridor.movePosition(&to.x, s.query(), &s.filter);
    s.position = ToVector(s.corridor.getPos());
    // Velocity comes from the distance really covered, so an agent held back by a mesh edge
    // reports, and next accelerates from, its reduced speed. A zero time step would divide by
    // zero.
    s.velocity = deltaTime > 0 ? (s.position - before) / deltaTime : Vector3::zero();
    if (AtPoint(s.position, s.target, height)) {
        // Removes the last fraction of error; hasPath stays true after arrival.
        s.position = s.target;
        s.remaining = 0;
        s.velocity = s.desired = Vector3::zero();
        return;
    }
    // The move may have passed corners, so they are fetched again before the remaining length is
    // measured.
    n = s.corridor.findCorners(corners, flags, polys, kMaxCorners, s.query(), &s.filter);
    s.remaining = remainingFrom(s.position, n);
}

void NavMeshAgent::Update() {
    auto& s = *state_;
    auto* t = transform();
    const float dt = Platform::Core::Time::deltaTime();
    SyncFilter();
    bool stale = Stale();
    // wrote guards the comparison, as lastWritten means nothing until the agent has set the
    // transform once.
    bool movedExternally = updatePosition && s.wrote && Vector3::Distance(t->position(), s.lastWritten) > kMovedExternally;
    if (stale || movedExternally || !s.onMesh) {
        bool replan = s.hasPath || s.pending;
        // Chosen before planning resets the path state: a waiting request wins over the path being
        // followed.
        Vector3 goal = s.pending || !s.hasPath ? s.requested : s.target;
        // After an outside move the transform tells where the agent is; after a mere mesh change
        // its own position does.
        Locate(movedExternally || !s.onMesh ? t->position() : s.position);
        if (!s.onMesh) {
            s.DropPath();
            return;
        }
        if (replan) {
            s.requested = goal;
            s.pending = true;
        }
    }
    // Plan comes before Steer, so a new destination already produces movement in this update.
    if (s.pending) Plan();
    if (s.hasPath) {
        Steer(dt);
    } else {
        s.velocity = s.desired = Vector3::zero();
    }
    if (updatePosition) WriteTransform();
    // Uses the velocity Steer has just computed, so the agent faces its actual motion and not the
    // direction it wanted.
    if (updateRotation && s.hasPath) TurnToward(s.velocity, dt);
}

}  // namespace Platform::Navigation
