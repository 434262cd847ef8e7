#pragma once
// Small vector and affine-transform helpers for building models. Model space:
// y up, the model looks towards -x. The world is drawn left-handed (x east,
// y up, z north), so a model looking towards -x has +z on its right hand.

#include <cmath>

#include "common/VecMath.h"

namespace vex::artgen {

// The model builder's vectors are the game's own, with their arithmetic.
using V3 = Vec3;

inline V3 normalised(V3 a) {
  const float l = length(a);
  return l > 1e-12f ? a * (1.0f / l) : V3{0, 1, 0};
}
inline V3 lerp(V3 a, V3 b, float t) {
  return a + (b - a) * t;
}

inline constexpr float kPi = 3.14159265358979f;
inline float degrees(float d) {
  return d * kPi / 180.0f;
}

// Row-major 3x4 affine matrix: p' = R p + t.
struct Affine {
  float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

  V3 apply(V3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
  }
  V3 applyDirection(V3 d) const {
    return {m[0][0] * d.x + m[0][1] * d.y + m[0][2] * d.z, m[1][0] * d.x + m[1][1] * d.y + m[1][2] * d.z,
            m[2][0] * d.x + m[2][1] * d.y + m[2][2] * d.z};
  }
};

// a * b: b is applied first.
inline Affine operator*(const Affine& a, const Affine& b) {
  Affine r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 4; ++j) {
      float v = (j == 3) ? a.m[i][3] : 0.0f;
      for (int k = 0; k < 3; ++k) v += a.m[i][k] * b.m[k][j];
      r.m[i][j] = v;
    }
  }
  return r;
}

inline Affine translate(V3 t) {
  Affine a;
  a.m[0][3] = t.x;
  a.m[1][3] = t.y;
  a.m[2][3] = t.z;
  return a;
}
inline Affine translate(float x, float y, float z) {
  return translate(V3{x, y, z});
}

inline Affine scale(float x, float y, float z) {
  Affine a;
  a.m[0][0] = x;
  a.m[1][1] = y;
  a.m[2][2] = z;
  return a;
}
inline Affine scale(float k) {
  return scale(k, k, k);
}

// Right-handed turns by `radians` about each axis.
inline Affine rotateX(float r) {
  Affine a;
  const float c = std::cos(r), s = std::sin(r);
  a.m[1][1] = c;
  a.m[1][2] = -s;
  a.m[2][1] = s;
  a.m[2][2] = c;
  return a;
}
inline Affine rotateY(float r) {
  Affine a;
  const float c = std::cos(r), s = std::sin(r);
  a.m[0][0] = c;
  a.m[0][2] = s;
  a.m[2][0] = -s;
  a.m[2][2] = c;
  return a;
}
inline Affine rotateZ(float r) {
  Affine a;
  const float c = std::cos(r), s = std::sin(r);
  a.m[0][0] = c;
  a.m[0][1] = -s;
  a.m[1][0] = s;
  a.m[1][1] = c;
  return a;
}

// The frame whose x, y and z axes are the given columns, placed at `origin`.
inline Affine basis(V3 xAxis, V3 yAxis, V3 zAxis, V3 origin) {
  Affine a;
  const V3 cols[3] = {xAxis, yAxis, zAxis};
  for (int j = 0; j < 3; ++j) {
    a.m[0][j] = cols[j].x;
    a.m[1][j] = cols[j].y;
    a.m[2][j] = cols[j].z;
  }
  a.m[0][3] = origin.x;
  a.m[1][3] = origin.y;
  a.m[2][3] = origin.z;
  return a;
}

// The inverse of a turn followed by a move (no scaling): the transposed turn.
inline Affine rigidInverse(const Affine& a) {
  Affine r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = a.m[j][i];
  const V3 t = r.applyDirection({a.m[0][3], a.m[1][3], a.m[2][3]});
  r.m[0][3] = -t.x;
  r.m[1][3] = -t.y;
  r.m[2][3] = -t.z;
  return r;
}

// Turns the +y axis onto `direction` (unit length) and moves the origin to `from`.
inline Affine alongY(V3 from, V3 direction) {
  const V3 y = normalised(direction);
  const V3 helper = std::fabs(y.x) < 0.9f ? V3{1, 0, 0} : V3{0, 0, 1};
  const V3 z = normalised(cross(helper, y));
  const V3 x = cross(y, z);
  return basis(x, y, z, from);
}

}  // namespace vex::artgen
