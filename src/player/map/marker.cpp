/*
 * Builds pins that views move about, each tied to one shared marker. A view makes them all at once
 * through ForAllMarkers, then calls Show and ShowDistance as often as it likes, since remembered
 * values filter out repeats.
 */
#include "player/map/marker.h"

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/row_template.h"
#include "engine/ui/text.h"
#include "player/map/hud_navigation_manager.h"
#include "player/town/place.h"

namespace player {

using engine::Element;
using engine::Object;
using engine::Text;
using engine::Tr;

MarkerKind::MarkerKind(const engine::DataNode& node)
    : name(node.Text("kind")),
      icon(node.Text("icon")),
      color(node.Get<engine::Color>("color")),
      isOn(node.Get("on", false)) {}

void MarkerKind::Dress(Object& part) const {
  part.Find<Element>("pinDisc").SetFill(color);
  part.Find<engine::Icon>("pinIcon").SetIcon(icon);
}

engine::Vec3 Marker::Position() const { return place->object.Position(); }

std::vector<Pin> Pin::ForAllMarkers(engine::RowTemplate& pattern) {
  std::vector<Pin> pins;
  // Pins come out in the order of `allHuds` and refer to its elements, so that vector must not
  // reallocate while a pin lives.
  for (const Marker& marker : HudNavigationManager::Instance->allHuds)
    pins.emplace_back(marker, pattern.Add());
  return pins;
}

Pin::Pin(const Marker& marker, Object& object)
    : marker(marker),
      element(object.Require<Element>()),
      distanceTxt(object.TryFind("distanceTxt") ? &object.Find<Text>("distanceTxt") : nullptr) {
  // Colour and icon are set just once, here.
  marker.kind->Dress(object);
}

void Pin::Show(bool shown) {
  if (isShown.Changes(shown)) element.object.SetActive(shown);
}

void Pin::ShowDistance(float metres) {
  // Rounding comes before the comparison, so going from 12.4 to 11.6 metres leaves "12 m"
  // untouched.
  const int rounded = static_cast<int>(std::lround(metres));
  if (shownMetres.Changes(rounded)) distanceTxt->SetText(Tr("{0} m", rounded));
}

}  // namespace player
