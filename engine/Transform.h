#pragma once
// Position, scale and z rotation of a game object, and its place in the
// hierarchy. World values are derived from the parents on every read, so
// nothing goes stale. While a drawing pass holds the hierarchy still
// (Transform::Still), each transform derives its local terms (and a UI
// rectangle its rectangle) once and reuses them, with the very same arithmetic.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Vector3.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    virtual ~Transform() = default;

    [[nodiscard]] GameObject* gameObject() const { return gameObject_; }

    // Hierarchy. Children are kept in sibling order (drawing and search order).
    [[nodiscard]] Transform* parent() const { return parent_; }
    // Keeps the world position when worldPositionStays (like moving a real object),
    // otherwise keeps the local values. A parent inside this object's own subtree is refused.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    [[nodiscard]] const std::vector<Transform*>& children() const { return children_; }
    [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] Transform* GetChild(int index) const;
    [[nodiscard]] Transform* root();
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A child by name, or a path of names "A/B" below this one; inactive ones included.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const Transform* other) const;

    // Local values (relative to the parent).
    [[nodiscard]] virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    [[nodiscard]] virtual Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    // Rotation about the view axis in degrees, counter-clockwise.
    [[nodiscard]] float localRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees) { localRotationZ_ = degrees; }
    // Rotation about the vertical axis in degrees (a card turning edge-on). Seen
    // straight on by the orthographic cameras it narrows the object by cos(angle).
    [[nodiscard]] float localRotationY() const { return localRotationY_; }
    void SetLocalRotationY(float degrees) { localRotationY_ = degrees; }

    // World values.
    [[nodiscard]] Vector3 position() const;
    void SetPosition(Vector3 world);
    [[nodiscard]] float rotationZ() const;
    void SetRotationZ(float degrees);
    // Product of the scales up the hierarchy.
    [[nodiscard]] Vector3 lossyScale() const;

    [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;
    // A direction or offset: scaled and rotated, not moved.
    [[nodiscard]] Vector3 TransformVector(Vector3 local) const;
    [[nodiscard]] Vector3 InverseTransformVector(Vector3 world) const;

    void Translate(Vector3 worldOffset) { SetPosition(position() + worldOffset); }

    // A UI element's transform (a RectTransform), known without a type test.
    [[nodiscard]] bool isRect() const { return isRect_; }

    // Held while nothing may move (building and drawing a frame's picture): what
    // is derived from the hierarchy is worked out once per hold. Holds nest.
    class Still {
    public:
        Still();
        ~Still();
        Still(const Still&) = delete;
        Still& operator=(const Still&) = delete;
    };
    // The current hold's number, 0 when nothing holds the hierarchy still.
    [[nodiscard]] static std::uint32_t stillPass();

protected:
    bool isRect_ = false;

private:
    friend class GameObject;
    friend class Engine;
    // What maps this transform's local space into its parent's.
    struct LocalTerms {
        Vector3 position;
        Vector3 scale;
        float cosZ = 1.0f;
        float sinZ = 0.0f;
        float cosY = 1.0f;
    };
    [[nodiscard]] const LocalTerms& Terms() const;
    // Maps a point of this transform's local space into its parent's space.
    [[nodiscard]] Vector3 ToParent(Vector3 p) const;
    [[nodiscard]] Vector3 FromParent(Vector3 p) const;

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    float localRotationZ_ = 0.0f;
    float localRotationY_ = 0.0f;
    mutable LocalTerms terms_;
    mutable std::uint32_t termsPass_ = 0;
};

}  // namespace engine
