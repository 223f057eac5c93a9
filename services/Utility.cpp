/*
 * Compares the safe area's height with the screen's, afresh on each call.
 */
#include "services/Utility.h"

#include "engine/Device.h"

namespace game {

bool Utility::IsIOSNotchDesign() {
    const engine::Device& device = engine::Device::Main();
    return device.safeArea().height < static_cast<float>(device.screenHeight());
}

}  // namespace game
