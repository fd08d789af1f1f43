/*
 * Fills a pool with inactive copies and hands them out by tag. A copy is free exactly while its
 * object is inactive, so hiding it returns it, and a caller must activate the one it got before
 * asking for another.
 */
#include "puzzles/vacuum/ObjectPooler.h"

namespace vant {

void ObjectPooler::onWake() { SharedInstance = this; }

void ObjectPooler::onEnable() {
    pooledObjects.clear();
    for (const ObjectPoolItem& item : itemsToPool) {
        for (int i = 0; i < item.amountToPool; ++i) addCopy(item);
    }
}

Object& ObjectPooler::addCopy(const ObjectPoolItem& item) {
    Object& copy = instantiate(item.objectToPool);
    copy.setActive(false);
    pooledObjects.push_back(copy);
    return copy;
}

Ref<Object> ObjectPooler::GetPooledObject(std::string_view tag) {
    for (const Ref<Object>& copy : pooledObjects) {
        if (!copy->isActive() && copy->tag == tag) return copy;
    }
    for (const ObjectPoolItem& item : itemsToPool) {
        // Growing adds one copy, which stays in the pool for later requests.
        if (item.objectToPool.tag == tag && item.shouldExpand) return addCopy(item);
    }
    return {};
}

void ObjectPooler::DisableItems() {
    for (const Ref<Object>& copy : pooledObjects) copy->setActive(false);
}

}  // namespace vant
