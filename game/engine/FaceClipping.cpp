#include "game/engine/FaceClipping.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "common/VecMath.h"

namespace vex::tv {

namespace {

constexpr double kBucket = 100;       // least side of a square of the ground in the index of walls
constexpr int kMaxBuckets = 1 << 16;  // a wider ground gets bigger squares
constexpr double kReach = 150;        // how far towards the eye a face looks for walls in front of it
// A wall nearer the eye than this may be cut away by the near plane, and what
// it hides would show through the hole.
constexpr double kNearGuard = 4;
constexpr double kGap = 0.5;    // a wall this close to a face's own line is not in front of it
constexpr double kSame = 1e-3;  // world units within which corners coincide
// How far below the walls' tops the plane is drawn, at a distance of one unit
// and per unit of distance: two thousandths of a radian are about a pixel at
// the game's field of view in its window, so a rounding cannot open a crack.
constexpr double kMarginNear = 0.05, kMarginPerUnit = 2e-3;

bool sameSpot(double ax, double az, double bx, double bz) {
  return std::fabs(ax - bx) <= kSame && std::fabs(az - bz) <= kSame;
}

// A face standing upright: two ground points, each with a corner at the same
// foot and the same top, going round the rectangle rather than across it.
bool standsUpright(const WorldFace& face, Vec3 at, FaceClipping::Upright& out) {
  const Vec3* c = face.corner;
  if (c[3] == c[2]) return false;  // a triangle
  double x[4], y[4], z[4];
  for (int i = 0; i < 4; ++i) {
    x[i] = double(c[i].x) + at.x, y[i] = double(c[i].y) + at.y, z[i] = double(c[i].z) + at.z;
    if (!std::isfinite(x[i]) || !std::isfinite(y[i]) || !std::isfinite(z[i])) return false;
  }
  // Corners 0 and 1 share a ground point or a height; then 1 and 2 the other.
  const int partner = sameSpot(x[0], z[0], x[1], z[1]) ? 1 : 3;
  const int other = partner == 1 ? 3 : 1;
  if (!sameSpot(x[0], z[0], x[partner], z[partner]) || std::fabs(y[0] - y[other]) > kSame) return false;
  if (!sameSpot(x[2], z[2], x[other], z[other]) || std::fabs(y[2] - y[partner]) > kSame) return false;
  if (sameSpot(x[0], z[0], x[other], z[other])) return false;
  const double lo = std::min(y[0], y[partner]), hi = std::max(y[0], y[partner]);
  if (hi - lo <= kSame) return false;
  out = {x[0], z[0], x[other], z[other], lo, hi};
  return true;
}

double pointSegmentDistance(double px, double pz, double ax, double az, double bx, double bz) {
  const double dx = bx - ax, dz = bz - az, len2 = dx * dx + dz * dz;
  const double t = len2 > 0 ? std::clamp(((px - ax) * dx + (pz - az) * dz) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(px - ax - dx * t, pz - az - dz * t);
}

// Between two lines seen from above; 0 where they cross.
double segmentDistance(const FaceClipping::Upright& p, const FaceClipping::Upright& o) {
  const auto side = [](double ax, double az, double bx, double bz, double x, double z) {
    return (bx - ax) * (z - az) - (bz - az) * (x - ax);
  };
  const double s1 = side(p.ax, p.az, p.bx, p.bz, o.ax, o.az), s2 = side(p.ax, p.az, p.bx, p.bz, o.bx, o.bz);
  const double s3 = side(o.ax, o.az, o.bx, o.bz, p.ax, p.az), s4 = side(o.ax, o.az, o.bx, o.bz, p.bx, p.bz);
  if (((s1 < 0) != (s2 < 0)) && ((s3 < 0) != (s4 < 0))) return 0;
  return std::min({pointSegmentDistance(p.ax, p.az, o.ax, o.az, o.bx, o.bz),
                   pointSegmentDistance(p.bx, p.bz, o.ax, o.az, o.bx, o.bz),
                   pointSegmentDistance(o.ax, o.az, p.ax, p.az, p.bx, p.bz),
                   pointSegmentDistance(o.bx, o.bz, p.ax, p.az, p.bx, p.bz)});
}

}  // namespace

// The points come sorted but for ties, and few: an insertion sort runs
// through them once, where a library sort would ask for a buffer in every call.
void FaceClipping::sortByX(std::vector<Point2>& points) {
  for (std::size_t i = 1; i < points.size(); ++i)
    for (std::size_t j = i; j > 0 && points[j].x < points[j - 1].x; --j) std::swap(points[j], points[j - 1]);
}

// The line under every point that lies highest at x = 0.5: the edge of the
// points' lower hull across the middle. `points` are sorted by x and include
// x = 0 and x = 1. Gives the line's heights at 0 and 1.
std::pair<double, double> FaceClipping::highestLineBelow(const std::vector<Point2>& points,
                                                         std::vector<Point2>& hull) {
  hull.clear();
  for (const Point2& p : points) {
    if (!hull.empty() && p.x - hull.back().x < 1e-12) {
      if (p.y >= hull.back().y) continue;
      hull.pop_back();
    }
    while (hull.size() >= 2) {
      const Point2& a = hull[hull.size() - 2];
      const Point2& b = hull.back();
      if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) > 0) break;
      hull.pop_back();
    }
    hull.push_back(p);
  }
  std::size_t i = 0;
  while (i + 2 < hull.size() && hull[i + 1].x < 0.5) ++i;
  if (hull.size() < 2) return {hull.empty() ? 0 : hull[0].y, hull.empty() ? 0 : hull[0].y};
  const Point2 a = hull[i], b = hull[i + 1];
  const double slope = (b.y - a.y) / (b.x - a.x);
  return {a.y - slope * a.x, a.y + slope * (1 - a.x)};
}

