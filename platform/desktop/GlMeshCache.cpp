/*
 * Turns a mesh into interleaved position and normal floats plus an index buffer, kept per mesh
 * instance id. bind is the way in: it stamps the entry with the current frame, uploads when the
 * geometry differs from what the copy recorded, and leaves the vertex array bound for the caller's
 * draw. endFrame advances the counter those stamps are compared with, so it runs once per frame.
 */
#include "platform/desktop/GlMeshCache.h"

#include <vector>

#include "platform/desktop/GlApi.h"
#include "platform/render/Mesh.h"

namespace plat {

GlMeshCache::~GlMeshCache() { release(); }

void GlMeshCache::free(Entry& e) {
  if (e.vao) glDeleteVertexArrays(1, &e.vao);
  if (e.vbo) glDeleteBuffers(1, &e.vbo);
  if (e.ebo) glDeleteBuffers(1, &e.ebo);
  e.vao = e.vbo = e.ebo = 0;
}

void GlMeshCache::release() {
  for (auto& [id, e] : entries_) free(e);
  entries_.clear();
}

void GlMeshCache::upload(const Mesh& mesh, Entry& e) {
  free(e);
  const auto& v = mesh.vertices();
  const auto& t = mesh.triangles();
  // Meshes made without normals get smooth ones so they are still lit.
  std::vector<Vec3> normals = mesh.normals();
  // The normals are computed on a copy because the mesh is const; if the count still differs, they
  // all point up.
  if (normals.size() != v.size()) {
    Mesh copy(mesh);
    copy.recalculateNormals();
    normals = copy.normals();
    if (normals.size() != v.size()) normals.assign(v.size(), Vec3::up());
  }
  std::vector<float> data;
  data.reserve(v.size() * 6);
  for (size_t i = 0; i < v.size(); ++i) {
    data.insert(data.end(), {v[i].x, v[i].y, v[i].z, normals[i].x, normals[i].y, normals[i].z});
  }
  std::vector<unsigned> idx;
  idx.reserve(t.size());
  for (int i : t)
    if (i >= 0 && static_cast<size_t>(i) < v.size()) idx.push_back(static_cast<unsigned>(i));
  // Drops an incomplete last triangle: 8 indices become 8 / 3 * 3 = 6.
  idx.resize(idx.size() / 3 * 3);

  glGenVertexArrays(1, &e.vao);
  glGenBuffers(1, &e.vbo);
  glGenBuffers(1, &e.ebo);
  // The vertex array records the index buffer binding and attribute layout, so it is bound before
  // them.
  glBindVertexArray(e.vao);
  glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(unsigned)), idx.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  e.count = static_cast<int>(idx.size());
  e.vertexData = v.data();
  e.indexData = t.data();
  e.vertexCount = v.size();
  e.indexCount = t.size();
  // Counts the mesh's own normals, not the generated ones; otherwise a mesh without normals would
  // be uploaded on every bind.
  e.normalCount = mesh.normals().size();
}

int GlMeshCache::bind(const Mesh& mesh) {
  Entry& e = entries_[mesh.instanceId()];
  e.lastFrame = frame_;
  // Replacing vertices or indices swaps the mesh's arrays, so their addresses and sizes tell a change.
  if (!e.vao || e.vertexData != mesh.vertices().data() || e.indexData != mesh.triangles().data() ||
      e.vertexCount != mesh.vertices().size() || e.indexCount != mesh.triangles().size() ||
      e.normalCount != mesh.normals().size())
    upload(mesh, e);
  glBindVertexArray(e.vao);
  return e.count;
}

void GlMeshCache::endFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An entry last bound in frame 10 goes when the counter reaches 311.
    if (frame_ - it->second.lastFrame > 300) {
      free(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace plat
