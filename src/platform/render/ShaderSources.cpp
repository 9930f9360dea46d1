/*
 * Holds the GLSL bodies for lit meshes, depth-only drawing, the sky, particles and the overlay, as
 * vertex and fragment pairs. The stages of a pair meet through their out and in names, so a
 * varying and the #ifdef around it must change on both sides. The lit vertex stage works out
 * distance, fog and the shadow lookup position per vertex; the fragment stage combines them with
 * textures and light.
 */
#include "platform/render/ShaderSources.h"

namespace tf {

// Variants by define, since software GL runs both sides of every branch:
// LIT (sun, ambient), SHADOWS, SOFT (four shadow taps), DECAL, GLOSS, FOG
// (linear) or FOG_EXP.
const char* const ShaderSources::kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
uniform vec3 uCameraPos;
uniform vec4 uFog;
#ifdef GLOSS
out vec3 vWorld;
#endif
out vec2 vDistFog;  // distance from the eye, fog amount: per vertex is close enough
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
#ifdef SHADOWS
out vec3 vShadow;
#endif
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  mat3 m = mat3(model);
  // Inverse transpose of rotation times scale, without an inverse.
  vec3 invScale2 = 1.0 / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
  vNormal = m * (aNormal * invScale2);
#ifdef GLOSS
  vWorld = world.xyz;
#endif
  vUv = aUv;
  vColor = aColor;
  float dist = length(world.xyz - uCameraPos);
#if defined(FOG)
  vDistFog = vec2(dist, clamp((dist - uFog.x) * uFog.y, 0.0, 1.0));
#elif defined(FOG_EXP)
  vDistFog = vec2(dist, 1.0 - exp(-uFog.z * dist));
#else
  vDistFog = vec2(dist, 0.0);
#endif
#ifdef SHADOWS
  vShadow = (uShadowMatrix * vec4(world.xyz + normalize(vNormal) * uShadowNormalOffset, 1.0)).xyz;
#endif
  gl_Position = uViewProj * world;
}
)";

// Order matters here: the decal replaces albedo before lighting, emission then pulls the lit
// result back towards plain albedo, and fog covers everything last. SHADOWS has an effect only
// together with LIT. SunVisibility fades shadows over the last fifth of uShadow.w: with 50, they
// are full up to 40, half at 45 and gone at 50. The highlight is scaled by min(sun * 4, 1), so it
// vanishes in shadow and on faces turned from the sun. A gloss of 0.5 gives an exponent of 52.
const char* const ShaderSources::kLitFragment = R"(
#ifdef GLOSS
in vec3 vWorld;
#endif
in vec2 vDistFog;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
#ifdef SHADOWS
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
uniform vec4 uShadow;
#endif
uniform sampler2D uMainTex;
uniform vec4 uMainST;
uniform sampler2D uDecalTex;
uniform vec4 uDecalST;
uniform vec4 uColor;
uniform float uGloss;
uniform float uEmission;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
layout(location = 0) out vec4 fragColor;

#ifdef SHADOWS
float SunVisibility(float dist) {
  // Outside the map counts as lit: clamp the lookup and fade it out there.
  vec3 p = clamp(vShadow, vec3(0.0), vec3(1.0));
#ifdef SOFT
  float t = uShadow.y;
  float lit = 0.25 * (texture(uShadowMap, p + vec3(-t, -t, 0.0)) + texture(uShadowMap, p + vec3(t, -t, 0.0)) +
                      texture(uShadowMap, p + vec3(-t, t, 0.0)) + texture(uShadowMap, p + vec3(t, t, 0.0)));
#else
  float lit = texture(uShadowMap, p);
#endif
  vec2 edge = min(p.xy, 1.0 - p.xy);
  float inside = step(0.001, min(edge.x, edge.y)) * step(vShadow.z, 0.999);
  float fade = clamp((dist - uShadow.w * 0.8) / (uShadow.w * 0.2), 0.0, 1.0);
  return mix(1.0, lit, uShadow.x * (1.0 - fade) * inside);
}
#endif

void main() {
  vec4 albedo = texture(uMainTex, vUv * uMainST.xy + uMainST.zw) * uColor * vColor;
#ifdef DECAL
  vec4 decal = texture(uDecalTex, vUv * uDecalST.xy + uDecalST.zw);
  albedo.rgb = mix(albedo.rgb, decal.rgb, decal.a);
#endif
  float dist = vDistFog.x;
  vec3 color = albedo.rgb;
#ifdef LIT
  vec3 n = normalize(vNormal);
  n = gl_FrontFacing ? n : -n;
  float sun = max(dot(n, uSunDir), 0.0);
#ifdef SHADOWS
  sun *= SunVisibility(dist);
#endif
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  color = albedo.rgb * (ambient + uSunColor * sun);
#ifdef GLOSS
  vec3 h = normalize(normalize(uCameraPos - vWorld) + uSunDir);
  color += uSunColor * pow(max(dot(n, h), 0.0), mix(8.0, 96.0, uGloss)) * uGloss * 0.6 * min(sun * 4.0, 1.0);
#endif
  color = mix(color, albedo.rgb, uEmission);
#endif
#if defined(FOG) || defined(FOG_EXP)
  color = mix(color, uFogColor, vDistFog.y);
#endif
  fragColor = vec4(color, albedo.a);
}
)";

