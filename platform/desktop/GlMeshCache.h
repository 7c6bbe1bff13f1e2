#pragma once
// GlMeshCache: GPU copies of meshes (positions and normals, indexed), made on
// first draw and remade when the mesh's geometry was replaced. Copies of
// meshes not drawn for a while are dropped. Needs a current context.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace plat {

class Mesh;

class GlMeshCache {
 public:
  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  /// Binds the mesh's vertex array and returns its index count (0 for a mesh with nothing to draw).
  int bind(const Mesh& mesh);
  void endFrame();                       ///< drops copies unused for a few hundred frames
  size_t size() const { return entries_.size(); }  ///< meshes held
  void release();                        ///< deletes every GL object

 private:
  struct Entry {
    unsigned vao = 0, vbo = 0, ebo = 0;
    int count = 0;
    const void* vertexData = nullptr;    // geometry the copy was made from
    const void* indexData = nullptr;
    size_t vertexCount = 0, indexCount = 0, normalCount = 0;
    int64_t lastFrame = 0;
  };
  void upload(const Mesh& mesh, Entry& e);
  static void free(Entry& e);

  std::unordered_map<int64_t, Entry> entries_;
  int64_t frame_ = 0;
};

}  // namespace plat
