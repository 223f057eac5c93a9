/*
 * Picks the notice text for a storage problem and shows it as a toast at most once per run. Tell
 * sets the latch g_told, and the engine's reset hook clears it through Reset, so a new engine may
 * tell again.
 */
#include "catalogue/StorageNotice.h"

#include <string>

#include "engine/Engine.h"
#include "online/Toast.h"

namespace game {
namespace {

bool g_told = false;

void RegisterReset() {
    // Guards against adding another hook each time Tell is called.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Engine::AddResetHook([] { StorageNotice::Reset(); });
}

}  // namespace

std::string_view StorageNotice::Text(Kind kind, int language) {
    // Two short lines: the toast's plate holds no more.
    if (kind == Kind::Damaged) {
        if (language == 1) return "Saved data was damaged.\nWhat still reads is kept.";
        if (language == 2) return "保存データの一部が壊れていました。\n読めたデータは残っています。";
        return "저장 데이터 일부가 손상되었습니다.\n남은 데이터는 보존했습니다.";
    }
    if (kind == Kind::NotWritable) {
        if (language == 1) return "Progress cannot be saved.\nIt is kept until you quit.";
        if (language == 2) return "進行状況を保存できません。\n終了するまでは残ります。";
        return "진행 상황을 저장할 수 없습니다.\n게임을 닫으면 사라집니다.";
    }
    return {};
}

bool StorageNotice::Tell(Kind kind, int language) {
    RegisterReset();
    // None is turned away before the latch is set, so it does not use up the run's one notice.
    if (kind == Kind::None || g_told) return false;
    g_told = true;
    Toast::Show(std::string(Text(kind, language)), language);
    return true;
}

void StorageNotice::Reset() { g_told = false; }

}  // namespace game
