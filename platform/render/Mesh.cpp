/*
 * Generates the primitive shapes and keeps a mesh's arrays consistent with one another. build()
 * fills local arrays through tri(), quad(), revolve() and disc(), then hands them to the setters,
 * vertices first because the other setters check against the vertex count. primitive() runs
 * build() at the first request for a shape and returns the same object afterwards. Normals and uvs
 * are either empty or one per vertex, and triangle indices stay inside the vertex list.
 */
#include "platform/render/Mesh.h"

#include <array>
#include <cmath>
#include <mutex>

#include "platform/base/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/math/Mathf.h"

namespace plat {

namespace {

// Adds triangle (a, b, c) to t; callers order corners so cross(b - a, c - a) points outward.
void tri(std::vector<int>& t, int a, int b, int c) {
  t.push_back(a);
  t.push_back(b);
  t.push_back(c);
}

// Adds a quad (a, b, c, d in order around the face) as two triangles, outward as for tri().
void quad(std::vector<int>& t, int a, int b, int c, int d) {
  // The two triangles share the a-c diagonal and keep the winding: (0, 3, 2, 1) becomes 0, 3, 2
  // and 0, 2, 1.
  tri(t, a, b, c);
  tri(t, a, c, d);
}

// One ring of a surface of revolution about y: height, radius and the normal's (up, outward) parts.
struct Ring {
  float y, r, ny, nr, v;
};

// Surface of revolution through the rings (bottom to top), `seg` segments around.
void revolve(const std::vector<Ring>& rings, int seg, std::vector<Vec3>& vs, std::vector<Vec3>& ns,
             std::vector<Vec2>& uv, std::vector<int>& ts) {
  // Indices start after whatever vs already holds, so several shapes can be appended to the same
  // arrays.
  int base = static_cast<int>(vs.size());
  for (const Ring& rg : rings) {
    // Running to seg inclusive repeats the first column's position with u = 0 instead of 1;
    // without that seam the texture would run backwards across the last segment.
    for (int i = 0; i <= seg; ++i) {
      float a = 2.0f * mathf::kPI * static_cast<float>(i) / static_cast<float>(seg);
      float c = std::cos(a), s = std::sin(a);
      vs.push_back({rg.r * c, rg.y, rg.r * s});
      ns.push_back(Vec3(rg.nr * c, rg.ny, rg.nr * s).normalized());
      uv.push_back({1.0f - static_cast<float>(i) / static_cast<float>(seg), rg.v});
    }
  }
  int row = seg + 1;
  for (size_t k = 0; k + 1 < rings.size(); ++k) {
    for (int i = 0; i < seg; ++i) {
      // With base 0 and seg 24 a row is 25 vertices, so k = 1, i = 0 gives a = 25, b = 26, c = 51,
      // d = 50.
      int a = base + static_cast<int>(k) * row + i;
      int b = a + 1, c = a + row + 1, d = a + row;
      // Going around with +angle runs from +x toward +z; outward faces need (a, d, c, b).
      quad(ts, a, d, c, b);
    }
  }
}

// Flat disc at height y facing up (+1) or down (-1).
void disc(float y, float r, float dir, int seg, std::vector<Vec3>& vs, std::vector<Vec3>& ns, std::vector<Vec2>& uv,
          std::vector<int>& ts) {
  // The rim gets its own vertices because its normals are vertical; sharing a cylinder side's rim
  // would shade the edge as rounded.
  int centre = static_cast<int>(vs.size());
  vs.push_back({0, y, 0});
  ns.push_back({0, dir, 0});
  uv.push_back({0.5f, 0.5f});
  for (int i = 0; i <= seg; ++i) {
    float a = 2.0f * mathf::kPI * static_cast<float>(i) / static_cast<float>(seg);
    float c = std::cos(a), s = std::sin(a);
    vs.push_back({r * c, y, r * s});
    ns.push_back({0, dir, 0});
    uv.push_back({0.5f + 0.5f * c, 0.5f + 0.5f * s});
  }
  for (int i = 0; i < seg; ++i) {
    // With seg 24 the last b is centre + 25, the repeated rim point, so the index needs no
    // wrap-around.
    int a = centre + 1 + i, b = a + 1;
    if (dir > 0)
      tri(ts, centre, b, a);
    else
      tri(ts, centre, a, b);
  }
}

std::shared_ptr<Mesh> build(PrimitiveType t) {
  auto m = std::make_shared<Mesh>(Mesh::primitiveName(t));
  std::vector<Vec3> vs, ns;
  std::vector<Vec2> uv;
  std::vector<int> ts;
  const int seg = 24;
  switch (t) {
    case PrimitiveType::Cube: {
      // Each face: normal, and two in-plane axes u, v with cross(u, v) == normal.
      const std::array<std::array<Vec3, 3>, 6> faces = {{
          {Vec3(0, 0, -1), Vec3(0, 1, 0), Vec3(1, 0, 0)},
          {Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(0, 1, 0)},
          {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)},
          {Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 1, 0)},
          {Vec3(0, 1, 0), Vec3(0, 0, 1), Vec3(1, 0, 0)},
          {Vec3(0, -1, 0), Vec3(1, 0, 0), Vec3(0, 0, 1)},
      }};
      for (const auto& f : faces) {
        // Each face adds four vertices of its own, 24 in all, so that corners keep flat per-face
        // normals.
        int b = static_cast<int>(vs.size());
        const Vec3 &n = f[0], &u = f[1], &v = f[2];
        const float c[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (auto& k : c) {
          vs.push_back((n + u * k[0] + v * k[1]) * 0.5f);
          ns.push_back(n);
          uv.push_back({(k[0] + 1) * 0.5f, (k[1] + 1) * 0.5f});
        }
        // cross(u, v) == n, so corners in (u, v) counter-order a, b, c give cross(b - a, c - a) along n.
        quad(ts, b, b + 1, b + 2, b + 3);
      }
      break;
    }
    case PrimitiveType::Sphere: {
      std::vector<Ring> rings;
      const int lat = 16;
      for (int j = 0; j <= lat; ++j) {
        // phi is the latitude: j = 0 is the bottom pole, j = 8 the equator, j = 16 the top pole.
        // Pole rings have a radius of about 0, so one triangle of each quad touching them has
        // almost no area.
        float phi = -0.5f * mathf::kPI + mathf::kPI * static_cast<float>(j) / lat;
        float c = std::cos(phi), s = std::sin(phi);
        rings.push_back({0.5f * s, 0.5f * c, s, c, static_cast<float>(j) / lat});
      }
      revolve(rings, seg, vs, ns, uv, ts);
      break;
    }
    case PrimitiveType::Capsule: {
      std::vector<Ring> rings;
      const int half = 8;
      for (int j = 0; j <= half; ++j) {  // bottom cap, centre y = -0.5
        float phi = -0.5f * mathf::kPI + 0.5f * mathf::kPI * static_cast<float>(j) / half;
        float c = std::cos(phi), s = std::sin(phi);
        rings.push_back({-0.5f + 0.5f * s, 0.5f * c, s, c, (0.5f + 0.5f * s) * 0.25f});
      }
      for (int j = 0; j <= half; ++j) {  // top cap, centre y = +0.5
        // phi starts at 0 again, giving a second equator ring; the quads between the rings at y =
        // -0.5 and y = 0.5 form the straight side.
        float phi = 0.5f * mathf::kPI * static_cast<float>(j) / half;
        float c = std::cos(phi), s = std::sin(phi);
        rings.push_back({0.5f + 0.5f * s, 0.5f * c, s, c, 0.75f + 0.25f * s});
      }
      revolve(rings, seg, vs, ns, uv, ts);
      break;
    }
    case PrimitiveType::Cylinder: {
      revolve({{-1, 0.5f, 0, 1, 0}, {1, 0.5f, 0, 1, 1}}, seg, vs, ns, uv, ts);
      disc(1, 0.5f, 1, seg, vs, ns, uv, ts);
      disc(-1, 0.5f, -1, seg, vs, ns, uv, ts);
      break;
    }
    case PrimitiveType::Plane: {
      const int n = 10;
      for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
          vs.push_back({-5.0f + static_cast<float>(i), 0, -5.0f + static_cast<float>(j)});
          ns.push_back({0, 1, 0});
          uv.push_back({static_cast<float>(i) / n, static_cast<float>(j) / n});
        }
      for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
          // Rows hold n + 1 = 11 vertices, so the first cell is quad (0, 11, 12, 1), which steps
          // toward +z first and therefore faces up.
          int a = j * (n + 1) + i;
          quad(ts, a, a + n + 1, a + n + 2, a + 1);
        }
      break;
    }
    case PrimitiveType::Quad: {
      vs = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
      ns.assign(4, Vec3(0, 0, -1));
      uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      // Going 0, 3, 2 steps up before right, so the cross product points to -z like the normals.
      quad(ts, 0, 3, 2, 1);
      break;
    }
  }
  m->setVertices(std::move(vs));
  m->setNormals(std::move(ns));
  m->setUvs(std::move(uv));
  m->setTriangles(std::move(ts));
  return m;
}

}  // namespace

