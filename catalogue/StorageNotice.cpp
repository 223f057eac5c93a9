#include "catalogue/StorageNotice.h"

#include <string>

#include "engine/Engine.h"
#include "online/Toast.h"

namespace game {
namespace {

bool g_told = false;

void RegisterReset() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Engine::AddResetHook([] { StorageNotice::Reset(); });
}

}  // namespace

std::string_view StorageNotice::Text(Kind kind, int language) {
    if (kind == Kind::Damaged) {
        if (language == 1) return "Part of your saved progress was damaged.\nEverything that could be read is kept.";
        if (language == 2) return "保存データの一部が壊れていました。\n読み取れたデータはすべて残っています。";
        return "저장된 진행 상황 일부가 손상되었습니다.\n읽을 수 있는 데이터는 모두 남아 있습니다.";
    }
    if (kind == Kind::NotWritable) {
        if (language == 1) return "Progress cannot be saved on this device.\nIt is kept until the game closes.";
        if (language == 2) return "この端末に進行状況を保存できません。\nゲームを終了するまでは残ります。";
        return "이 기기에 진행 상황을 저장할 수 없습니다.\n게임을 닫을 때까지만 남아 있습니다.";
    }
    return {};
}

bool StorageNotice::Tell(Kind kind, int language) {
    RegisterReset();
    if (kind == Kind::None || g_told) return false;
    g_told = true;
    Toast::Show(std::string(Text(kind, language)), language);
    return true;
}

void StorageNotice::Reset() { g_told = false; }

}  // namespace game
