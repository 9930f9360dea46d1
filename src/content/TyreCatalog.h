// data/tyres.json: the tyre designs that every vehicle of both line-ups can
// buy, in tyre-index order; design 0 is free. The look is drawn by our own
// texture generator from the tread pattern and colours.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "content/ContentErrors.h"

namespace tf {

struct TyreDesign {
  std::string name;
  int price = 0;      // cash, the same for every vehicle
  std::string tread;  // "block", "rib", "chevron", "lug", "spike"
  glm::vec3 rubber{0.1f}, accent{0.5f};
};

struct TyreCatalog {
  std::vector<TyreDesign> tyres;
};

TyreCatalog ReadTyreCatalog(const nlohmann::json& json, ContentErrors& errors);

}  // namespace tf
