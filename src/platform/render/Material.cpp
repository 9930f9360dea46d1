/*
 * Stores a surface's settings in maps by name; reading an unset name gives a default and adds
 * nothing, while writing creates the entry.
 */
#include "platform/render/Material.h"

namespace tf {

Material::Material(std::string name, ShaderKind shader) : name_(std::move(name)), shader_(shader) {
  // Without this, color() would fall back to transparent black instead of white.
  colors_["_Color"] = glm::vec4(1.0f);
}

std::shared_ptr<Material> Material::Clone() const {
  // The member-wise copy duplicates the maps but only copies the texture pointers.
  auto copy = std::make_shared<Material>(*this);
  copy->name_ = name_ + " (Instance)";
  return copy;
}

glm::vec4 Material::GetColor(const std::string& name) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? glm::vec4(0.0f) : it->second;
}

float Material::GetFloat(const std::string& name, float fallback) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? fallback : it->second;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& slot) const {
  auto it = slots_.find(slot);
  return it == slots_.end() ? nullptr : it->second.texture;
}

void Material::SetTexture(const std::string& slot, std::shared_ptr<Texture> texture) {
  // A slot first made here gets offset 0 and scale 1; an existing one keeps its own.
  slots_[slot].texture = std::move(texture);
}

glm::vec2 Material::GetTextureOffset(const std::string& slot) const { return this->slot(slot).offset; }

glm::vec2 Material::GetTextureScale(const std::string& slot) const { return this->slot(slot).scale; }

TextureSlot Material::slot(const std::string& name) const {
  auto it = slots_.find(name);
  return it == slots_.end() ? TextureSlot{} : it->second;
}

}  // namespace tf
