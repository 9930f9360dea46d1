// Vertex array set-up shared by the renderers: each describes its
// interleaved float vertex format once, as a list of attributes.
#pragma once

#include <cstddef>
#include <initializer_list>

namespace tf {

struct FloatAttribute {
  int size;  // floats per vertex
  std::size_t offset;
};

// Points attributes 0, 1, ... of the bound vertex array into the bound buffer.
void SetFloatAttributes(int stride, std::initializer_list<FloatAttribute> attributes);

// A new vertex array over a new buffer with those attributes; leaves the buffer bound.
void CreateVertexArray(unsigned& vao, unsigned& vbo, int stride, std::initializer_list<FloatAttribute> attributes);
void DeleteVertexArray(unsigned& vao, unsigned& vbo);

}  // namespace tf