bool FaceClipping::compute(const std::vector<WorldFace>& faces, std::uint64_t version,
                           const std::vector<Vec3>& positions, const std::vector<std::uint8_t>& standing,
                           const std::vector<std::uint8_t>& drawn, Vec3 eye, std::vector<ClipPlane>& planes) {
  bool changed = false;
  if (version != version_ || uprights_.size() != faces.size() || planes.size() != faces.size() ||
      indexedAt_.size() != positions.size()) {
    version_ = version, indexedAt_ = positions;
    collectUprights(faces, positions);
    mergeIntoRuns(faces);
    fileRunsInBuckets();
    listRunsNearFaces();
    planes.assign(faces.size(), ClipPlane{});
    workedOutFrom_.assign(faces.size(), std::nullopt);
    runOff_.assign(runs_.size(), 0);
    changed = true;
  }
  if (!isFinite(eye)) {
    planes.assign(faces.size(), ClipPlane{});
    workedOutFrom_.assign(faces.size(), std::nullopt);
    return true;
  }
  // A mesh that moved since the walls were indexed (a door), or that is not
  // drawn, hides nothing: indexing again would cost milliseconds in every frame
  // of a door's sinking. Its own faces keep everything.
  moved_.resize(positions.size());
  for (std::size_t m = 0; m < positions.size(); ++m) moved_[m] = !(positions[m] == indexedAt_[m]);
  bool offChanged = false;
  for (std::size_t r = 0; r < runs_.size(); ++r) {
    std::uint8_t off = 0;
    for (int k = runMeshStart_[r]; k < runMeshStart_[r + 1]; ++k) {
      const auto m = static_cast<std::size_t>(runMeshes_[static_cast<std::size_t>(k)]);
      if (moved_[m] || m >= standing.size() || !standing[m]) off = 1;
    }
    if (off != runOff_[r]) runOff_[r] = off, offChanged = true;
  }
  if (offChanged) workedOutFrom_.assign(faces.size(), std::nullopt);

  for (std::size_t i = 0; i < faces.size(); ++i) {
    const auto mesh = static_cast<std::size_t>(faces[i].mesh);
    if (uprights_[i].lo > uprights_[i].hi || mesh >= drawn.size() || !drawn[mesh]) continue;
    if (moved_[mesh]) {
      if (!(planes[i] == ClipPlane{})) planes[i] = ClipPlane{}, changed = true;
      workedOutFrom_[i] = std::nullopt;
      continue;
    }
    if (workedOutFrom_[i] == eye) continue;
    const ClipPlane plane = planeFor(i, eye);
    workedOutFrom_[i] = eye;
    if (plane != planes[i]) planes[i] = plane, changed = true;
  }
  return changed;
}

