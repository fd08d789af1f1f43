#pragma once

#include "platform/scene.h"

namespace vant {

/// A place that accepts the objects of one name.
class PutBackSpot : public Component {
public:
    Ref<Object> myPickupObject;
    float interactionDistance = 2;
    std::string objectNameToMatch;

    /// The object's name up to the first blank or bracket, so that numbered copies match each other.
    static std::string matchStringOf(const Object& pickup);
    bool matches(const Object& pickup) const { return objectNameToMatch == matchStringOf(pickup); }
    void setObjectToMatch(const Object& pickup) { objectNameToMatch = matchStringOf(pickup); }
    void setInteractionDistance(float reach) { interactionDistance = reach; }
    float getInteractionDistance() const { return interactionDistance; }

private:
    void onWake() override;
};

/// A spot where the player can put back what he holds.
class DejarObjeto : public PutBackSpot {};

/// Marks where a piece belongs, without offering the player to put it there.
class BackTrozos : public PutBackSpot {};

}  // namespace vant
