// Marks a scene object that small devices go without: on the lowest memory
// tier ("LowerDvc" 1) the object is destroyed as soon as this component is
// enabled.
#pragma once

#include "platform/core/Component.h"

namespace tf {

class QualityCheck : public Component {
 public:
  void OnEnable() override;
};

}  // namespace tf
