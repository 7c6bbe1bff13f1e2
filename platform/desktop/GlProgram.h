#pragma once
// GlProgram: a linked OpenGL shader program from vertex and fragment source,
// with its uniform locations looked up once by name. Needs a current context.
#include <string>
#include <unordered_map>

namespace plat {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  /// Compiles and links; false with the compiler's message in error.
  bool build(const char* vertexSource, const char* fragmentSource, std::string& error);
  void use() const;                             ///< makes it the current program
  int uniform(const char* name);                ///< location of a uniform (-1 when absent), cached
  unsigned id() const { return id_; }           ///< GL name (0 before build)
  void release();                               ///< deletes the program

 private:
  unsigned id_ = 0;
  std::unordered_map<std::string, int> uniforms_;
};

}  // namespace plat
