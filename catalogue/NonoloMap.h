#pragma once
// A marker a scene may carry; it has no fields and no behaviour.

#include "engine/Component.h"

namespace game {

class NonoloMap : public engine::Component {};

}  // namespace game
