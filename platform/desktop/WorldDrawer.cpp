/*
 * Draws one camera's view with OpenGL in two passes: opaque meshes first, writing depth and
 * without blending, then everything else sorted and blended with depth writes off. collect gathers
 * the objects and the light, and draw then runs once per camera with that result. draw stores the
 * camera's matrix, position and axes in members that its helpers read, so the helpers are valid
 * only while draw runs. Meshes are drawn at once with the lit shader, while sprites, ribbons and
 * particles add vertices to a shared stream that has to be flushed before any state or program
 * change.
 */
#include "platform/desktop/WorldDrawer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/EnabledRegistry.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/desktop/GlApi.h"
#include "platform/desktop/GlMeshCache.h"
#include "platform/desktop/GlStream.h"
#include "platform/desktop/TextureCache.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace plat {

namespace {

// The normal leaves here unnormalized, because interpolation across a triangle would shorten it
// again; the fragment shader normalizes it. Cutting uNormalMat to 3x3 drops the translation, which
// must not affect a direction.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uMvp;
uniform mat4 uNormalMat;
out vec3 vNormal;
void main() {
  vNormal = mat3(uNormalMat) * aNormal;
  gl_Position = uMvp * vec4(aPos, 1.0);
}
)";
// Diffuse light is the cosine between normal and light, clamped so that faces turned away get only
// ambient. With ambient 0.2, light 0.8 and a cosine of 0.5, the colour is scaled by 0.2 + 0.4 =
// 0.6. uUnlit is used as a switch: 1 gives the plain colour, 0 the lit one. Alpha is not touched
// by light.
const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uUnlit;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  // Faces seen from behind (open meshes, quads) are lit as seen from the front.
  if (!gl_FrontFacing) n = -n;
  float d = max(dot(n, uToLight), 0.0);
  vec3 lit = uColor.rgb * (uAmbient + uLightColor * d);
  fragColor = vec4(mix(lit, uColor.rgb, uUnlit), uColor.a);
}
)";

constexpr int kTransparentQueue = 2500;  // queues above this are blended, after the opaque ones

// Bit n of the culling mask stands for layer n, so layer 5 is drawn when bit 5 is set. The & 31
// keeps the shift within a 32-bit range for any layer value.
bool onLayer(const Camera& cam, const GameObject& go) {
  return (cam.cullingMask() >> (go.layer() & 31)) & 1u;
}

// Lighting is chosen by a case-insensitive search in the shader's name, so renaming a shader can
// change how its meshes are lit. The unsigned char parameter matters: tolower is undefined for
// negative values.
bool isUnlit(const Material& m) {
  std::string s = m.shader();
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s.find("unlit") != std::string::npos || s.find("sprite") != std::string::npos ||
         s.find("particle") != std::string::npos;
}

// Callers dereference the result without a check, so an empty slot has to fall back to the default
// material here.
std::shared_ptr<Material> slot0(const Renderer& r) {
  auto m = r.sharedMaterial();
  return m ? m : Material::defaultMaterial();
}

// Cheap frustum test of a world box against the clip volume; true when it may be seen.
bool visible(const Mat4& vp, const Bounds& b) {
  Vec3 mn = b.min(), mx = b.max();
  int out[6] = {0, 0, 0, 0, 0, 0};
  // The three low bits of i pick min or max for each axis, so i = 5 gives max x, min y, max z.
  // Comparing with w before any division keeps the tests meaningful for corners behind the camera,
  // where w is negative.
  for (int i = 0; i < 8; ++i) {
    Vec4 c = vp * Vec4((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z, 1.0f);
    out[0] += c.x < -c.w;
    out[1] += c.x > c.w;
    out[2] += c.y < -c.w;
    out[3] += c.y > c.w;
    out[4] += c.z < -c.w;
    out[5] += c.z > c.w;
  }
  // The box is dropped only when all eight corners lie outside the same plane. A box near a
  // frustum corner may pass although it is not seen, but no visible box is rejected.
  for (int n : out)
    if (n == 8) return false;
  return true;
}

// Scrambles the bits so that neighbouring inputs give unrelated results, and the same input gives
// the same result in every frame. The low 24 bits divided by 2^24 give a value from 0 up to but
// not including 1, which a float holds exactly.
float hash01(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return static_cast<float>(x & 0xFFFFFF) / static_cast<float>(0x1000000);
}

}  // namespace

