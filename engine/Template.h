#pragma once
// A named factory for objects made at run time ("pf_cross", "pf_life", ...).
// Its instance id is fixed when it is made, so pools can key on it; copies are
// made with Object::Instantiate(template, parent).

#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

class Template {
public:
    // build makes the copy's object (and its children) under parent and returns it.
    using Builder = std::function<GameObject*(Transform* parent)>;

    Template(std::string name, Builder build);
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] int GetInstanceID() const { return instanceId_; }
    // Makes a copy; the copy is named after the template when the builder leaves it unnamed.
    [[nodiscard]] GameObject* Build(Transform* parent) const;

private:
    std::string name_;
    Builder build_;
    int instanceId_;
};

}  // namespace engine