// Reads position and instance matrix at the same locations as the lit shader, so one vertex layout
// serves both; normal, uv and colour are ignored.
const char* const ShaderSources::kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProj;
void main() {
  gl_Position = uViewProj * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
}
)";

// Depth comes from gl_Position alone. No texture is read and nothing is discarded, so a
// see-through texel still writes depth.
const char* const ShaderSources::kDepthFragment = R"(
void main() {}
)";

// Needs no vertex buffer: ids 0, 1 and 2 give the corners (-1,-1), (3,-1) and (-1,3), which cover
// the screen. Depth ends up at exactly 1, so a GL_LESS test against a buffer cleared to 1 would
// reject the sky. No camera position is subtracted from vDir, so uInvViewProj must come from a
// view without translation.
const char* const ShaderSources::kSkyVertex = R"(
uniform mat4 uInvViewProj;
out vec3 vDir;
void main() {
  // One triangle covering the screen, on the far plane.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 far = uInvViewProj * vec4(p, 1.0, 1.0);
  vDir = far.xyz / far.w;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const ShaderSources::kSkyFragment = R"(
in vec3 vDir;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunColor;
uniform vec3 uSunDir;
uniform vec2 uSunEdge;  // cosines of the disc's outer and inner radius
uniform float uCloudCover;
uniform vec2 uCloudOffset;
uniform sampler2D uCloudTex;
uniform vec3 uFogColor;
uniform float uFogAmount;
layout(location = 0) out vec4 fragColor;
void main() {
  // Kept to multiplies and one texture read: this runs on a third of the screen.
  vec3 d = normalize(vDir);
  float up = d.y;
  vec3 sky = up >= 0.0 ? mix(uHorizon, uTop, sqrt(up)) : mix(uHorizon, uGround, clamp(-up * 5.0, 0.0, 1.0));
  float s = max(dot(d, uSunDir), 0.0);
  float s2 = s * s, s4 = s2 * s2, s8 = s4 * s4, s16 = s8 * s8, s64 = s16 * s16 * s16 * s16;
  sky += uSunColor * (s8 * s2 * 0.22 + s64 * s64 * s16 * 0.35);
  sky = mix(sky, uSunColor * 1.15, smoothstep(uSunEdge.x, uSunEdge.y, s));
  vec2 uv = d.xz / (max(up, 0.0) + 0.15) * 0.18 + uCloudOffset;
  float n = texture(uCloudTex, uv).r;
  float edge = 1.0 - uCloudCover * 0.75;
  float c = smoothstep(edge, edge + 0.25, n) * clamp(up * 5.0, 0.0, 1.0) * step(0.001, uCloudCover);
  vec3 shade = mix(uHorizon * 0.85 + 0.15, vec3(1.0), clamp((n - edge) * 2.5, 0.0, 1.0));
  shade = shade * (1.0 - 0.25 * uCloudCover * uCloudCover) + uSunColor * (s4 * s2 * 0.25);
  sky = mix(sky, shade, c * 0.92);
  // The fogged ground fades into a hazy horizon.
  sky = mix(sky, uFogColor, uFogAmount * (1.0 - clamp(abs(up) * 4.5, 0.0, 1.0)));
  fragColor = vec4(sky, 1.0);
}
)";

const char* const ShaderSources::kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec4 uFog;
out vec2 vUv;
out vec4 vColor;
out float vFog;
void main() {
  float dist = length(aPosition - uCameraPos);
  float fog = 0.0;
  if (uFog.w > 1.5) fog = 1.0 - exp(-uFog.z * dist);
  else if (uFog.w > 0.5) fog = clamp((dist - uFog.x) * uFog.y, 0.0, 1.0);
  vFog = fog;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Additive particles fade to black in fog, since adding the fog colour would brighten the picture.
// Their alpha is multiplied in here and written as 1; the others leave alpha to the blend stage.
const char* const ShaderSources::kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vFog;
uniform sampler2D uTex;
uniform vec3 uFogColor;
uniform float uAdditive;
layout(location = 0) out vec4 fragColor;
void main() {
  vec4 c = texture(uTex, vUv) * vColor;
  if (uAdditive > 0.5) fragColor = vec4(c.rgb * c.a * (1.0 - vFog), 1.0);
  else fragColor = vec4(mix(c.rgb, uFogColor, vFog), c.a);
}
)";

// Takes pixels with the origin at the top left, hence the flipped y: on a 1280x720 screen, (320,
// 180) becomes (-0.5, 0.5). Both parts of uScreen must be nonzero.
const char* const ShaderSources::kOverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Unlit and unfogged, so a white vertex colour shows the texture unchanged.
const char* const ShaderSources::kOverlayFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
layout(location = 0) out vec4 fragColor;
void main() {
  fragColor = texture(uTex, vUv) * vColor;
}
)";

}  // namespace tf
