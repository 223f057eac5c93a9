/*
 * Keeps one process-wide list of receivers without owning them. Registering twice has no effect,
 * and unregistering one that is not listed is harmless, so the destructor can always do it.
 */
#include "online/RewardReceiver.h"

#include <algorithm>

namespace game {

RewardReceiver::~RewardReceiver() { UnregisterReceiver(); }

std::vector<RewardReceiver*>& RewardReceiver::List() {
    static std::vector<RewardReceiver*> list;
    return list;
}

void RewardReceiver::RegisterReceiver() {
    std::vector<RewardReceiver*>& list = List();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void RewardReceiver::UnregisterReceiver() {
    std::vector<RewardReceiver*>& list = List();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::vector<RewardReceiver*> RewardReceiver::Registered() {
    // A copy is sorted, so List keeps plain registration order and the stable sort can preserve it
    // among equals.
    std::vector<RewardReceiver*> ordered = List();
    std::stable_sort(ordered.begin(), ordered.end(), [](const RewardReceiver* a, const RewardReceiver* b) {
        return static_cast<int>(a->order_) < static_cast<int>(b->order_);
    });
    return ordered;
}

}  // namespace game