bool WorldDrawer::init(std::string& error) { return lit_.build(kLitVertex, kLitFragment, error); }

// The scene holds plain pointers it does not own, so it must not be used after any of these
// objects is destroyed.
WorldDrawer::Scene WorldDrawer::collect() {
  Scene s;
  Runtime& rt = Runtime::current();
  // Particle renderers are left out because draw handles their systems through the particles list;
  // as plain renderers they would match none of its branches.
  for (Renderer* r : rt.module<EnabledRegistry<Renderer>>().live())
    if (!dynamic_cast<ParticleSystemRenderer*>(r)) s.renderers.push_back(r);
  for (ParticleSystem* p : rt.module<EnabledRegistry<ParticleSystem>>().live())
    if (p->particleCount() > 0) s.particles.push_back(p);
  s.ambient = RenderSettings::ambientLight();
  Light* sun = nullptr;
  // The strongest directional light wins, and the strict comparison keeps the first on a tie:
  // intensities 1, 2, 2 select the second light.
  for (Light* l : rt.module<EnabledRegistry<Light>>().live())
    if (l->lightType() == LightType::Directional && (!sun || l->intensity() > sun->intensity())) sun = l;
  if (sun) {
    // The light shines along its forward axis, while the shader needs the direction back toward
    // it, hence the sign change.
    s.toLight = (sun->transform().forward() * -1.0f).normalized();
    s.lightColor = sun->color() * sun->intensity();
  } else {
    // A scene without a light still shows its shapes: a soft light from above and behind the viewer.
    s.toLight = Vec3(0.3f, 1.0f, -0.6f).normalized();
    s.lightColor = Color(0.8f, 0.8f, 0.8f, 1);
  }
  return s;
}