void FaceClipping::collectUprights(const std::vector<WorldFace>& faces, const std::vector<Vec3>& positions) {
  uprights_.assign(faces.size(), Upright{0, 0, 0, 0, 1, 0});
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const auto mesh = static_cast<std::size_t>(faces[i].mesh);
    if (faces[i].mesh < 0 || mesh >= positions.size()) continue;
    Upright u{};
    if (standsUpright(faces[i], positions[mesh], u)) uprights_[i] = u;
  }
}

// Walls of neighbouring cells on one line hide together what neither hides
// alone: they are joined into runs along the lines they share.
void FaceClipping::mergeIntoRuns(const std::vector<WorldFace>& faces) {
  struct Keyed {
    long long kx, kz, offset, lo, hi;
    double t0, t1, ux, uz, off, loY, hiY;
    int mesh;
  };
  std::vector<Keyed> keyed;
  for (std::size_t f = 0; f < uprights_.size(); ++f) {
    const Upright& u = uprights_[f];
    if (u.lo > u.hi) continue;
    const double dx = u.bx - u.ax, dz = u.bz - u.az, len = std::hypot(dx, dz);
    if (len < kSame) continue;
    double ux = dx / len, uz = dz / len;
    long long kx = std::llround(ux * 1e5), kz = std::llround(uz * 1e5);
    if (kx < 0 || (kx == 0 && kz < 0)) kx = -kx, kz = -kz, ux = -ux, uz = -uz;
    const double off = ux * u.az - uz * u.ax;  // the line's distance from the origin
    double t0 = ux * u.ax + uz * u.az, t1 = ux * u.bx + uz * u.bz;
    if (t0 > t1) std::swap(t0, t1);
    keyed.push_back({kx, kz, std::llround(off * 100), std::llround(u.lo * 100), std::llround(u.hi * 100), t0,
                     t1, ux, uz, off, u.lo, u.hi, faces[f].mesh});
  }
  const auto key = [](const Keyed& k) { return std::tie(k.kx, k.kz, k.offset, k.lo, k.hi); };
  std::sort(keyed.begin(), keyed.end(),
            [&](const Keyed& a, const Keyed& b) { return key(a) != key(b) ? key(a) < key(b) : a.t0 < b.t0; });
  runs_.clear();
  runMeshStart_.assign(1, 0);
  runMeshes_.clear();
  const auto flush = [&](const Keyed& k, double t0, double t1) {
    const auto at = [&](double t) { return std::pair{k.ux * t - k.uz * k.off, k.uz * t + k.ux * k.off}; };
    const auto [ax, az] = at(t0);
    const auto [bx, bz] = at(t1);
    runs_.push_back({ax, az, bx, bz, k.loY, k.hiY});
  };
  for (std::size_t i = 0; i < keyed.size();) {
    double t0 = keyed[i].t0, t1 = keyed[i].t1;
    std::size_t j = i + 1;
    for (; j < keyed.size() && key(keyed[j]) == key(keyed[i]) && keyed[j].t0 <= t1 + 0.01; ++j)
      t1 = std::max(t1, keyed[j].t1);
    flush(keyed[i], t0, t1);
    for (std::size_t k = i; k < j; ++k) runMeshes_.push_back(keyed[k].mesh);
    runMeshStart_.push_back(static_cast<int>(runMeshes_.size()));
    i = j;
  }
}

