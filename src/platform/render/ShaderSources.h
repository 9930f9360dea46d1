// The renderer's GLSL, written once for GLSL 3.30 core and GLSL ES 3.00
// (ShaderProgram adds the version line). Attribute locations match
// GpuCache: 0 position, 1 normal, 2 uv, 3 colour, 4-7 the instance matrix.
#pragma once

namespace tf {

struct ShaderSources {
  static const char* const kLitVertex;
  static const char* const kLitFragment;
  static const char* const kDepthVertex;
  static const char* const kDepthFragment;
  static const char* const kSkyVertex;
  static const char* const kSkyFragment;
  static const char* const kParticleVertex;
  static const char* const kParticleFragment;
  static const char* const kOverlayVertex;
  static const char* const kOverlayFragment;
};

}  // namespace tf
