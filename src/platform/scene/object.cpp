/*
 * Keeps an object's place in the tree, its layer and its active switch, and finds and adopts
 * components. A change of parent goes through relink, which edits the sibling lists and marks the
 * object as moved; its callers then tell the scene tree. Component searches recurse through the
 * tree and put each component to isOfKind, which remembers answers by class.
 */
#include "platform/scene/object.h"

#include "platform/log.h"
#include "platform/scene/kind.h"
#include "platform/scene/scene_tree.h"

namespace vant {

Object::~Object() = default;

void Object::setLayer(int layer) {
    if (layer < 0 || layer >= LayerMask::kLayerCount) return logError("'{}' cannot go on layer {}", path(), layer);
    if (layer == layer_) return;
    layer_ = layer;
    for (const auto& component : components_) {
        if (PlatformComponent* watcher = component->asAwakePlatformComponent()) watcher->onLayerChanged();
    }
}

void Object::setLayerWithChildren(int layer) {
    setLayer(layer);
    for (Object* child : children_) child->setLayerWithChildren(layer);
}

void Object::setActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    sceneTree().inheritState(*this);
}

Object& Object::root() { return parent_ ? parent_->root() : *this; }

bool Object::relink(Object* parent) {
    if (parent == parent_) return false;
    // Without this check the tree could become a loop, and recursive walks such as root and path
    // would never end.
    if (parent && parent->isWithin(*this)) {
        logError("'{}' cannot become a child of '{}', which is inside it", path(), parent->path());
        return false;
    }
    // siblingsOf is asked once before parent_ changes and once after, so that the object leaves
    // its old list and joins the new one.
    std::erase(sceneTree().siblingsOf(*this), this);
    parent_ = parent;
    sceneTree().siblingsOf(*this).push_back(this);
    markMoved();
    return true;
}

void Object::setParent(Ref<Object> parent) {
    // Pose and scale are read before relink, which changes what the object inherits.
    const Pose worldPose = pose();
    const Vec3 worldScale = scale();
    if (!relink(parent.get())) return;
    setPose(worldPose);
    const Vec3 inherited = parent ? parent->scale() : Vec3(1);
    // A world scale of 2 under a parent of scale 4 becomes 0.5 locally. If the parent's scale is 0
    // on some axis, the division is skipped and the local scale stays as it was.
    if (inherited.x * inherited.y * inherited.z != 0) setLocalScale(worldScale / inherited);
    sceneTree().afterReparenting(*this);
}

void Object::attachTo(Ref<Object> parent) {
    if (relink(parent.get())) sceneTree().afterReparenting(*this);
}

Object& Object::addChild(std::string childName, Vec3 localPosition, Quat localRotation) {
    Object& child = sceneTree().create(std::move(childName), this);
    child.localPosition_ = localPosition;
    child.localRotation_ = localRotation;
    return child;
}

Ref<Object> Object::child(int index) const {
    return index >= 0 && size_t(index) < children_.size() ? children_[index] : nullptr;
}

Ref<Object> Object::findChild(std::string_view childPath) const {
    const size_t slash = childPath.find('/');
    for (Object* child : children_) {
        // For "Arm/Hand" only the first child called Arm is searched for Hand, even if a later
        // sibling has the same name.
        if (child->name != childPath.substr(0, slash)) continue;
        return slash == childPath.npos ? Ref(child) : child->findChild(childPath.substr(slash + 1));
    }
    return {};
}

Ref<Object> Object::findDescendant(std::string_view descendantName) const {
    for (Object* child : children_) {
        if (child->name == descendantName) return child;
        if (const Ref<Object> deeper = child->findDescendant(descendantName)) return deeper;
    }
    return {};
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Object::setSiblingIndex(int index) {
    std::vector<Object*>& siblings = sceneTree().siblingsOf(*this);
    std::erase(siblings, this);
    // The index counts places after the object has been taken out: moving A of A, B, C to 1 gives
    // B, A, C. Too large an index puts it last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name : name; }

Component* Object::findFirst(Test test, Reach reach, Search search) const {
    for (const auto& component : components_) {
        if (isOfKind(*component, test)) return component.get();
    }
    if (reach == Reach::Above) return parent_ ? parent_->findFirst(test, reach, search) : nullptr;
    if (reach == Reach::Self) return nullptr;
    for (const Object* child : children_) {
        // An inactive child hides its whole subtree. The object where the search starts is not
        // checked, so its own components count even when it is inactive.
        if (search == Search::Active && !child->activeSelf_) continue;
        if (Component* found = child->findFirst(test, reach, search)) return found;
    }
    return nullptr;
}

std::vector<Component*> Object::findAll(Test test, Reach reach, Search search) const {
    std::vector<Component*> found;
    for (const auto& component : components_) {
        if (isOfKind(*component, test)) found.push_back(component.get());
    }
    if (reach != Reach::Below) return found;
    for (const Object* child : children_) {
        if (search == Search::Active && !child->activeSelf_) continue;
        std::ranges::copy(child->findAll(test, reach, search), std::back_inserter(found));
    }
    return found;
}

// Takes ownership of the component. object_ is set before admit, because the component may wake
// there and its hooks may use object().
void Object::adopt(Component* component) {
    components_.emplace_back(component);
    component->object_ = this;
    sceneTree().admit(*component);
}

}  // namespace vant