void WorldDrawer::draw(Camera& cam, const Scene& scene, int targetWidth, int targetHeight) {
  Rect px = cam.pixelRect();
  int x = static_cast<int>(std::lround(px.x)), y = static_cast<int>(std::lround(px.y));
  int w = static_cast<int>(std::lround(px.width)), h = static_cast<int>(std::lround(px.height));
  // Trims the viewport at the target's right and top edges: x = 600 and w = 400 on an 800 wide
  // target leave w = 200. A viewport with nothing left returns before any GL state is changed.
  w = std::min(w, targetWidth - x);
  h = std::min(h, targetHeight - y);
  if (w <= 0 || h <= 0) return;
  glViewport(x, y, w, h);
  // glClear ignores the viewport but obeys the scissor box; without it one camera's clear would
  // wipe the areas of the others.
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, w, h);
  CameraClearFlags flags = cam.clearFlags();
  if (flags == CameraClearFlags::Skybox || flags == CameraClearFlags::SolidColor) {
    Color bg = cam.backgroundColor();
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    // glClear skips the depth buffer while depth writes are off, so the mask has to be on first.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (flags == CameraClearFlags::Depth) {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  // Matrices apply from right to left: world to camera, then camera to clip space.
  viewProj_ = cam.projectionMatrix() * cam.worldToCameraMatrix();
  Mat4 c2w = cam.cameraToWorldMatrix();
  camPos_ = c2w.getPosition();
  // Unit axes keep particle sizes and ribbon widths independent of any scale in the camera's
  // matrix.
  camRight_ = c2w.multiplyVector(Vec3::right()).normalized();
  camUp_ = c2w.multiplyVector(Vec3::up()).normalized();
  camForward_ = c2w.multiplyVector(Vec3::forward()).normalized();
  ortho_ = cam.orthographic();

  // Sort into opaque meshes (front to back is not needed: few objects) and blended items.
  std::vector<Renderer*> opaque;
  std::vector<Item> blended;
  for (Renderer* r : scene.renderers) {
    GameObject& go = r->gameObject();
    if (!onLayer(cam, go)) continue;
    if (!visible(viewProj_, r->bounds())) continue;
    bool mesh = dynamic_cast<MeshRenderer*>(r) != nullptr;
    int queue = slot0(*r)->renderQueue();
    // Sprites, lines and trails are blended whatever their material says: a queue of 2000 is
    // raised to 3000. Only meshes can reach the opaque pass, at 2500 or below.
    if (!mesh) queue = std::max(queue, 3000);
    if (mesh && queue <= kTransparentQueue) {
      opaque.push_back(r);
      continue;
    }
    Vec3 c = r->bounds().center;
    // An orthographic view sorts by depth along the view axis, since the straight distance would
    // push objects at the side of the picture further back than others at the same depth.
    float dist = ortho_ ? Vec3::dot(c - camPos_, camForward_) : Vec3::distance(c, camPos_);
    blended.push_back({r, nullptr, queue, r->sortingOrder(), dist});
  }
  // Particle systems get no frustum test and are sorted as one item by the position of their
  // transform, so particles of two systems do not interleave.
  for (ParticleSystem* p : scene.particles) {
    if (!onLayer(cam, p->gameObject())) continue;
    Vec3 c = p->transform().position();
    float dist = ortho_ ? Vec3::dot(c - camPos_, camForward_) : Vec3::distance(c, camPos_);
    int queue = 3000;
    if (auto* pr = p->gameObject().getComponent<ParticleSystemRenderer>(); pr && pr->sharedMaterial())
      queue = std::max(queue, pr->sharedMaterial()->renderQueue());
    blended.push_back({nullptr, p, queue, 0, dist});
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  for (Renderer* r : opaque) drawMesh(*r, scene, false);

  // Queue decides first, then sorting order, and distance only between equals: order 1 at distance
  // 10 is drawn after order 0 at distance 5. The stable sort leaves full ties in collection order,
  // so they do not swap from frame to frame.
  std::stable_sort(blended.begin(), blended.end(), [](const Item& a, const Item& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.distance > b.distance;  // far first
  });
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // The depth test stays on, so opaque meshes still hide blended items, but blended items no
  // longer hide each other through the depth buffer.
  glDepthMask(GL_FALSE);
  // The stream gets only the view-projection matrix, so every vertex added below must already be
  // in world space.
  stream_.begin(viewProj_);
  for (const Item& it : blended) {
    if (it.particles) {
      drawParticles(*it.particles);
      continue;
    }
    Renderer& r = *it.renderer;
    if (dynamic_cast<MeshRenderer*>(&r)) {
      // Vertices still waiting in the stream belong to items sorted before this mesh and must be
      // drawn first, or the mesh would end up beneath them.
      stream_.flush();
      drawMesh(r, scene, true);
    } else if (dynamic_cast<SpriteRenderer*>(&r)) {
      drawSprite(r);
    } else if (dynamic_cast<LineRenderer*>(&r)) {
      drawLine(r);
    } else if (dynamic_cast<TrailRenderer*>(&r)) {
      drawTrail(r);
    }
  }
  // The last vertices must go out before blending and the depth mask are set back, or they would
  // be drawn with the wrong state.
  stream_.flush();
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
}

// Skips quietly when there is no mesh filter, no mesh or no indices, and such a call does not
// count as a draw call. It relies on viewProj_ from the current draw.
void WorldDrawer::drawMesh(Renderer& r, const Scene& scene, bool transparent) {
  auto* mf = r.gameObject().getComponent<MeshFilter>();
  if (!mf || !mf->sharedMesh()) return;
  int count = meshes_.bind(*mf->sharedMesh());
  if (count == 0) return;
  auto mat = slot0(r);
  const Mat4& model = r.transform().localToWorldMatrix();
  Mat4 mvp = viewProj_ * model;
  // The inverse transpose keeps normals at right angles to the surface under uneven scale: with
  // scale (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0) before normalizing.
  Mat4 normalMat = model.inverse().transpose();
  Color c = mat->color();
  if (!transparent) c.a = 1;
  lit_.use();
  glUniformMatrix4fv(lit_.uniform("uMvp"), 1, GL_FALSE, mvp.m);
  glUniformMatrix4fv(lit_.uniform("uNormalMat"), 1, GL_FALSE, normalMat.m);
  glUniform4f(lit_.uniform("uColor"), c.r, c.g, c.b, c.a);
  glUniform3f(lit_.uniform("uToLight"), scene.toLight.x, scene.toLight.y, scene.toLight.z);
  glUniform3f(lit_.uniform("uLightColor"), scene.lightColor.r, scene.lightColor.g, scene.lightColor.b);
  glUniform3f(lit_.uniform("uAmbient"), scene.ambient.r, scene.ambient.g, scene.ambient.b);
  glUniform1f(lit_.uniform("uUnlit"), isUnlit(*mat) ? 1.0f : 0.0f);
  // Meshes wind their outer faces clockwise as seen in this left-handed frame; a mirroring scale flips that.
  glFrontFace(model.determinant() < 0 ? GL_CCW : GL_CW);
  // A see-through mesh shows only its near side, as one layer; opaque meshes draw both sides.
  if (transparent) glEnable(GL_CULL_FACE);
  // The null pointer means offset 0 in the bound index buffer, so the mesh bound above must still
  // be bound here.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
  // Culling must not stay on for the stream, where a flipped sprite has reversed winding and would
  // vanish.
  if (transparent) glDisable(GL_CULL_FACE);
  ++drawCalls_;
}

// The cast is unchecked; draw calls this only after a dynamic_cast to the same type has succeeded.
void WorldDrawer::drawSprite(Renderer& r) {
  auto& sr = static_cast<SpriteRenderer&>(r);
  auto sprite = sr.sprite();
  if (!sprite) return;
  // Converts pixels to local units: 200 pixels at 100 per unit are 2 units. The lower bound avoids
  // a division by zero.
  Vec2 size = sprite->size() * (1.0f / std::max(sprite->pixelsPerUnit(), 1e-4f));
  Vec2 piv = sprite->pivot();
  // The pivot is a fraction of the size, so a pivot of 0.5 on a width of 2 puts the edges at -1
  // and 1.
  float x0 = -piv.x * size.x, x1 = x0 + size.x, y0 = -piv.y * size.y, y1 = y0 + size.y;
  // Swapping the edges mirrors the picture inside the same rectangle, so the sprite does not move
  // even when its pivot is off centre.
  if (sr.flipX()) std::swap(x0, x1);
  if (sr.flipY()) std::swap(y0, y1);
  const Mat4& m = r.transform().localToWorldMatrix();
  unsigned tex = textures_.byName(sprite->texture());
  Color c = sr.color() * slot0(r)->color();
  // The sprite's own tint is applied only when no texture was found, so that it does not recolour
  // a real picture.
  if (!tex) c = c * sprite->tint();
  stream_.setTexture(tex);
  stream_.quad(m.multiplyPoint3x4({x0, y0, 0}), m.multiplyPoint3x4({x0, y1, 0}), m.multiplyPoint3x4({x1, y1, 0}),
               m.multiplyPoint3x4({x1, y0, 0}), c, {0, 1}, {1, 0});
}

// Builds one flat quad per segment, turned toward the viewer. widths and colors need an entry for
// every point. Each segment finds its own side vector, so quads are not joined at bends.
void WorldDrawer::ribbon(const std::vector<Vec3>& pts, const std::vector<float>& widths,
                         const std::vector<Color>& colors) {
  stream_.setTexture(0);
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    Vec3 a = pts[i], b = pts[i + 1];
    Vec3 dir = b - a;
    // Two points in nearly the same place give no direction to build a side from, so the segment
    // is skipped.
    if (dir.sqrMagnitude() < 1e-12f) continue;
    // Orthographic view rays are all parallel; in perspective the ray runs from the segment's
    // middle to the camera.
    Vec3 view = ortho_ ? camForward_ * -1.0f : camPos_ - (a + b) * 0.5f;
    Vec3 side = Vec3::cross(dir, view).normalized();
    // A segment pointing straight at the viewer has no usable cross product, so the camera's right
    // axis takes its place.
    if (side.sqrMagnitude() < 1e-12f) side = camRight_;
    Vec3 sa = side * (widths[i] * 0.5f), sb = side * (widths[i + 1] * 0.5f);
    auto va = GlStream::vertex(a - sa, colors[i]), vb = GlStream::vertex(a + sa, colors[i]);
    auto vc = GlStream::vertex(b + sb, colors[i + 1]), vd = GlStream::vertex(b - sb, colors[i + 1]);
    stream_.triangle(va, vb, vc);
    stream_.triangle(va, vc, vd);
  }
}