void FaceClipping::fileRunsInBuckets() {
  bucketStart_.assign(1, 0);
  bucketRuns_.clear();
  bucketsX_ = bucketsZ_ = 0;
  if (runs_.empty()) return;
  double x0 = runs_[0].ax, x1 = x0, z0 = runs_[0].az, z1 = z0;
  for (const Upright& r : runs_) {
    x0 = std::min({x0, r.ax, r.bx}), x1 = std::max({x1, r.ax, r.bx});
    z0 = std::min({z0, r.az, r.bz}), z1 = std::max({z1, r.az, r.bz});
  }
  bucketSide_ = kBucket;
  while (((x1 - x0) / bucketSide_ + 1) * ((z1 - z0) / bucketSide_ + 1) > kMaxBuckets) bucketSide_ *= 2;
  bucketX0_ = x0, bucketZ0_ = z0;
  bucketsX_ = static_cast<int>((x1 - x0) / bucketSide_) + 1;
  bucketsZ_ = static_cast<int>((z1 - z0) / bucketSide_) + 1;
  // Samples half a square apart along each run; a query looks one square
  // further round to meet the corners a run cuts between two samples.
  std::vector<std::pair<int, int>> filed;  // (square, run)
  for (std::size_t r = 0; r < runs_.size(); ++r) {
    const Upright& run = runs_[r];
    const double len = std::hypot(run.bx - run.ax, run.bz - run.az);
    const int samples = static_cast<int>(std::ceil(len / (bucketSide_ / 2))) + 1;
    int last = -1;
    for (int k = 0; k <= samples; ++k) {
      const double t = double(k) / samples;
      const int bx =
          std::clamp(static_cast<int>((run.ax + (run.bx - run.ax) * t - x0) / bucketSide_), 0, bucketsX_ - 1);
      const int bz =
          std::clamp(static_cast<int>((run.az + (run.bz - run.az) * t - z0) / bucketSide_), 0, bucketsZ_ - 1);
      const int square = bz * bucketsX_ + bx;
      if (square != last) filed.push_back({square, static_cast<int>(r)});
      last = square;
    }
  }
  std::sort(filed.begin(), filed.end());
  filed.erase(std::unique(filed.begin(), filed.end()), filed.end());
  bucketStart_.assign(static_cast<std::size_t>(bucketsX_ * bucketsZ_) + 1, 0);
  for (const auto& [square, run] : filed) ++bucketStart_[static_cast<std::size_t>(square) + 1];
  for (std::size_t i = 1; i < bucketStart_.size(); ++i) bucketStart_[i] += bucketStart_[i - 1];
  bucketRuns_.resize(filed.size());
  for (std::size_t i = 0; i < filed.size(); ++i)
    bucketRuns_[i] = filed[i].second;  // sorted by square already
}

// A wall farther than kReach from a face is left out of its reckoning: the
// wall just in front does nearly all the hiding, and each wall looked at costs
// time in every frame. Each wall near enough is cut to the parts on either
// side of the face's line, so that a frame looks only at the side of the eye.
void FaceClipping::listRunsNearFaces() {
  nearStart_.assign(2 * uprights_.size() + 1, 0);
  near_.clear();
  std::vector<int> seen(runs_.size(), -1);
  std::vector<Piece> sides[2];
  for (std::size_t f = 0; f < uprights_.size(); ++f) {
    nearStart_[2 * f] = static_cast<int>(near_.size());
    nearStart_[2 * f + 1] = static_cast<int>(near_.size());
    const Upright& p = uprights_[f];
    if (p.lo > p.hi || bucketsX_ == 0) continue;
    const double len = std::hypot(p.bx - p.ax, p.bz - p.az);
    if (len < kSame) continue;
    const double nx = -(p.bz - p.az) / len, nz = (p.bx - p.ax) / len;
    sides[0].clear(), sides[1].clear();
    const double x0 = std::min(p.ax, p.bx) - kReach, x1 = std::max(p.ax, p.bx) + kReach;
    const double z0 = std::min(p.az, p.bz) - kReach, z1 = std::max(p.az, p.bz) + kReach;
    const auto square = [&](double v, double origin, int count) {
      return std::clamp(static_cast<int>(std::floor((v - origin) / bucketSide_)), -1, count);
    };
    const int sx0 = std::max(square(x0, bucketX0_, bucketsX_) - 1, 0);
    const int sx1 = std::min(square(x1, bucketX0_, bucketsX_) + 1, bucketsX_ - 1);
    const int sz0 = std::max(square(z0, bucketZ0_, bucketsZ_) - 1, 0);
    const int sz1 = std::min(square(z1, bucketZ0_, bucketsZ_) + 1, bucketsZ_ - 1);
    for (int sz = sz0; sz <= sz1; ++sz)
      for (int sx = sx0; sx <= sx1; ++sx) {
        const auto b = static_cast<std::size_t>(sz * bucketsX_ + sx);
        for (int k = bucketStart_[b]; k < bucketStart_[b + 1]; ++k) {
          const int r = bucketRuns_[static_cast<std::size_t>(k)];
          if (seen[static_cast<std::size_t>(r)] == static_cast<int>(f)) continue;
          seen[static_cast<std::size_t>(r)] = static_cast<int>(f);
          const Upright& o = runs_[static_cast<std::size_t>(r)];
          if (o.lo > p.lo + kSame || o.hi <= p.lo + kSame) continue;  // cannot hide its foot
          if (segmentDistance(p, o) > kReach) continue;
          const double qa = (o.ax - p.ax) * nx + (o.az - p.az) * nz,
                       qb = (o.bx - p.ax) * nx + (o.bz - p.az) * nz;
          for (int side = 0; side < 2; ++side) {
            const double sign = side == 0 ? 1 : -1, qc = qa * sign, qd = qb * sign;
            // Only what lies clearly off the face's own line can stand in front of it.
            if (qc < kGap && qd < kGap) continue;
            double t0 = 0, t1 = 1;
            if (qc < kGap) t0 = (kGap - qc) / (qd - qc);
            if (qd < kGap) t1 = (kGap - qc) / (qd - qc);
            const auto at = [&](double t) {
              return std::pair{o.ax + (o.bx - o.ax) * t, o.az + (o.bz - o.az) * t};
            };
            const auto [cx, cz] = at(t0);
            const auto [dx, dz] = at(t1);
            sides[side].push_back({cx, cz, dx, dz, qc + (qd - qc) * t0, qc + (qd - qc) * t1, o.lo, o.hi, r});
          }
        }
      }
    near_.insert(near_.end(), sides[0].begin(), sides[0].end());
    nearStart_[2 * f + 1] = static_cast<int>(near_.size());
    near_.insert(near_.end(), sides[1].begin(), sides[1].end());
  }
  nearStart_[2 * uprights_.size()] = static_cast<int>(near_.size());
}

