// The level file format: JSON to LevelContent and back. Reading checks types,
// ranges and unknown fields only; the rules that tie fields together (kind and
// group, route shape, placements) are LevelCheck's.
#pragma once

#include <nlohmann/json.hpp>

#include "content/ContentErrors.h"
#include "content/LevelContent.h"

namespace tf {

LevelContent ReadLevel(const nlohmann::json& json, ContentErrors& errors);
// Keys come out in a fixed, readable order.
nlohmann::ordered_json WriteLevel(const LevelContent& level);

}  // namespace tf