void WorldDrawer::drawLine(Renderer& r) {
  auto& lr = static_cast<LineRenderer&>(r);
  int n = lr.positionCount();
  if (n < 2) return;
  const Mat4& m = r.transform().localToWorldMatrix();
  Color tint = slot0(r)->color();
  std::vector<Vec3> pts;
  std::vector<float> widths;
  std::vector<Color> colors;
  // A loop repeats the first point at the end: 4 points give total = 5, and index 4 % 4 returns to
  // point 0. t then runs 0, 0.25, 0.5, 0.75, 1. Since n is at least 2, the divisor total - 1 is
  // not zero.
  int total = lr.loop() ? n + 1 : n;
  for (int i = 0; i < total; ++i) {
    Vec3 p = lr.positions()[static_cast<size_t>(i % n)];
    float t = static_cast<float>(i) / static_cast<float>(total - 1);
    pts.push_back(lr.useWorldSpace() ? p : m.multiplyPoint3x4(p));
    widths.push_back(lr.widthAt(t));
    colors.push_back(lr.colorAt(t) * tint);
  }
  ribbon(pts, widths, colors);
}

void WorldDrawer::drawTrail(Renderer& r) {
  auto& tr = static_cast<TrailRenderer&>(r);
  int n = tr.positionCount();
  // One stored point is enough, because the object's own position is added as another. That also
  // keeps pts.size() - 1 at 1 or more in the division below.
  if (n < 1) return;
  Color tint = slot0(r)->color();
  // Newest point first: the trail starts at the object and ends at its oldest point.
  std::vector<Vec3> pts{r.transform().position()};
  for (int i = n - 1; i >= 0; --i) pts.push_back(tr.getPosition(i));
  std::vector<float> widths;
  std::vector<Color> colors;
  for (size_t i = 0; i < pts.size(); ++i) {
    float t = static_cast<float>(i) / static_cast<float>(pts.size() - 1);
    widths.push_back((tr.startWidth() + (tr.endWidth() - tr.startWidth()) * t) * tr.widthMultiplier());
    colors.push_back(Color::lerp(tr.startColor(), tr.endColor(), t) * tint);
  }
  ribbon(pts, widths, colors);
}

