/*
 * Keeps a flag so that enabling the object again stays silent, even if the first time found no
 * sound manager.
 */
#include "tutorial/NoteSoundPlayer.h"

#include "services/SoundMgr.h"

namespace game {

void NoteSoundPlayer::OnEnable() {
    if (played_) return;
    played_ = true;
    if (SoundMgr* sound = SoundMgr::AppIsClosing() ? nullptr : SoundMgr::Instance()) sound->PlayEfx(CLIP);
}

}  // namespace game
