// Draws the generated models into PNG sheets for a person to look at: enemies
// from a few sides in chosen frames, weapons as the player sees them (eye at
// the origin, turned by -heading - 91 radians as the game does). A small
// software rasteriser: textured, lit, depth-tested; faces seen from behind are
// tinted magenta so a wrongly wound triangle stands out. The red line marks
// the shot's height (eye height 40).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "tests/models/Md2Probe.h"
#include "tests/models/PcxProbe.h"

namespace {

using vex::modeltest::Md2Data;
using vex::modeltest::P3;

P3 sub(P3 a, P3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
P3 add(P3 a, P3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
P3 mul(P3 a, float k) {
  return {a.x * k, a.y * k, a.z * k};
}
float dot(P3 a, P3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
P3 cross(P3 a, P3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// The 1e-12 floor keeps a zero vector from dividing by zero; such a vector comes back as zero.
P3 unit(P3 a) {
  return mul(a, 1.0f / std::sqrt(std::max(1e-12f, dot(a, a))));
}

// A pinhole camera: f, r and u are unit forward, right and up vectors, focal is the distance to
// the image plane in pixels, and w by h is the image size.
struct Camera {
  P3 eye, f, r, u;
  float focal = 1;
  int w = 1, h = 1;
};

// The world is drawn left-handed (x east, y up, z north): right = up x forward.
Camera lookAt(P3 eye, P3 target, float vfovDegrees, int w, int h) {
  Camera c;
  c.eye = eye;
  c.f = unit(sub(target, eye));
  c.r = unit(cross({0, 1, 0}, c.f));
  // Because f and r are unit and perpendicular, f x r is already unit length.
  c.u = cross(c.f, c.r);
  // This is half the image height over the tangent of half the vertical field: a 240-pixel cell at
  // 45 degrees gives 120 / tan(22.5) ≈ 289.7.
  c.focal = static_cast<float>(h) * 0.5f / std::tan(vfovDegrees * 3.14159265f / 360.0f);
  c.w = w;
  c.h = h;
  return c;
}

// Per-pixel colour, depth and back-face flags, indexed y * w + x. Depth starts at 1e30 so the
// first face at any pixel always passes the test. clipped counts triangles dropped for coming too
// near the eye.
struct Canvas {
  QImage img;
  std::vector<float> depth;
  std::vector<char> inside;  // the pixel shows a face from behind: a hole or a wrongly wound face
  int clipped = 0;
  int insidePixels() const { return static_cast<int>(std::count(inside.begin(), inside.end(), 1)); }
  Canvas(int w, int h)
      : img(w, h, QImage::Format_RGB32),
        depth(static_cast<std::size_t>(w * h), 1e30f),
        inside(static_cast<std::size_t>(w * h), 0) {
    // The sky gradient is painted once, and faces overwrite it where they land.
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(120, 160, 210));
    g.setColorAt(1, QColor(200, 215, 230));
    p.fillRect(img.rect(), g);
  }
};

struct Corner {
  P3 world;
  float s, t;
};

void triangle(Canvas& cv, const Camera& cam, const Corner (&c)[3], const QImage* skin, QRgb flat) {
  float sx[3], sy[3], iz[3];
  for (int k = 0; k < 3; ++k) {
    const P3 d = sub(c[k].world, cam.eye);
    const float z = dot(d, cam.f);
    // If any corner is nearer than 0.5 along the view direction, the whole triangle is dropped
    // rather than cut, and counted in clipped.
    if (z < 0.5f) {
      ++cv.clipped;
      return;
    }
    iz[k] = 1.0f / z;
    sx[k] = static_cast<float>(cam.w) * 0.5f + dot(d, cam.r) * iz[k] * cam.focal;
    // Screen y is flipped so that world up is up on the screen.
    sy[k] = static_cast<float>(cam.h) * 0.5f - dot(d, cam.u) * iz[k] * cam.focal;
  }
  // The normal follows corner order; a face is front-facing when the eye lies on the side the
  // normal points to.
  const P3 n = unit(cross(sub(c[1].world, c[0].world), sub(c[2].world, c[0].world)));
  const bool front = dot(n, sub(cam.eye, c[0].world)) > 0;
  // Ambient 0.45 plus 0.55 of the Lambert term for one fixed light, so brightness runs from 0.45
  // to 1.0.
  const float light = 0.45f + 0.55f * std::max(0.0f, dot(n, unit({-0.5f, 0.8f, -0.35f})));
  // Twice the signed screen area; near zero means an edge-on face with nothing to fill.
  const float area = (sx[1] - sx[0]) * (sy[2] - sy[0]) - (sx[2] - sx[0]) * (sy[1] - sy[0]);
  if (std::fabs(area) < 1e-6f) return;
  // The pixel box is clamped to the image, so parts off screen cost nothing.
  const int x0 = std::max(0, static_cast<int>(std::floor(std::min({sx[0], sx[1], sx[2]}))));
  const int x1 = std::min(cam.w - 1, static_cast<int>(std::ceil(std::max({sx[0], sx[1], sx[2]}))));
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min({sy[0], sy[1], sy[2]}))));
  const int y1 = std::min(cam.h - 1, static_cast<int>(std::ceil(std::max({sy[0], sy[1], sy[2]}))));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      float b[3];
      for (int k = 0; k < 3; ++k) {
        const int i = (k + 1) % 3, j = (k + 2) % 3;
        // Each weight is the edge function opposite corner k divided by the signed area, so inside
        // points have three non-negative weights whichever way the triangle winds on screen.
        b[k] = ((sx[j] - sx[i]) * (py - sy[i]) - (px - sx[i]) * (sy[j] - sy[i])) / area;
      }
      if (b[0] < 0 || b[1] < 0 || b[2] < 0) continue;
      // 1/z varies linearly across the screen, so z is the perspective-correct depth; a smaller z
      // is nearer.
      const float w = b[0] * iz[0] + b[1] * iz[1] + b[2] * iz[2];
      const float z = 1.0f / w;
      float& dz = cv.depth[static_cast<std::size_t>(y * cam.w + x)];
      if (z >= dz) continue;
      dz = z;
      cv.inside[static_cast<std::size_t>(y * cam.w + x)] = front ? 0 : 1;
      QRgb col = flat;
      if (skin) {
        // s/z and t/z are interpolated and then multiplied back by z, which keeps textures
        // straight under perspective.
        const float s = (b[0] * c[0].s * iz[0] + b[1] * c[1].s * iz[1] + b[2] * c[2].s * iz[2]) * z;
        const float t = (b[0] * c[0].t * iz[0] + b[1] * c[1].t * iz[1] + b[2] * c[2].t * iz[2]) * z;
        // Nearest texel, clamped to the skin's edges.
        const int tx = std::clamp(static_cast<int>(s), 0, skin->width() - 1);
        const int ty = std::clamp(static_cast<int>(t), 0, skin->height() - 1);
        col = skin->pixel(tx, ty);
      }
      int r = static_cast<int>(static_cast<float>(qRed(col)) * light);
      int g = static_cast<int>(static_cast<float>(qGreen(col)) * light);
      int bl = static_cast<int>(static_cast<float>(qBlue(col)) * light);
      // Back faces ignore texture and light: full red and blue with a third of the green give the
      // magenta tint.
      if (!front) {
        r = 255;
        g /= 3;
        bl = 255;
      }
      cv.img.setPixel(x, y, qRgb(std::min(r, 255), std::min(g, 255), std::min(bl, 255)));
    }
  }
}