void WorldDrawer::drawParticles(ParticleSystem& ps) {
  // The model keeps no particle positions: each particle gets a fixed direction from its index and
  // drifts out along it through its life, fading as it goes.
  Vec3 origin = ps.transform().position();
  Color tint = ps.startColor();
  if (auto* pr = ps.gameObject().getComponent<ParticleSystemRenderer>(); pr && pr->sharedMaterial())
    tint = tint * pr->sharedMaterial()->color();
  // The lower bound protects the division by life below.
  float life = std::max(ps.startLifetime(), 0.05f);
  // Caps how far particles travel: speed 5 over a life of 2 would reach 10 and is held to 3.
  float reach = std::min(ps.startSpeed() * life, 3.0f);
  float half = ps.startSize() * 0.5f;
  stream_.setTexture(0);
  // Seeding from the instance id gives each system its own pattern, which stays the same between
  // frames.
  uint32_t seed = static_cast<uint32_t>(ps.instanceId() * 2654435761u);
  for (int i = 0; i < ps.particleCount(); ++i) {
    // Each particle uses the three hash inputs k, k + 1 and k + 2, so the step of 3 keeps
    // neighbours from sharing values. Unsigned wrap-around is harmless here.
    uint32_t k = seed + static_cast<uint32_t>(i) * 3u;
    // An even z together with an even angle spreads directions evenly over the sphere; two even
    // angles would crowd them at the poles.
    float z = hash01(k) * 2 - 1, a = hash01(k + 1) * 6.2831853f;
    float rxy = std::sqrt(std::max(0.0f, 1 - z * z));
    Vec3 dir(rxy * std::cos(a), rxy * std::sin(a), z);
    // The hash gives each particle its own starting phase, and fmod restarts it after a full life:
    // 0.7 + 1 / 2 = 1.2 becomes age 0.2.
    float age = std::fmod(hash01(k + 2) + ps.time() / life, 1.0f);
    Vec3 p = origin + dir * (reach * age);
    Color c = tint;
    c.a *= 1 - age;
    // Particles shrink to half their size by the end of their life.
    float s = half * (1 - 0.5f * age);
    Vec3 rx = camRight_ * s, uy = camUp_ * s;
    stream_.quad(p - rx - uy, p - rx + uy, p + rx + uy, p + rx - uy, c);
  }
}

}  // namespace plat
