#pragma once
// Named effect templates made on demand ("HeartPaticle" over a newly solved
// puzzle). The caller owns the copy and destroys it.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Template.h"
#include "services/MonoSingleton.h"

namespace game {

class PaticleMgr : public MonoSingleton<PaticleMgr> {
public:
    static constexpr const char* HEART_PATICLE = "HeartPaticle";

    // Wired in the managers scene; when none are, the game's own effects are used.
    std::vector<const engine::Template*> _paticles;

    // A copy of the template of that name under parent (at the top of the
    // hierarchy without one), or null (logged) for a name it does not know.
    engine::GameObject* CreatePaticle(std::string_view name, engine::Transform* parent = nullptr);

    [[nodiscard]] const std::map<std::string, const engine::Template*, std::less<>>& paticles() const {
        return dic_paticles;
    }

protected:
    void Awake() override;

private:
    std::map<std::string, const engine::Template*, std::less<>> dic_paticles;
};

}  // namespace game
