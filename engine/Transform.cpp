/*
 * Keeps the tree of parents and children and derives world values by walking it. A point climbs
 * through ToParent level by level and comes down from the root through FromParent; positions and
 * vectors are built on these two, while z rotation is summed and scale multiplied along the chain.
 * During a Still hold Terms() reuses what ToParent needs, so a transform moved in a hold could be
 * drawn from old terms. Relinking keeps parent_ and the parent's children_ in step.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"

namespace engine {

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* other) const {
    // The walk starts at this transform, so it counts as its own child; that is also how SetParent
    // refuses a transform as its own parent.
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == other) return true;
    }
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent != nullptr && newParent->IsChildOf(this)) return;  // would make a loop
    Vector3 worldPos{};
    float worldRot = 0.0f;
    Vector3 worldScale{};
    // The world values must be read while the old parent is still linked, as they are derived from
    // it.
    if (worldPositionStays) {
        worldPos = position();
        worldRot = rotationZ();
        worldScale = lossyScale();
    }
    // Taken before the relinking, after which root() would climb the new chain.
    GameObject* oldRoot = root()->gameObject();
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    if (worldPositionStays) {
        Vector3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vector3::one();
        auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-8f ? a / b : a; };
        // World scale 2 under a parent of scale 4 becomes local 0.5. Where the parent's scale is
        // about zero no local value can restore it, so the world value is stored undivided.
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        SetRotationZ(worldRot);
        SetPosition(worldPos);
    }
    if (Engine::HasCurrent()) Engine::Current().OnParentChanged(gameObject_, oldRoot);
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) {
        const auto& roots = Engine::Current().roots();
        auto it = std::find(roots.begin(), roots.end(), gameObject_);
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The range is that of the list without this child: of 3 children, 2 remain and 2 is the last
    // place. SetAsLastSibling passes 3 and relies on this clamp.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_ != nullptr) SetSiblingIndex(parent_->childCount());
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first child of that name in sibling order wins, and the search does not come back
        // for a later namesake if the rest of the path is not found below it.
        for (Transform* child : current->children_) {
            if (child->gameObject_->name() == part) {
                next = child;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

namespace {

std::uint32_t g_stillPass = 0;
std::uint32_t g_lastPass = 0;
int g_stillDepth = 0;

}  // namespace

Transform::Still::Still() {
    // Only the outermost hold takes a new number; inner ones share it, so terms derived before an
    // inner hold stay good after it ends.
    if (g_stillDepth++ == 0) {
        if (++g_lastPass == 0) ++g_lastPass;  // 0 means no hold
        g_stillPass = g_lastPass;
    }
}

Transform::Still::~Still() {
    if (--g_stillDepth == 0) g_stillPass = 0;
}

std::uint32_t Transform::stillPass() { return g_stillPass; }

const Transform::LocalTerms& Transform::Terms() const {
    // Outside a hold the number is 0 and the terms are worked out anew each time. Terms kept from
    // an earlier hold carry its number and do not match.
    if (g_stillPass != 0 && termsPass_ == g_stillPass) return terms_;
    float rad = localRotationZ_ * Mathf::Deg2Rad;
    terms_.scale = localScale();
    terms_.cosZ = std::cos(rad);
    terms_.sinZ = std::sin(rad);
    terms_.cosY = std::cos(localRotationY_ * Mathf::Deg2Rad);
    terms_.position = localPosition();
    termsPass_ = g_stillPass;
    return terms_;
}

Vector3 Transform::ToParent(Vector3 p) const {
    const LocalTerms& t = Terms();
    const Vector3 s = t.scale;
    const float c = t.cosZ, sn = t.sinZ;
    // The order is scale, y turn, z rotation, then offset. With scale 2, 90 degrees and position
    // (5, 5), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 7).
    float x = p.x * s.x * t.cosY, y = p.y * s.y;
    Vector3 lp = t.position;
    return {x * c - y * sn + lp.x, x * sn + y * c + lp.y, p.z * s.z + lp.z};
}

Vector3 Transform::FromParent(Vector3 p) const {
    Vector3 lp = localPosition();
    Vector3 s = localScale();
    // Undoes ToParent in reverse order: (5, 7) from the example there gives (0, 2), then (2, 0),
    // then (1, 0).
    float rad = -localRotationZ_ * Mathf::Deg2Rad;
    float c = std::cos(rad), sn = std::sin(rad);
    float x = p.x - lp.x, y = p.y - lp.y;
    float rx = x * c - y * sn, ry = x * sn + y * c;
    // An axis flattened to nothing cannot be undone, so its coordinate reads as 0.
    auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : 0.0f; };
    return {safeDiv(rx, s.x * std::cos(localRotationY_ * Mathf::Deg2Rad)), safeDiv(ry, s.y), safeDiv(p.z - lp.z, s.z)};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = local;
    for (const Transform* t = this; t != nullptr; t = t->parent_) p = t->ToParent(p);
    return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    return FromParent(p);
}

Vector3 Transform::TransformVector(Vector3 local) const {
    // Both points carry the same offset, so subtracting the mapped origin leaves only scale and
    // rotation.
    return TransformPoint(local) - TransformPoint(Vector3::zero());
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
    return InverseTransformPoint(world) - InverseTransformPoint(Vector3::zero());
}

Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(world) : world);
}

float Transform::rotationZ() const {
    float r = 0.0f;
    for (const Transform* t = this; t != nullptr; t = t->parent_) r += t->localRotationZ_;
    return r;
}

void Transform::SetRotationZ(float degrees) {
    // A world angle of 90 under parents that add up to 30 is stored as 60.
    localRotationZ_ = degrees - (parent_ != nullptr ? parent_->rotationZ() : 0.0f);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale();
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
        Vector3 ps = t->localScale();
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

}  // namespace engine