using Place = std::function<P3(P3)>;

// Draws every triangle of one frame: place maps each model-space vertex into the world, and skin
// points become texel coordinates.
void drawModel(Canvas& cv, const Camera& cam, const Md2Data& m, int frame, const QImage& skin,
               const Place& place) {
  const auto& verts = m.frames[static_cast<std::size_t>(frame)].vertices;
  for (const auto& t : m.triangles) {
    Corner c[3];
    for (int k = 0; k < 3; ++k) {
      const auto& st = m.skinPoints[t.skinPoint[k]];
      // Adding 0.5 aims at the centre of the addressed texel.
      c[k] = {place(verts[t.vertex[k]]), static_cast<float>(st[0]) + 0.5f, static_cast<float>(st[1]) + 0.5f};
    }
    triangle(cv, cam, c, &skin, 0);
  }
}

void drawGround(Canvas& cv, const Camera& cam, P3 centre, float half) {
  // Eight by eight tiles of half / 4 span exactly 2 * half: with half 60 the tiles are 15 units
  // and the board runs from -60 to 60.
  const float step = half / 4;
  for (int i = 0; i < 8; ++i) {
    for (int j = 0; j < 8; ++j) {
      const float x = centre.x - half + step * static_cast<float>(i),
                  z = centre.z - half + step * static_cast<float>(j);
      const QRgb col = ((i + j) % 2) ? qRgb(150, 140, 110) : qRgb(120, 112, 90);
      const Corner a{{x, 0, z}, 0, 0}, b{{x + step, 0, z}, 0, 0}, c{{x + step, 0, z + step}, 0, 0},
          d{{x, 0, z + step}, 0, 0};
      // Upward facing in our winding: (b - a) x (c - a) must point to +y.
      const Corner t1[3] = {a, d, c}, t2[3] = {a, c, b};
      triangle(cv, cam, t1, nullptr, col);
      triangle(cv, cam, t2, nullptr, col);
    }
  }
}