ClipPlane FaceClipping::planeFor(std::size_t face, Vec3 eye) {
  const Upright& p = uprights_[face];
  const double ex = eye.x, ey = eye.y, ez = eye.z;
  const double abx = p.bx - p.ax, abz = p.bz - p.az, len2 = abx * abx + abz * abz;
  if (len2 < kSame * kSame) return {};
  const double len = std::sqrt(len2);
  // n: across the face's line, as the walls near it were sorted; eyeDist: the
  // eye's distance from the line on its side.
  const double nx = -abz / len, nz = abx / len;
  const double eyeSide = (ex - p.ax) * nx + (ez - p.az) * nz;
  const double eyeDist = std::fabs(eyeSide);
  if (eyeDist < kNearGuard + 2 * kGap) return {};
  const std::size_t list = 2 * face + (eyeSide >= 0 ? 0 : 1);
  // Where along the face the eye's ray through a point at distance q from the line meets it.
  const double invLen2 = 1 / len2;
  const auto across = [&](double x, double z, double q) {
    const double mu = eyeDist / (eyeDist - q);
    const double hx = ex + mu * (x - ex), hz = ez + mu * (z - ez);
    return ((hx - p.ax) * abx + (hz - p.az) * abz) * invLen2;
  };

  // Which way the eye's rays turn from a to b, and the rays themselves.
  struct Ray {
    double ox, oz, dx, dz;
    double cross(double x, double z) const { return dx * (z - oz) - dz * (x - ox); }
  };
  const Ray rayA{ex, ez, p.ax - ex, p.az - ez}, rayB{ex, ez, p.bx - ex, p.bz - ez};
  const double turn = rayA.cross(p.bx, p.bz);

  covers_.clear();
  const double qMax = eyeDist - kNearGuard;
  for (int k = nearStart_[list]; k < nearStart_[list + 1]; ++k) {
    const Piece& o = near_[static_cast<std::size_t>(k)];
    if (runOff_[static_cast<std::size_t>(o.run)]) continue;
    if (ey <= o.lo || (o.qc >= qMax && o.qd >= qMax)) continue;  // above the eye, or too near it
    // Most walls near a face lie wholly beside the eye's view of it: both ends
    // on the far side of the ray through a or of the ray through b.
    const double cA = rayA.cross(o.cx, o.cz), dA = rayA.cross(o.dx, o.dz);
    const double cB = rayB.cross(o.cx, o.cz), dB = rayB.cross(o.dx, o.dz);
    if ((cA * turn < 0 && dA * turn < 0) || (cB * turn > 0 && dB * turn > 0)) continue;
    // The part of the wall strictly between the face's line and the eye.
    double cx = o.cx, cz = o.cz, qc = o.qc, dx = o.dx, dz = o.dz, qd = o.qd;
    if (qc > qMax || qd > qMax) {
      const double t = (qMax - qc) / (qd - qc);
      const double mx = cx + (dx - cx) * t, mz = cz + (dz - cz) * t;
      if (qc > qMax)
        cx = mx, cz = mz, qc = qMax;
      else
        dx = mx, dz = mz, qd = qMax;
    }
    double s0 = across(cx, cz, qc), s1 = across(dx, dz, qd);
    if (s0 > s1) std::swap(s0, s1);
    if (s1 <= 0 || s0 >= 1) continue;
    s0 = std::max(s0, 0.0), s1 = std::min(s1, 1.0);
    if (!(s1 - s0 > 1e-6)) continue;
    // The height at which the eye's ray over the wall's top meets the face.
    const double wx = dx - cx, wz = dz - cz;
    bool usable = true;
    const auto topAt = [&](double s) {
      const double rx = p.ax + abx * s - ex, rz = p.az + abz * s - ez;
      const double den = rx * wz - rz * wx;
      const double lambda = den != 0 ? ((cx - ex) * wz - (cz - ez) * wx) / den : 0;
      if (!(lambda > 1e-9 && lambda <= 1)) usable = false;
      return usable ? ey + (o.hi - ey) / lambda : p.lo;
    };
    const Cover cover{s0, topAt(s0), s1, topAt(s1)};
    if (usable) covers_.push_back(cover);
  }
  if (covers_.empty()) return {};

  // Along the face, the highest cover over each stretch between two ends of
  // covers (the foot where none); the plane's line must stay under all of it.
  cuts_.assign({0.0, 1.0});
  for (const Cover& c : covers_) cuts_.push_back(c.s0), cuts_.push_back(c.s1);
  std::sort(cuts_.begin(), cuts_.end());
  points_.clear();
  for (std::size_t i = 0; i + 1 < cuts_.size(); ++i) {
    const double a = cuts_[i], b = cuts_[i + 1];
    if (b - a < 1e-6) continue;  // two walls meeting at a corner
    const double middle = (a + b) / 2;
    const Cover* best = nullptr;
    for (const Cover& c : covers_)
      if (c.s0 <= middle && middle <= c.s1 && (!best || c.at(middle) > best->at(middle))) best = &c;
    points_.push_back({a, best ? best->at(a) : p.lo});
    points_.push_back({b, best ? best->at(b) : p.lo});
  }
  if (points_.empty()) return {};
  sortByX(points_);
  auto [h0, h1] = highestLineBelow(points_, hull_);

  const auto margin = [&](double x, double h, double z) {
    return kMarginNear +
           kMarginPerUnit * std::sqrt((x - ex) * (x - ex) + (h - ey) * (h - ey) + (z - ez) * (z - ez));
  };
  h0 -= margin(p.ax, h0, p.az), h1 -= margin(p.bx, h1, p.bz);
  if (h0 <= p.lo && h1 <= p.lo) return {};
  // The plane through the eye and the line from (a, h0) to (b, h1), keeping the face's top side.
  const double ux = p.ax - ex, uy = h0 - ey, uz = p.az - ez;
  const double vx = p.bx - ex, vy = h1 - ey, vz = p.bz - ez;
  double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
  const double norm = std::sqrt(cx * cx + cy * cy + cz * cz);
  if (!(norm > 1e-9) || !std::isfinite(norm)) return {};
  cx /= norm, cy /= norm, cz /= norm;
  const double above = std::max(h0, h1) + (p.hi - p.lo) + 1000;
  const double side = cx * ((p.ax + p.bx) / 2 - ex) + cy * (above - ey) + cz * ((p.az + p.bz) / 2 - ez);
  if (side < 0) cx = -cx, cy = -cy, cz = -cz;
  const double d = -(cx * ex + cy * ey + cz * ez);
  return {static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(cz), static_cast<float>(d)};
}

}  // namespace vex::tv
