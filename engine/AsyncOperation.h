#pragma once
// A scene load in progress. progress climbs to 0.9 once the scene is ready and
// holds there until allowSceneActivation is set; the switch then happens at the
// frame's scene activation step, after which progress is 1 and isDone is true.

#include <string>

namespace engine {

class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    bool allowSceneActivation = true;
    [[nodiscard]] float progress() const { return progress_; }
    [[nodiscard]] bool isDone() const { return isDone_; }
    [[nodiscard]] const std::string& sceneName() const { return sceneName_; }

private:
    friend class Engine;
    std::string sceneName_;
    float progress_ = 0.0f;
    bool isDone_ = false;
};

}  // namespace engine
