/*
 * Lends each referent a slot in a shared generation table, where raising the slot's number empties
 * the Refs that stored the old one.
 */
#include "platform/scene/ref.h"

namespace vant {

Referent::Referent() {
    if (freeSlots_.empty()) {
        freeSlots_.push_back(uint32_t(generations_.size()));
        generations_.push_back(0);
    }
    slot_ = freeSlots_.back();
    freeSlots_.pop_back();
    generation_ = generations_[slot_];
}

void Referent::emptyReferences() {
    // Makes a second call harmless: freeDoomed calls this before the destructor does, and the slot
    // must go back just once.
    if (generations_[slot_] != generation_) return;
    ++generations_[slot_];
    freeSlots_.push_back(slot_);
}

void Referent::throwEmpty() { throw EmptyReference(); }

}  // namespace vant