TypeInfo& Mesh::staticType() {
  static TypeInfo t("Mesh", nullptr, 0);
  return t;
}

const char* Mesh::primitiveName(PrimitiveType t) {
  switch (t) {
    case PrimitiveType::Sphere: return "Sphere";
    case PrimitiveType::Capsule: return "Capsule";
    case PrimitiveType::Cylinder: return "Cylinder";
    case PrimitiveType::Cube: return "Cube";
    case PrimitiveType::Plane: return "Plane";
    case PrimitiveType::Quad: return "Quad";
  }
  return "Mesh";
}

std::shared_ptr<Mesh> Mesh::primitive(PrimitiveType t) {
  static std::mutex mu;
  static std::array<std::shared_ptr<Mesh>, 6> cache;
  // Held through build() so that two threads cannot both make the same shape; build() must not
  // call primitive(), since this mutex is not recursive.
  std::lock_guard<std::mutex> lock(mu);
  // The enumerator's value is the index, so the array length has to grow with PrimitiveType.
  auto& slot = cache[static_cast<size_t>(t)];
  if (!slot) slot = build(t);
  return slot;
}

void Mesh::setVertices(std::vector<Vec3> v) {
  vertices_ = std::move(v);
  // Arrays of matching length stay as they are: after moving vertices without changing their
  // number, call recalculateNormals() to refresh the shading.
  if (normals_.size() != vertices_.size()) normals_.clear();
  if (uvs_.size() != vertices_.size()) uvs_.clear();
  // Triangles that point past the new vertex list are dropped rather than kept dangling.
  for (int i : triangles_)
    if (i < 0 || static_cast<size_t>(i) >= vertices_.size()) {
      triangles_.clear();
      // Leaving the loop at once is required, because clear() has just invalidated its iterators.
      break;
    }
  recalculateBounds();
}

