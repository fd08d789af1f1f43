#pragma once

#include "platform/scene.h"

namespace vant {

/// What a pool keeps of one kind.
struct ObjectPoolItem {
    Template objectToPool;
    int amountToPool = 0;
    bool shouldExpand = true;
};

/// Keeps hidden copies of templates ready for use.
class ObjectPooler : public Component {
public:
    static inline Ref<ObjectPooler> SharedInstance;

    Refs<Object> pooledObjects;
    std::vector<ObjectPoolItem> itemsToPool;

    /// A hidden copy with that tag; empty when none is free and the pool may not grow.
    Ref<Object> GetPooledObject(std::string_view tag);
    void DisableItems();

private:
    void onWake() override;
    void onEnable() override;
    Object& addCopy(const ObjectPoolItem& item);
};

}  // namespace vant
