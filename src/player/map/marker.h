#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/last_value.h"
#include "engine/scene/object.h"

namespace engine {
class Element;
class RowTemplate;
class Text;
}  // namespace engine

namespace player {

class Place;

/// How the places of one kind are marked, and whether the player wants them marked.
struct MarkerKind {
  explicit MarkerKind(const engine::DataNode& node);

  /// Gives its colour and its icon to the `<map-pin>` in that part of a screen.
  void Dress(engine::Object& part) const;

  std::string name;
  std::string icon;
  engine::Color color;
  bool isOn;
};

struct Marker {
  engine::Vec3 Position() const;

  const Place* place;
  MarkerKind* kind;
  bool isShown = false;  // on the compass, on the minimap and over the world
};

/// A marker as one view shows it.
class Pin {
 public:
  /// One for each marker of the town, from a template that holds a `<map-pin>`.
  static std::vector<Pin> ForAllMarkers(engine::RowTemplate& pattern);
  Pin(const Marker& marker, engine::Object& object);

  /// Shows or hides it, touching its element only when that changes.
  void Show(bool shown);
  /// For one with a "distanceTxt".
  void ShowDistance(float metres);

  const Marker& marker;
  engine::Element& element;
  engine::Text* const distanceTxt;

 private:
  engine::LastValue<bool> isShown;
  engine::LastValue<int> shownMetres;
};

}  // namespace player
