#pragma once

#include <exception>

namespace vant {

class Component;

void reportFailure(const Component* culprit, const std::exception& failure);

/// Runs a piece of game code. If it throws, that is logged with the name of `culprit`'s object and the frame goes on.
template <class Work>
void guarded(const Component* culprit, Work&& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        reportFailure(culprit, failure);
    }
}

}  // namespace vant
