// How a surface looks: a shader kind, a blend mode, named colours and
// numbers, and named texture slots each with its own offset and scale.
// Materials are shared between renderers; MeshRenderer::material() hands out
// a per-renderer copy made with Clone().
//
// Slots the lit shader reads: "_MainTex" (multiplied by "_Color") and
// "_DecalTex" (laid over it by its alpha; none shows nothing). Numbers:
// "_Glossiness" 0..1, "_Emission" 0..1. The sky shader reads the colours
// "_SkyTop", "_SkyHorizon", "_Ground", "_SunColor" and the numbers
// "_SunSize", "_CloudCover", "_CloudSpeed".
#pragma once

#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"

namespace tf {

enum class ShaderKind { Lit, Unlit, Sky };
enum class BlendMode { Opaque, Transparent, Additive };

struct TextureSlot {
  std::shared_ptr<Texture> texture;  // null: none
  glm::vec2 offset{0.0f};
  glm::vec2 scale{1.0f};
};

class Material {
 public:
  explicit Material(std::string name = "Material", ShaderKind shader = ShaderKind::Lit);
  // An independent copy (the textures themselves stay shared).
  std::shared_ptr<Material> Clone() const;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  ShaderKind shader() const { return shader_; }
  void SetShader(ShaderKind shader) { shader_ = shader; }
  BlendMode blend() const { return blend_; }
  void SetBlend(BlendMode blend) { blend_ = blend; }
  // Draws both sides (leaves, fences, flags).
  bool doubleSided() const { return doubleSided_; }
  void SetDoubleSided(bool value) { doubleSided_ = value; }

  glm::vec4 color() const { return GetColor("_Color"); }
  void SetColor(const glm::vec4& color) { SetColor("_Color", color); }
  glm::vec4 GetColor(const std::string& name) const;
  void SetColor(const std::string& name, const glm::vec4& color) { colors_[name] = color; }
  bool HasColor(const std::string& name) const { return colors_.count(name) > 0; }
  float GetFloat(const std::string& name, float fallback = 0.0f) const;
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }

  // Texture slots; setting null clears the slot's picture (offset and scale stay).
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
  std::shared_ptr<Texture> GetTexture(const std::string& slot) const;
  void SetTexture(const std::string& slot, std::shared_ptr<Texture> texture);
  glm::vec2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(const glm::vec2& offset) { SetTextureOffset("_MainTex", offset); }
  glm::vec2 GetTextureOffset(const std::string& slot) const;
  void SetTextureOffset(const std::string& slot, const glm::vec2& offset) { slots_[slot].offset = offset; }
  glm::vec2 GetTextureScale(const std::string& slot) const;
  void SetTextureScale(const std::string& slot, const glm::vec2& scale) { slots_[slot].scale = scale; }
  // The whole slot (texture, offset, scale); an empty slot when unset.
  TextureSlot slot(const std::string& name) const;

 private:
  std::string name_;
  ShaderKind shader_;
  BlendMode blend_ = BlendMode::Opaque;
  bool doubleSided_ = false;
  std::map<std::string, glm::vec4> colors_;
  std::map<std::string, float> floats_;
  std::map<std::string, TextureSlot> slots_;
};

}  // namespace tf
