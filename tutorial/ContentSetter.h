#pragma once
// The epilogue screen's content: the column of the episode last shown on the
// story screen goes into the scroll view, sized to it, and its captions are
// read from the epilogue text file in the player's language (one episode's
// captions joined by "/", given to the column's captions in order).

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/RectTransform.h"

namespace game {

class ContentObjects;

class ContentSetter : public engine::Component {
public:
    static constexpr const char* XML_PATH = "Xml/Epliogue";

    engine::RectTransform* contentRectTransform = nullptr;
    // One column per story episode, by page.
    std::vector<ContentObjects*> _contentObjects;

    void SetText();

    // {"episode", "captions": [...]}.
    [[nodiscard]] engine::Json DumpState() const;
    [[nodiscard]] int episode() const { return episode_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int episode_ = -1;
    bool dumped_ = false;
};

}  // namespace game
