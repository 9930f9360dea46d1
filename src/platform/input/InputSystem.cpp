#include "platform/input/InputSystem.h"

#include "platform/input/Input.h"

namespace tf {

struct InputSystem::Devices {};

InputSystem::InputSystem() : devices_(std::make_unique<Devices>()) { Input::Reset(); }
InputSystem::~InputSystem() { Input::Reset(); }

void InputSystem::BeginFrame() { Input::BeginFrame(); }

}  // namespace tf
