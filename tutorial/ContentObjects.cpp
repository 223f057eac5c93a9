/*
 * Stacks the pictures in one pass, with _size.y serving as both the next picture's offset and the
 * column's final height.
 */
#include "tutorial/ContentObjects.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "tutorial/ContentImage.h"

namespace game {

void ContentObjects::Init() {
    bool first = true;
    for (ContentImage* image : gameObject()->GetComponentsInChildren<ContentImage>(false)) {
        image->Init();
        if (engine::RectTransform* rect = image->gameObject()->rectTransform()) {
            // Each picture hangs from the column's top edge below the ones before it.
            rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
            rect->SetPivot({0.5f, 1.0f});
            rect->SetAnchoredPosition({0.0f, -_size.y});
        }
        // Added only after placing: from an empty column, heights 300 and 200 give offsets 0 and
        // -300 and a total of 500.
        _size.y += image->Size().y;
        if (first) _size.x = image->Size().x;
        first = false;
    }
    if (engine::RectTransform* rect = gameObject()->rectTransform()) rect->SetSizeDelta(_size);
}

}  // namespace game
