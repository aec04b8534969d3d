/*
 * Builds, combines and takes apart rotations held as quaternions. Constructors from angles, axes
 * or directions produce unit quaternions, and eulerAngles and ToAngleAxis turn them back into
 * degrees. Interpolation first picks the nearer of q and -q, which stand for the same rotation,
 * and RotateTowards is a Slerp whose t comes from Angle. Degenerate input, such as a zero axis or
 * direction, mostly falls back to the identity.
 */
#include "platform/math/Quaternion.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "platform/math/Mathf.h"

namespace Platform::Math {

namespace {

constexpr Quaternion Scaled(const Quaternion& q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
constexpr Quaternion Sum(const Quaternion& a, const Quaternion& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

// The rotation whose matrix has the orthonormal columns x, y, z.
Quaternion FromBasis(const Vector3& x, const Vector3& y, const Vector3& z) {
    float m00 = x.x, m10 = x.y, m20 = x.z;
    float m01 = y.x, m11 = y.y, m21 = y.z;
    float m02 = z.x, m12 = z.y, m22 = z.z;
    float trace = m00 + m11 + m22;
    // The trace equals 4w^2 - 1, so s is 4w here and above 2. When w is small, the branches below
    // divide by four times the largest of x, y and z instead; picking the largest keeps the
    // divisor well away from zero.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        return {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    }
    if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        return {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    }
    if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        return {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    }
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    return {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
}

// The engine's eulerAngles range: [0, 360) with a tolerance of 1e-4 rad either side of 0.
float MakePositive(float degrees) {
    // The tolerance is about 0.0057 degrees: -0.003 stays as it is, -90 becomes 270, and 359.999
    // becomes about -0.001. This keeps rounding noise around zero from jumping to nearly 360.
    constexpr float negativeFlip = -0.0001f * Mathf::Rad2Deg;
    constexpr float positiveFlip = 360.0f + negativeFlip;
    if (degrees < negativeFlip) return degrees + 360.0f;
    if (degrees > positiveFlip) return degrees - 360.0f;
    return degrees;
}

}  // namespace

float Quaternion::operator[](int index) const {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Invalid Quaternion index!");
    }
}

float& Quaternion::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Invalid Quaternion index!");
    }
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    // A quaternion stores the sine and cosine of half the angle, hence the 0.5.
    float hx = ex * Mathf::Deg2Rad * 0.5f, hy = ey * Mathf::Deg2Rad * 0.5f, hz = ez * Mathf::Deg2Rad * 0.5f;
    Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;  // z first, then x, then y
}

Vector3 Quaternion::eulerAngles() const {
    // Work in double on the normalized rotation so that angles near the poles stay exact.
    double qx = x, qy = y, qz = z, qw = w;
    double norm = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    // A zero quaternion is left as it is; the matrix below then becomes the identity and the
    // angles come out as 0.
    if (norm > 0.0) { qx /= norm; qy /= norm; qz /= norm; qw /= norm; }
    // Entries of the rotation matrix M = Ry * Rx * Rz.
    double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double m01 = 2.0 * (qx * qy - qw * qz);
    double m02 = 2.0 * (qx * qz + qw * qy);
    double m10 = 2.0 * (qx * qy + qw * qz);
    double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double m12 = 2.0 * (qy * qz - qw * qx);
    double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    double sinX = -m12;
    double rx, ry, rz;
    // asin gives x only within -90..90, so a steeper pitch reads back as another triple for the
    // same rotation: Euler(100, 0, 0) gives about (80, 180, 180). Near the poles cos(x) vanishes
    // and with it the entries used for y and z, so those need the other branch.
    if (std::abs(sinX) < 1.0 - 1e-12) {
        rx = std::asin(sinX);
        ry = std::atan2(m02, m22);
        rz = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: only y -/+ z is defined; put it all in y.
        rx = std::copysign(std::acos(-1.0) / 2.0, sinX);
        // At x = +90, m01 and m00 are the sine and cosine of y - z; at -90 they are minus the sine
        // and the cosine of y + z, hence the changed sign. Euler(90, 50, 20) reads back as about
        // (90, 30, 0).
        ry = sinX > 0.0 ? std::atan2(m01, m00) : std::atan2(-m01, m00);
        rz = 0.0;
    }
    constexpr double toDegrees = 180.0 / 3.14159265358979323846;
    return {MakePositive(static_cast<float>(rx * toDegrees)), MakePositive(static_cast<float>(ry * toDegrees)),
            MakePositive(static_cast<float>(rz * toDegrees))};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    // Rounding can push w slightly past 1, where acos would give NaN.
    float cw = Mathf::Clamp(w, -1.0f, 1.0f);
    angle = 2.0f * std::acos(cw) * Mathf::Rad2Deg;
    // Derived from w alone, so the axis has unit length only if the quaternion does.
    float sinHalf = std::sqrt(1.0f - cw * cw);
    if (sinHalf < kEpsilon) {
        axis = Vector3::right();
    } else {
        axis = Vector3(x / sinHalf, y / sinHalf, z / sinHalf);
    }
}

std::string Quaternion::ToString() const {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "(%.5f, %.5f, %.5f, %.5f)", x, y, z, w);
    return buffer;
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    float mag = axis.magnitude();
    // The negated test also sends a NaN length to the identity.
    if (!(mag > kEpsilon)) return identity();
    float half = angle * Mathf::Deg2Rad * 0.5f;
    // Dividing by the length here means that the axis need not be normalized by the caller.
    float s = std::sin(half) / mag;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    float mag = forward.magnitude();
    if (!(mag > Vector3::kEpsilon)) return identity();
    Vector3 zAxis = forward / mag;
    Vector3 xAxis = Vector3::Cross(upwards, zAxis);
    float xMag = xAxis.magnitude();
    // With upwards parallel to forward the cross product vanishes and there is no sideways axis to
    // build a basis from.
    if (!(xMag > Vector3::kEpsilon)) return FromToRotation(Vector3::forward(), zAxis);
    xAxis /= xMag;
    // The second column is recomputed from the other two, so upwards need not be perpendicular to
    // forward. The product of two perpendicular unit vectors is already of unit length.
    return FromBasis(xAxis, Vector3::Cross(zAxis, xAxis), zAxis);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    Vector3 a = fromDirection.normalized();
    Vector3 b = toDirection.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    float dot = Vector3::Dot(a, b);
    if (dot < -1.0f + kEpsilon) {
        // Opposite directions: half a turn about any axis perpendicular to `from`.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        // When `from` lies along the x axis the first product is zero, so the y axis is used
        // instead.
        if (axis.sqrMagnitude() < kEpsilon) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and the last part is 1 + cos(angle); normalized,
    // they become the sine and cosine of the half angle without any trigonometry. For 90 degrees,
    // lengths 1 and 1 become 0.707 each. Near 180 degrees both approach zero, which is why that
    // case is handled above.
    return Normalize({c.x, c.y, c.z, 1.0f + dot});
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // Abs treats q and -q as the same rotation, and Min keeps rounding from leaving the domain of
    // acos.
    float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    // The cutoff makes rotations less than roughly 0.16 degrees apart report 0.
    return dot > 1.0f - kEpsilon ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    float mag = std::sqrt(Dot(q, q));
    // Epsilon is the smallest denormal, so this catches a length computed as 0, including
    // components so small that their squares underflow.
    if (mag < Mathf::Epsilon) return identity();
    return Scaled(q, 1.0f / mag);
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Negating b when the dot product is negative keeps the rotation but blends along the shorter
    // arc.
    Quaternion target = Dot(a, b) < 0.0f ? Scaled(b, -1.0f) : b;
    return Normalize({a.x + t * (target.x - a.x), a.y + t * (target.y - a.y), a.z + t * (target.z - a.z),
                      a.w + t * (target.w - a.w)});
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float dot = Dot(a, b);
    Quaternion target = b;
    if (dot < 0.0f) {
        dot = -dot;
        target = Scaled(b, -1.0f);
    }
    // This also avoids dividing by a sine close to zero. The limit corresponds to a half angle of
    // about 1.8 degrees.
    if (dot > 0.9995f) return LerpUnclamped(a, target, t);  // nearly equal: linear is exact enough
    float angle = std::acos(dot);
    float sinAngle = std::sin(angle);
    // The weights keep the turning speed constant. For rotations 90 degrees apart, angle is 45
    // degrees and t = 0.5 weighs both by 0.3827 / 0.7071, about 0.541.
    return Sum(Scaled(a, std::sin((1.0f - t) * angle) / sinAngle), Scaled(target, std::sin(t * angle) / sinAngle));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Prevents a division by zero below.
    if (angle == 0.0f) return to;
    // A limit of 30 on a gap of 90 gives t = 1/3, and the cap of 1 stops at the target. A negative
    // limit gives a negative t, which turns away from it.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

std::ostream& operator<<(std::ostream& os, const Quaternion& q) { return os << q.ToString(); }

}  // namespace Platform::Math
