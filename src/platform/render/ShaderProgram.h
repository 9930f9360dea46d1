// One linked GLSL program. Sources are written once without a version line;
// the prefix for GLSL 3.30 core or GLSL ES 3.00 is added at load, so the
// same shaders run on desktop and on phones. Uniform locations are cached.
#pragma once

#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

namespace tf {

class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  // The source as the driver sees it: version line, precision, `defines`, body.
  static std::string WithPrefix(const char* body, bool gles, const std::string& defines = "");
  // Compiles and links; on failure `error` names the program and quotes the driver's log.
  // `defines` ("#define X\n" lines) pick a variant of the same sources.
  bool Build(const std::string& name, const char* vertexBody, const char* fragmentBody, bool gles, std::string& error,
             const std::string& defines = "");
  void Use() const;
  int Location(const char* uniform);
  void Set(const char* uniform, int value);
  void Set(const char* uniform, float value);
  void Set(const char* uniform, const glm::vec2& value);
  void Set(const char* uniform, const glm::vec3& value);
  void Set(const char* uniform, const glm::vec4& value);
  void Set(const char* uniform, const glm::mat4& value);

 private:
  unsigned program_ = 0;
  std::unordered_map<std::string, int> locations_;
};

}  // namespace tf
