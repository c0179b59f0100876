#pragma once

#include <array>

#include "player/bag/container.h"
#include "player/items/item.h"
#include "player/items/item_behaviour.h"

namespace engine {
class AudioSource;
}

namespace player {
class Table;
}

namespace computer {

/// A computer's case, and what follows from the parts in it.
class Case : public player::Container, public player::ItemBehaviour {
 public:
  /// The order of its `items`.
  enum Place { mainboard, cpu, displayCard1, displayCard2, ssd1, ssd2, ram1, ram2, ram3, ram4, kPlaceCount };

  explicit Case(engine::Object& object);

  /// None for an empty place.
  const player::Item* PartAt(int place) const { return items[place].item; }
  /// Whether it holds a part of every kind.
  bool CaseReady() const;
  /// How well it runs games: the mean value of the first part of each kind.
  float CaseValue() const;

  float TotalGhz() const { return Total(cpu, cpu, &player::Item::ghz); }
  int TotalRam() const { return Total(ram1, ram4, &player::Item::ramGB); }
  int TotalDisplayCardGb() const { return Total(displayCard1, displayCard2, &player::Item::displayCardGB); }
  int TotalHddGb() const { return Total(ssd1, ssd2, &player::Item::hddCapacity); }
  int TotalHddSpeed() const { return Total(ssd1, ssd2, &player::Item::hddSpeed); }

  bool CaseStart() const { return powerLight.IsActive(); }
  /// Its light and its fan. `MonitorCanvasObj` switches the computer.
  void SetCaseStart(bool value);

  void SaveCase() const;
  void LoadCase();

  engine::Ref<player::Table> _table;
  /// Holds room on a disk for a download that has started: it counts as used at once.
  void ReserveSpace(int disk, float gb);
  /// The download that held it has finished: the room stays used, and is stored at once with what was bought.
  void KeepReservedSpace(int disk, float gb);

  /// Gigabytes in use on each disk. They belong to the place, so they stay when a disk is swapped.
  std::array<float, 2> hddCurrentCapacity{};

 private:
  void OnCreate() override;
  std::string_view WhyNotStowed(player::Stowing) const override;

  const player::Item* FirstOf(std::string_view componentType) const;

  template <class Number>
  Number Total(int first, int last, Number player::Item::*field) const {
    Number total = 0;
    for (int place = first; place <= last; ++place) total += PartAt(place) ? PartAt(place)->*field : 0;
    return total;
  }

  /// What of `hddCurrentCapacity` running downloads hold. A download does not outlive the game, so the night
  /// does not keep it.
  std::array<float, 2> hddReservedCapacity{};
  engine::Object& powerLight = Find("powerLight");
  engine::AudioSource& fan;
};

}  // namespace computer
