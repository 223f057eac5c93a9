#pragma once
// What a screen that takes the rewarded video's reward gives the ads manager:
// the play screen's lives and the story screen's episode reward register here
// while they exist, and AdsMgr hands a watched video's reward to each of them,
// the lives first. The ads layer thus knows no screen above it.

#include <vector>

namespace game {

class RewardReceiver {
public:
    // The order in which the receivers of one reward are called.
    enum class Order { Lives = 0, Episode = 1 };

    RewardReceiver(const RewardReceiver&) = delete;
    RewardReceiver& operator=(const RewardReceiver&) = delete;

    virtual void GetReward() = 0;

    // Every receiver now registered, the lives first, then in registration order.
    [[nodiscard]] static std::vector<RewardReceiver*> Registered();

protected:
    explicit RewardReceiver(Order order) : order_(order) {}
    virtual ~RewardReceiver();

    // The owner registers once it is set up and unregisters when it goes (the
    // destructor unregisters too).
    void RegisterReceiver();
    void UnregisterReceiver();

private:
    static std::vector<RewardReceiver*>& List();
    Order order_;
};

}  // namespace game
