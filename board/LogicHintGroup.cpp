/*
 * Matches the player's filled runs against a line's clue numbers, ticks those that match and
 * tracks whether the line is complete, with the backing made transparent once it is. Both matchers
 * return the change in the number of open lines, in step with the 0 or 1 from AddLogicHint. The
 * clues must be added first, and runs have to arrive in the line's scan order.
 */
#include "board/LogicHintGroup.h"

#include "engine/GameObject.h"
#include "engine/Text.h"

namespace game {

void LogicHintGroup::Awake() {
    if (_image == nullptr) _image = GetComponent<engine::Image>();
}

int LogicHintGroup::AddLogicHint(const std::vector<LogicHintInfo>& runs) {
    logicHints.reserve(runs.size());
    for (const LogicHintInfo& run : runs) {
        engine::GameObject* go = nullptr;
        if (pf_logicHint != nullptr) {
            go = engine::Object::Instantiate(*pf_logicHint, transform());
        } else {
            go = engine::GameObject::CreateUI("logicHint", transform());
            go->AddComponent<engine::Text>();
        }
        LogicHint* hint = go->GetComponent<LogicHint>();
        if (hint == nullptr) hint = go->AddComponent<LogicHint>();
        hint->Init(run, isRow, mapSize);
        logicHints.push_back(hint);
    }
    if (runs.size() == 1 && runs.front().Length == 0) {
        // The backing is left alone here; ChangeColor clears it when it next colours the strip.
        isCompleted_ = true;
        return 0;
    }
    return 1;
}

int LogicHintGroup::AutoCheckLogicHints(const std::vector<LogicHintInfo>& runs) {
    const std::size_t clueCount = logicHints.size();
    std::size_t i = 0;
    std::size_t j = 0;
    bool allMatch = true;
    // Walks two ordered lists side by side. For a row with clues at 0 and 5 and runs at 3 and 5,
    // clue 0 is passed over, then run 3, and the pair at 5 is ticked if the lengths agree.
    while (i < clueCount && j < runs.size()) {
        const LogicHintInfo& clue = logicHints[i]->_logicHintInfo;
        const LogicHintInfo& run = runs[j];
        logicHints[i]->ChangeColor(false);
        if (run.StartIndex == clue.StartIndex) {
            if (run.Length == clue.Length) {
                logicHints[i]->ChangeColor(true);
            } else {
                allMatch = false;
            }
            ++i;
            ++j;
        } else {
            allMatch = false;
            // Advance whichever comes first in scan order: rows scan up in x,
            // columns down in y.
            const bool runFirst = isRow ? run.StartIndex < clue.StartIndex : run.StartIndex > clue.StartIndex;
            if (runFirst) {
                ++j;
            } else {
                ++i;
            }
        }
    }
    // The sizes must be compared because the loop ends with the shorter list: one matching run
    // against two clues leaves allMatch true. Testing isCompleted_ keeps -1 from being returned
    // twice.
    if (allMatch && runs.size() == clueCount && !isCompleted_) {
        isCompleted_ = true;
        SetBackingAlpha(0.0f);
        return -1;
    }
    return 0;
}

int LogicHintGroup::NotAutoCheckLogicHints(const std::vector<LogicHintInfo>& runs) {
    const std::size_t clueCount = logicHints.size();
    matched_.assign(clueCount, 0);
    std::size_t p = 0;
    for (const LogicHintInfo& run : runs) {
        // Each run takes the first clue of its length from p on, so no clue is used twice and the
        // order is kept. With clues 2, 1, 2 and runs 1, 2, the second and third clues are ticked
        // and the first stays open.
        for (std::size_t q = p; q < clueCount; ++q) {
            if (logicHints[q]->_logicHintInfo.Compare(run)) {
                matched_[q] = 1;
                p = q + 1;
                break;
            }
        }
    }
    bool complete = true;
    for (std::size_t q = 0; q < clueCount; ++q) {
        logicHints[q]->ChangeColor(matched_[q] != 0);
        complete = complete && matched_[q] != 0;
    }
    // Only a change of state returns a non-zero value, so examining the same runs again does not
    // shift a count of open lines.
    if (isCompleted_ && !complete) {
        isCompleted_ = false;
        SetBackingAlpha(1.0f);
        return 1;
    }
    if (!isCompleted_ && complete) {
        isCompleted_ = true;
        SetBackingAlpha(0.0f);
        return -1;
    }
    return 0;
}

bool LogicHintGroup::Reopen() {
    if (!isCompleted_) return false;
    // The ticks on the numbers stay until the next matching.
    isCompleted_ = false;
    SetBackingAlpha(1.0f);
    return true;
}

void LogicHintGroup::ChangeColor(bool isHighlight) {
    if (_image == nullptr) return;
    _image->color = isHighlight ? HIGHLIGHT_COLOR : BASIC_COLOR;
    // Both colours are opaque, so a complete line must have its backing cleared again.
    if (isCompleted_) _image->color.a = 0.0f;
}

void LogicHintGroup::LogicHintChangeScale(engine::Vector3 scale) {
    for (LogicHint* hint : logicHints) hint->transform()->SetLocalScale(scale);
}

void LogicHintGroup::SetBackingAlpha(float alpha) {
    if (_image != nullptr) _image->color.a = alpha;
}

}  // namespace game
