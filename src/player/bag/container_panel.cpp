/*
 * Lends a container's items to the cells of a side panel. Open copies them into the cells, and
 * Close copies them back, so the container itself is out of date in between unless CopyToContainer
 * is called.
 */
#include "player/bag/container_panel.h"

#include "foundation/audio/audio_manager.h"
#include "player/bag/inventory.h"

namespace player {

ContainerPanel::ContainerPanel(engine::Object& object, std::string_view screen, std::string_view closeClip,
                               float closeVolume)
    : Component(object),
      panel(Inventory::Instance->AddPanel(screen)),
      slots(SlotsIn(panel)),
      closeClip(closeClip),
      closeVolume(closeVolume) {}

void ContainerPanel::Open(Container& container) {
  current = container;
  // Throws if the container has fewer places than the panel has cells, which lets CopyToContainer
  // index without a check.
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i]->SetContent(container.items.at(i));
  panel.SetActive(true);
  Inventory::Instance->OpenBag();
}

void ContainerPanel::Close() {
  // The bag closes first: a lifted item may go back to one of these cells.
  Inventory::Instance->CloseBag();
  panel.SetActive(false);
  // Needs current, so it comes before the reset below.
  CopyToContainer();
  current = nullptr;
  foundation::AudioManager::Instance->PlaySound(closeClip, closeVolume);
}

void ContainerPanel::CopyToContainer() const {
  if (!current) return;
  for (std::size_t i = 0; i < slots.size(); ++i) current->items[i] = slots[i]->Content();
}

}  // namespace player
