#pragma once

// Bodies move in physics steps, which do not keep time with the frames. They are drawn part of the way through the last
// step, so that they glide.

#include <vector>

#include "platform/math.h"

namespace vant {

class Body;
class Object;

/// Where the body is drawn in this frame, which is what a camera should follow.
Pose drawnPose(const Body& body);

/// While it exists, the objects of moving bodies are where they are drawn. Nothing else may change meanwhile.
class BodiesAsDrawn {
public:
    BodiesAsDrawn();
    ~BodiesAsDrawn();
    BodiesAsDrawn(const BodiesAsDrawn&) = delete;
    BodiesAsDrawn& operator=(const BodiesAsDrawn&) = delete;

private:
    struct Shift {
        Object* object;
        Pose drawn;
        Pose trueLocal;
    };

    std::vector<Shift> shifts_;
};

}  // namespace vant