void Mesh::setNormals(std::vector<Vec3> n) {
  if (!n.empty() && n.size() != vertices_.size()) {
    Log::error("Mesh '", name_, "': ", n.size(), " normals for ", vertices_.size(), " vertices");
    return;
  }
  normals_ = std::move(n);
}

void Mesh::setUvs(std::vector<Vec2> uv) {
  if (!uv.empty() && uv.size() != vertices_.size()) {
    Log::error("Mesh '", name_, "': ", uv.size(), " uvs for ", vertices_.size(), " vertices");
    return;
  }
  uvs_ = std::move(uv);
}

bool Mesh::setTriangles(std::vector<int> t) {
  if (t.size() % 3 != 0) {
    Log::error("Mesh '", name_, "': triangle list length ", t.size(), " is not a multiple of 3");
    return false;
  }
  // Every index is checked before the move, so a false return leaves the old list intact. The sign
  // test comes first because casting -1 to size_t gives a huge value.
  for (int i : t)
    if (i < 0 || static_cast<size_t>(i) >= vertices_.size()) {
      Log::error("Mesh '", name_, "': triangle index ", i, " out of range (", vertices_.size(), " vertices)");
      return false;
    }
  triangles_ = std::move(t);
  return true;
}

void Mesh::recalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Seeding from a real vertex rather than zero keeps the origin out of the box when the mesh lies
  // away from it.
  Vec3 mn = vertices_[0], mx = vertices_[0];
  for (const Vec3& v : vertices_) {
    mn = Vec3::min(mn, v);
    mx = Vec3::max(mx, v);
  }
  bounds_ = Bounds::fromMinMax(mn, mx);
}

void Mesh::recalculateNormals() {
  std::vector<Vec3> n(vertices_.size());
  // Written as k + 2 < size() because size() - 2 would wrap around for an empty list.
  for (size_t k = 0; k + 2 < triangles_.size(); k += 3) {
    int a = triangles_[k], b = triangles_[k + 1], c = triangles_[k + 2];
    // Indices are used unchecked, relying on setTriangles() and setVertices() to keep them in
    // range.
    Vec3 f = Vec3::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);  // length ~ 2 x area
    n[a] += f;
    n[b] += f;
    n[c] += f;
  }
  for (Vec3& v : n) v = v.normalized();
  normals_ = std::move(n);
}

void Mesh::clear() {
  vertices_.clear();
  normals_.clear();
  uvs_.clear();
  triangles_.clear();
  bounds_ = Bounds();
}

}  // namespace plat
