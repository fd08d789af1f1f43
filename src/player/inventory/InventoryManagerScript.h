#pragma once

#include <array>
#include <optional>

#include "platform/scene.h"
#include "player/inventory/NoteEntry.h"
#include "player/inventory/eInventoryItems.h"

namespace vant {

class InteractableInventoryItemScript;
struct InventoryItemData;

/// What the player carries and the notes that he has found. It lasts for one scene.
class InventoryManagerScript : public Component {
public:
    using Items = Refs<InteractableInventoryItemScript>;
    using Quantities = std::array<int, kInventoryItemKinds>;

    static inline Ref<InventoryManagerScript> Instance;

    Items inventoryItems;  ///< A stackable kind has one entry, however many there are.
    Quantities inventoryQuantities{};
    std::vector<NoteEntry> notes;

    int inventoryQuantity(eInventoryItems itemToCheck) const { return inventoryQuantities[size_t(itemToCheck)]; }
    /// True when the item became an entry of its own, false when it only raised its stack's count.
    bool addInventoryItem(InteractableInventoryItemScript& item);
    void destroyInventoryItemsOfType(eInventoryItems itemType, int quantity);
    Ref<InteractableInventoryItemScript> removeInventoryItem(int instanceIDToRemove);

    // These answer how many of the item's kind are left, or -1 for an unknown item. A refused one takes nothing out.
    int dropItemFromInventory(int instanceID);
    int holdItemFromInventory(int instanceID);
    int consumeItemFromInventory(int instanceID);

    std::vector<InventoryItemData> getInventoryData();
    void sortInventory();
    const Items& getInventoryItems() const { return inventoryItems; }
    void setInventoryItems(Items items) { inventoryItems = std::move(items); }
    const Quantities& getInventoryQuantities() const { return inventoryQuantities; }
    void setInventoryQuantities(const Quantities& quantities) { inventoryQuantities = quantities; }
    void clearInventoryItems();

    void addNoteEntry(std::optional<NoteEntry> note);
    std::vector<NoteData> getNoteData() const;
    std::vector<NoteEntry> getNoteDataForSavedGame() const { return notes; }
    void setNoteDataFromSavedGame(std::vector<NoteEntry> savedNotes) { notes = std::move(savedNotes); }
    void clearAudioDiariesAndNotes() { notes.clear(); }

private:
    void onWake() override;
    int& countOf(eInventoryItems kind) { return inventoryQuantities[size_t(kind)]; }
    Ref<InteractableInventoryItemScript> findEntry(int instanceID) const;
    std::optional<eInventoryItems> kindOfEntry(int instanceID, std::string_view operation) const;
};

}  // namespace vant
