#pragma once
// The stage screen's back button: to the stage list.

#include "engine/Component.h"

namespace game {

class PageItem2ButtonController : public engine::Component {
public:
    void BackButton();
};

}  // namespace game
