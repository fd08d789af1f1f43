#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace vant {

/// Which objects a search looks at.
enum class Search { Active, IncludingInactive };

/// A component class that overrides neither of the visibility hooks.
template <class T>
concept IgnoresVisibility = std::same_as<decltype(&T::onBecameVisible), void (Component::*)()> &&
    std::same_as<decltype(&T::onBecameInvisible), void (Component::*)()>;

/// A thing in the scene: a place in the tree of transforms, and the components that give it looks and behaviour.
class Object final : public Referent {
public:
    std::string name;
    std::string tag;  ///< Empty until given one.

    ~Object();

    int layer() const { return layer_; }
    void setLayer(int layer);
    void setLayerWithChildren(int layer);

    /// Its own switch. It takes part in the scene only while all its ancestors are active too.
    bool isActiveSelf() const { return activeSelf_; }
    bool isActive() const { return active_; }
    void setActive(bool active);
    /// True from the request to destroy it or an ancestor until it goes at the end of the frame.
    bool isBeingDestroyed() const { return doomed_; }

    // The tree.

    Ref<Object> parent() const { return parent_; }
    Object& root();
    /// Keeps the world pose. An empty parent makes it a root.
    void setParent(Ref<Object> parent);
    /// Keeps the local pose, so the object jumps to its new parent.
    void attachTo(Ref<Object> parent);
    Object& addChild(std::string childName, Vec3 localPosition = {}, Quat localRotation = {});
    /// In order. Copy the list before doing anything that may re-parent one of them.
    const std::vector<Object*>& children() const { return children_; }
    /// Empty when there is no such child.
    Ref<Object> child(int index) const;
    /// A child by name, or a deeper one by a path such as "Arm/Hand". Inactive ones count.
    Ref<Object> findChild(std::string_view childPath) const;
    /// The first object of that name at any depth below this one. Inactive ones count.
    Ref<Object> findDescendant(std::string_view descendantName) const;
    /// True for `ancestor` itself too.
    bool isWithin(const Object& ancestor) const;
    /// Moves it among its parent's children.
    void setSiblingIndex(int index);
    /// The names from its root down, for messages.
    std::string path() const;

    // The transform. Without "local" it is in world space.

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localAngles() const { return toEuler(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalAngles(Vec3 angles) { setLocalRotation(euler(angles)); }
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return Vec3(matrix()[3]); }
    Quat rotation() const;
    Vec3 angles() const { return toEuler(rotation()); }
    /// Exact unless an ancestor is stretched along an axis that this object is turned away from.
    Vec3 scale() const;
    Pose pose() const { return {position(), rotation()}; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setAngles(Vec3 angles) { setRotation(euler(angles)); }
    void setPose(const Pose& pose);

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    void translate(Vec3 worldOffset) { setPosition(position() + worldOffset); }
    /// Turns about its own axes.
    void rotate(Vec3 angles) { setLocalRotation(localRotation_ * euler(angles)); }
    void rotateAround(Vec3 point, Vec3 axis, float angle);
    /// Does nothing when it stands on the point.
    void lookAt(Vec3 point, Vec3 worldUp = kUp);

    /// From its own space to the world's.
    const Mat4& matrix() const;
    Vec3 pointToWorld(Vec3 localPoint) const { return Vec3(matrix() * Vec4(localPoint, 1)); }
    Vec3 pointToLocal(Vec3 worldPoint) const;
    Vec3 directionToWorld(Vec3 localDirection) const { return rotation() * localDirection; }
    Vec3 directionToLocal(Vec3 worldDirection) const { return glm::conjugate(rotation()) * worldDirection; }
    /// A number that is different after the object or an ancestor has moved.
    uint32_t poseVersion() const;

    // Components.

    /// During play the component wakes at once; while a scene or template is being built, when that is done.
    template <class T, class... Args>
    T& add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        adopt(component);
        if constexpr (!IgnoresVisibility<T>) watchVisibility();
        return *component;
    }
    /// The first component of that class or a derived one; empty when there is none.
    template <class T>
    Ref<T> get() const {
        return static_cast<T*>(findFirst(isA<T>, Reach::Self, Search::IncludingInactive));
    }
    template <class T>
    T& getOrAdd() {
        const Ref<T> existing = get<T>();
        return existing ? *existing : add<T>();
    }
    template <class T>
    Refs<T> getAll() const {
        return castAll<T>(findAll(isA<T>, Reach::Self, Search::IncludingInactive));
    }
    /// Looks at this object first, whether or not it is active, then depth first below it.
    template <class T>
    Ref<T> getInChildren(Search search = Search::Active) const {
        return static_cast<T*>(findFirst(isA<T>, Reach::Below, search));
    }
    template <class T>
    Refs<T> getAllInChildren(Search search = Search::Active) const {
        return castAll<T>(findAll(isA<T>, Reach::Below, search));
    }
    /// Looks at this object first, then up to the root.
    template <class T>
    Ref<T> getInParents() const {
        return static_cast<T*>(findFirst(isA<T>, Reach::Above, Search::IncludingInactive));
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Hands `deliver` each component that is awake and not being destroyed, disabled ones too, guarding each call.
    template <class Deliver>
    void broadcast(Deliver&& deliver) {
        for (size_t i = 0, count = components_.size(); i < count; ++i) {
            Component& component = *components_[i];
            if (component.isAwake() && !component.isBeingDestroyed()) guarded(&component, [&] { deliver(component); });
        }
    }

private:
    friend class Component;
    friend class SceneTree;

    enum class Reach { Self, Below, Above };
    using Test = bool (*)(Component*);

    explicit Object(std::string objectName) : name(std::move(objectName)) {}

    template <class T>
    static bool isA(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    template <class T>
    static Refs<T> castAll(const std::vector<Component*>& found) {
        Refs<T> result;
        for (Component* component : found) result.emplace_back(static_cast<T*>(component));
        return result;
    }
    Component* findFirst(Test test, Reach reach, Search search) const;
    std::vector<Component*> findAll(Test test, Reach reach, Search search) const;
    void adopt(Component* component);
    /// Only objects with a component that listens are tested against the cameras in each frame.
    void watchVisibility();

    bool relink(Object* parent);
    void markMoved();
    void updateWorldPose() const;

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool active_ = true;
    bool doomedSelf_ = false;
    bool doomed_ = false;
    bool keptAcrossScenes_ = false;

    Vec3 localPosition_{0};
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable Mat4 matrix_{1};
    mutable Quat rotation_;
    mutable uint32_t poseVersion_ = 0;
    mutable bool poseIsStale_ = true;
};

}  // namespace vant
