#pragma once
// The lock notice of the last episode: when it starts it writes, in the
// player's language, that every other picture must be finished first.

#include <string_view>

#include "engine/Component.h"

namespace game {

class LastLockTextSetter : public engine::Component {
public:
    static constexpr const char* ENG = "All stages must be cleared\nbefore the lock can be released.";
    static constexpr const char* JAP = "ロックを解除する前に,\nすべての段階をクリアする必要があります。";
    static constexpr const char* KOR = "모든 스테이지를 클리어해야 잠금이\n풀립니다.";
    // By the language index: 1 English, 2 Japanese, Korean otherwise.
    [[nodiscard]] static std::string_view TextFor(int language);

protected:
    void Start() override;
};

}  // namespace game
