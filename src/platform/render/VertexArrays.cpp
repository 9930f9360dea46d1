/*
 * Describes interleaved float vertices to OpenGL, numbering attributes by their place in the list,
 * which must therefore match the shader's locations.
 */
#include "platform/render/VertexArrays.h"

#include <epoxy/gl.h>

namespace tf {

void SetFloatAttributes(int stride, std::initializer_list<FloatAttribute> attributes) {
  GLuint index = 0;
  for (const FloatAttribute& a : attributes) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, a.size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(a.offset));
    ++index;
  }
}

void CreateVertexArray(unsigned& vao, unsigned& vbo, int stride, std::initializer_list<FloatAttribute> attributes) {
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  SetFloatAttributes(stride, attributes);
  // The array buffer binding isn't part of the vertex array, so the caller can upload vertices
  // straight away.
  glBindVertexArray(0);
}

void DeleteVertexArray(unsigned& vao, unsigned& vbo) {
  if (vbo) glDeleteBuffers(1, &vbo);
  if (vao) glDeleteVertexArrays(1, &vao);
}

}  // namespace tf
