/*
 * Keeps the carried items as a list of entries plus a count for each kind, and the two have to
 * change together. A stackable kind has one entry that stands for the whole count, while other
 * kinds have one entry per item. Requests to drop, hold or consume find the entry by instance ID,
 * take it out with removeInventoryItem, pass it to InteractionManagerScript and answer with the
 * count that is left. Notes are kept in a list of their own.
 */
#include "player/inventory/InventoryManagerScript.h"

#include "common/singleton.h"
#include "player/interaction/InteractableInventoryItemScript.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/inventory/InventoryItemData.h"

namespace vant {
namespace {

// Has to differ from 0, which is the answer when the last of a kind has gone.
constexpr int kUnknownItem = -1;

eInventoryItems kindOf(const Ref<InteractableInventoryItemScript>& item) { return item->inventoryItemType; }

}  // namespace

void InventoryManagerScript::onWake() { claimInstance(Instance, *this); }

bool InventoryManagerScript::addInventoryItem(InteractableInventoryItemScript& item) {
    int& count = countOf(item.inventoryItemType);
    // A stackable item at count 0 gets an entry and makes the count 1; the next one gets none and
    // makes it 2. An item that doesn't stack gets an entry each time.
    const bool isNewEntry = !item.stackable || count == 0;
    if (isNewEntry) inventoryItems.emplace_back(item);
    ++count;
    return isNewEntry;
}

void InventoryManagerScript::destroyInventoryItemsOfType(eInventoryItems itemType, int quantity) {
    int& count = countOf(itemType);
    if (count < quantity) {
        logError(
            "KELInventoryManagerScript.destroyInventoryItemsOfType() asked to destroy {} items of type '{}', but there "
            "are only {} items. Doing nothing.",
            quantity, nameOf(itemType), count);
        return;
    }
    for (int i = 0; i < quantity; ++i) {
        const auto entry = std::ranges::find(inventoryItems, itemType, kindOf);
        if (entry == inventoryItems.end()) continue;
        // For a stackable kind with a count of 3, removing 2 only lowers the count to 1 and keeps
        // the entry. Removing 3 reaches this point with a count of 1 on the last pass, and the
        // entry goes too.
        if (!(*entry)->stackable || count == 1) {
            destroy((*entry)->object());
            inventoryItems.erase(entry);
        }
        --count;
    }
}

Ref<InteractableInventoryItemScript> InventoryManagerScript::findEntry(int instanceID) const {
    const auto entry =
        std::ranges::find(inventoryItems, instanceID, [](const auto& item) { return item->instanceID(); });
    return entry == inventoryItems.end() ? nullptr : *entry;
}

Ref<InteractableInventoryItemScript> InventoryManagerScript::removeInventoryItem(int instanceIDToRemove) {
    const Ref<InteractableInventoryItemScript> entry = findEntry(instanceIDToRemove);
    if (!entry) return {};
    const int countBefore = countOf(entry->inventoryItemType)--;
    // From a stack of 3 the caller gets a duplicate, while the entry stays and the count becomes
    // 2. From a stack of 1 he gets the entry itself, which then leaves the list.
    if (entry->stackable && countBefore != 1) return entry->duplicate();
    std::erase(inventoryItems, entry);
    return entry;
}

std::optional<eInventoryItems> InventoryManagerScript::kindOfEntry(int instanceID, std::string_view operation) const {
    if (const auto entry = findEntry(instanceID)) return entry->inventoryItemType;
    logError("KELInventoryManagerScript.{}() could not find inventory item with instanceID '{}'", operation,
             instanceID);
    return {};
}

int InventoryManagerScript::dropItemFromInventory(int instanceID) {
    const auto kind = kindOfEntry(instanceID, "dropItemFromInventory");
    if (!kind) return kUnknownItem;
    InteractionManagerScript& hands = *InteractionManagerScript::Instance;
    // Asked before the removal, because dropObjectFromInventory would refuse only after the item
    // had left the inventory. On a refusal the answer is the unchanged count.
    if (hands.canLetGo()) hands.dropObjectFromInventory(removeInventoryItem(instanceID));
    return inventoryQuantity(*kind);
}

int InventoryManagerScript::holdItemFromInventory(int instanceID) {
    const auto kind = kindOfEntry(instanceID, "holdItemFromInventory");
    if (!kind) return kUnknownItem;
    InteractionManagerScript& hands = *InteractionManagerScript::Instance;
    // As with dropping, a refusal must come before the removal, or the item would be out of the
    // inventory without reaching the hand.
    if (hands.canFreeHand()) hands.holdObjectFromInventory(*removeInventoryItem(instanceID));
    return inventoryQuantity(*kind);
}

int InventoryManagerScript::consumeItemFromInventory(int instanceID) {
    const auto kind = kindOfEntry(instanceID, "consumeItemFromInventory");
    if (!kind) return kUnknownItem;
    InteractionManagerScript::Instance->consumeObjectFromInventory(*removeInventoryItem(instanceID));
    return inventoryQuantity(*kind);
}

// The sort is stable, so entries of one kind keep their order among themselves.
void InventoryManagerScript::sortInventory() { std::ranges::stable_sort(inventoryItems, {}, kindOf); }

std::vector<InventoryItemData> InventoryManagerScript::getInventoryData() {
    // This reorders the stored list itself, not just the returned data.
    sortInventory();
    std::vector<InventoryItemData> data;
    for (const auto& item : inventoryItems) {
        data.push_back({item->ItemName(), item->itemImage, item->itemDescription, item->stackable,
                        inventoryQuantity(item->inventoryItemType), item->canBeHeld, item->canBeDropped,
                        item->canBeConsumed, item->instanceID()});
    }
    return data;
}

void InventoryManagerScript::clearInventoryItems() {
    for (const auto& item : inventoryItems) destroy(item->object());
    inventoryItems.clear();
    // With a count left above 0, addInventoryItem would take the next stackable item for one more
    // copy and give it no entry.
    inventoryQuantities.fill(0);
}

void InventoryManagerScript::addNoteEntry(std::optional<NoteEntry> note) {
    // A note that was already collected arrives here empty and adds nothing.
    if (note) notes.push_back(std::move(*note));
}

std::vector<NoteData> InventoryManagerScript::getNoteData() const {
    std::vector<NoteData> data;
    for (const NoteEntry& note : notes) data.push_back({note.noteTitle, note.noteBody});
    return data;
}

}  // namespace vant