// Draws a 2D segment between the projected ends with no depth test, so it always shows over the
// model; ends nearer than 0.5 are pushed out to 0.5 instead of dropped.
void line(Canvas& cv, const Camera& cam, P3 a, P3 b, QColor colour) {
  const auto project = [&](P3 p) {
    const P3 d = sub(p, cam.eye);
    const float z = std::max(0.5f, dot(d, cam.f));
    return QPointF(cam.w * 0.5 + dot(d, cam.r) / z * cam.focal, cam.h * 0.5 - dot(d, cam.u) / z * cam.focal);
  };
  QPainter p(&cv.img);
  p.setPen(QPen(colour, 1));
  p.drawLine(project(a), project(b));
}

QImage loadSkin(const std::string& path) {
  const auto bytes = vex::modeltest::readFile(path);
  // The decoder is chosen by a lower-case .pcx suffix; anything else goes through Qt's loaders and
  // is converted to the 32-bit format that triangle reads.
  if (path.size() > 4 && path.substr(path.size() - 4) == ".pcx") return vex::modeltest::readPcx8(bytes);
  QImage img;
  img.loadFromData(bytes.data(), static_cast<int>(bytes.size()));
  return img.convertToFormat(QImage::Format_RGB32);
}

// Describes one enemy sheet: files relative to the run directory, the output name, a height added
// to every vertex and the frames, one per row. deadPlaceY replaces placeY once a frame index
// reaches deadFrom.
struct EnemyJob {
  const char* model;
  const char* skin;
  const char* out;
  float placeY;
  std::vector<int> frames;
  float deadPlaceY;  // used from frame deadFrom on
  int deadFrom;
};

void enemySheet(const std::string& run, const std::string& outDir, const EnemyJob& job) {
  const auto read = vex::modeltest::readMd2(vex::modeltest::readFile(run + "/" + job.model));
  if (!read.model) {
    std::fprintf(stderr, "%s: %s\n", job.model, read.error.c_str());
    return;
  }
  const QImage skin = loadSkin(run + "/" + job.skin);
  const int cell = 240;
  // Camera yaws in degrees, one column each.
  const float yaws[3] = {200, 250, 330};
  QImage sheet(cell * 3, cell * static_cast<int>(job.frames.size()), QImage::Format_RGB32);
  QPainter sp(&sheet);
  for (std::size_t row = 0; row < job.frames.size(); ++row) {
    const int frame = job.frames[row];
    const float y = frame >= job.deadFrom ? job.deadPlaceY : job.placeY;
    for (int col = 0; col < 3; ++col) {
      const float a = yaws[col] * 3.14159265f / 180.0f;
      const P3 target{0, 30, 0};
      // The eye circles the target at radius 150, 40 above it: yaw 250 puts it near (-51.3, 70,
      // -141).
      const P3 eye = add(target, {150 * std::cos(a), 40, 150 * std::sin(a)});
      const Camera cam = lookAt(eye, target, 45, cell, cell);
      Canvas cv(cell, cell);
      // Setting NOGROUND in the environment leaves the checkerboard out.
      if (!std::getenv("NOGROUND")) drawGround(cv, cam, {0, 0, 0}, 60);
      drawModel(cv, cam, *read.model, frame, skin, [&](P3 p) { return P3{p.x, p.y + y, p.z}; });
      // The shot line runs 80 units along z at height 40.
      line(cv, cam, {0, 40, -40}, {0, 40, 40}, Qt::red);
      sp.drawImage(col * cell, static_cast<int>(row) * cell, cv.img);
      sp.setPen(Qt::black);
      // Each cell is labelled with the frame name, its index and the number of pixels showing back
      // faces.
      sp.drawText(col * cell + 4, static_cast<int>(row) * cell + 14,
                  QString::fromStdString(read.model->frames[static_cast<std::size_t>(frame)].name) +
                      QString(" #%1  inside px %2").arg(frame).arg(cv.insidePixels()));
    }
  }
  sp.end();
  sheet.save(QString::fromStdString(outDir + "/" + job.out));
}

