/*
 * Turns a pair of shader bodies into a linked GL program and feeds its uniforms. Build prefixes
 * and compiles each stage, then links; on failure it leaves the reason in the error string. The
 * Set overloads find their slot through Location and write to whichever program is current, so Use
 * has to come first.
 */
#include "platform/render/ShaderProgram.h"

#include <vector>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

namespace tf {
namespace {

// The reported length counts the terminator. The buffer holds at least one zero, so an empty log
// still reads as an empty string.
std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
  isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
  std::string s(text.data());
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

GLuint Compile(GLenum kind, const std::string& source, const std::string& what, std::string& error) {
  GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error = what + ": " + InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (program_) glDeleteProgram(program_);
}

// #version has to come first, and the defines must precede the body whose #ifdefs test them. GLSL
// ES has no default precision for sampler2DShadow, hence its own line.
std::string ShaderProgram::WithPrefix(const char* body, bool gles, const std::string& defines) {
  std::string prefix = gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                              "precision highp sampler2DShadow;\n"
                            : "#version 330 core\n";
  return prefix + defines + body;
}

bool ShaderProgram::Build(const std::string& name, const char* vertexBody, const char* fragmentBody, bool gles,
                          std::string& error, const std::string& defines) {
  GLuint vs = Compile(GL_VERTEX_SHADER, WithPrefix(vertexBody, gles, defines), "shader " + name + " (vertex)", error);
  if (!vs) return false;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, WithPrefix(fragmentBody, gles, defines), "shader " + name + " (fragment)",
                      error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // GL only marks attached shaders for deletion here; they live until the program itself is
  // deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = "shader " + name + " (link): " + InfoLog(program_, true);
    glDeleteProgram(program_);
    program_ = 0;
    return false;
  }
  return true;
}

void ShaderProgram::Use() const { glUseProgram(program_); }

// A uniform that the linked variant does not use yields -1. That is cached like a real slot, and
// glUniform ignores it, so callers may set uniforms without knowing the defines.
int ShaderProgram::Location(const char* uniform) {
  auto it = locations_.find(uniform);
  if (it != locations_.end()) return it->second;
  int loc = glGetUniformLocation(program_, uniform);
  locations_.emplace(uniform, loc);
  return loc;
}

void ShaderProgram::Set(const char* u, int v) { glUniform1i(Location(u), v); }
void ShaderProgram::Set(const char* u, float v) { glUniform1f(Location(u), v); }
void ShaderProgram::Set(const char* u, const glm::vec2& v) { glUniform2fv(Location(u), 1, glm::value_ptr(v)); }
void ShaderProgram::Set(const char* u, const glm::vec3& v) { glUniform3fv(Location(u), 1, glm::value_ptr(v)); }
void ShaderProgram::Set(const char* u, const glm::vec4& v) { glUniform4fv(Location(u), 1, glm::value_ptr(v)); }
// glm stores matrices by column as GL expects, so no transpose.
void ShaderProgram::Set(const char* u, const glm::mat4& v) {
  glUniformMatrix4fv(Location(u), 1, GL_FALSE, glm::value_ptr(v));
}

}  // namespace tf