void weaponView(const std::string& run, const std::string& outDir, const char* model, const char* skinPath,
                const char* out, std::vector<int> frames) {
  const auto read = vex::modeltest::readMd2(vex::modeltest::readFile(run + "/" + model));
  if (!read.model) {
    std::fprintf(stderr, "%s: %s\n", model, read.error.c_str());
    return;
  }
  const QImage skin = loadSkin(run + "/" + skinPath);
  const int w = 400, h = 300;
  // Rows are the frame count halved and rounded up, so six frames give three rows of two.
  QImage sheet(w * 2, h * static_cast<int>((frames.size() + 1) / 2), QImage::Format_RGB32);
  QPainter sp(&sheet);
  const float heading = 0.7f;
  const float t = -heading - 91.0f;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const P3 eye{0, 40, 0};
    // The game asks for a 60 degree field of view; VFOV tries another reading of it.
    const float vfov = std::getenv("VFOV") ? std::strtof(std::getenv("VFOV"), nullptr) : 60.0f;
    // The camera looks level from the eye along (cos heading, 0, sin heading).
    const Camera cam = lookAt(eye, {std::cos(heading), 40, std::sin(heading)}, vfov, w, h);
    Canvas cv(w, h);
    if (!std::getenv("NOGROUND")) drawGround(cv, cam, {0, 0, 0}, 400);
    // Rotates the model about the vertical axis by t, then moves it to the eye, so the weapon
    // rides with the viewer.
    drawModel(cv, cam, *read.model, frames[i], skin, [&](P3 p) {
      return P3{p.x * std::cos(t) + p.z * std::sin(t) + eye.x, p.y + eye.y,
                -p.x * std::sin(t) + p.z * std::cos(t) + eye.z};
    });
    QPainter p(&cv.img);
    p.setPen(Qt::white);
    // A 13-pixel crosshair at the image centre marks where the view points.
    p.drawLine(w / 2 - 6, h / 2, w / 2 + 6, h / 2);
    p.drawLine(w / 2, h / 2 - 6, w / 2, h / 2 + 6);
    p.setPen(Qt::black);
    p.drawText(
        4, 14,
        QString::fromStdString(read.model->frames[frames[i]].name) +
            QString(" #%1 clipped %2 inside px %3").arg(frames[i]).arg(cv.clipped).arg(cv.insidePixels()));
    p.end();
    sp.drawImage(static_cast<int>(i % 2) * w, static_cast<int>(i / 2) * h, cv.img);
  }
  sp.end();
  sheet.save(QString::fromStdString(outDir + "/" + out));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: models_preview RUNDIR OUTDIR\n");
    return 2;
  }
  // QPainter needs a QGuiApplication before it can draw text.
  QGuiApplication app(argc, argv);
  const std::string run = argv[1], out = argv[2];
  // Zombie: a deadFrom of 1000 lies past every listed frame, so the dead height is never used.
  enemySheet(run, out,
             {"models/zombie/zombie.md2",
              "models/zombie/doctorblood3.pcx",
              "zombie.png",
              23,
              {0, 40, 42, 44, 46, 56, 58, 173, 176, 178, 180, 183, 188},
              23,
              1000});
  // Snake: from frame 132 on, the model is raised only 3 instead of 28.
  enemySheet(run, out,
             {"models/slang/tris.md2",
              "models/slang/vis13.png",
              "snake.png",
              28,
              {0, 110, 113, 116, 119, 122, 125, 132, 136, 140, 143, 146, 149},
              3,
              132});
  enemySheet(run, out,
             {"models/kip/tris.md2",
              "models/kip/kipskin.png",
              "chicken.png",
              -3,
              {0, 104, 107, 110, 113, 84, 87, 60, 66, 72, 76, 80, 83},
              -3,
              1000});
  weaponView(run, out, "geweer/chain/tris.md2", "geweer/chain/skin.pcx", "chain.png", {0, 4, 5, 6, 7, 10});
  weaponView(run, out, "geweer/shotg/tris.md2", "geweer/shotg/skin.pcx", "shotg.png", {0, 4, 5, 6, 8, 10});
  weaponView(run, out, "geweer/blast/tris.md2", "geweer/blast/skin.pcx", "blast.png", {0, 4, 5, 6, 8, 10});
  return 0;
}
