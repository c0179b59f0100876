#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/ui/text.h"

namespace player {

/// One segment of the strip.
class Bargaining {
 public:
  explicit Bargaining(engine::Object& object) : object(object) {}

  /// Rolls whether it wins.
  void SetBargaining();

  engine::Object& object;
  bool bargainSituation = false;

 private:
  engine::Object& bargainingPassed = object.Find("bargainingPassed");  // covers the winning picture
};

/// The overlay in which a strip of winning and losing segments slides under an arrow until it stops.
class BargainingStrip : public engine::Component {
 public:
  BargainingStrip(engine::Object& object, float speeddownGrade);

  /// Shows it, with new segments.
  void Slide();

  /// Raised as it hides again, with whether the arrow points at a winning segment.
  engine::Event<bool> ended;

 private:
  engine::Routine SlideToAStop();
  Bargaining& ShowTravel(float travel);
  void ShowVerdict(Bargaining& segment);
  void closebargainingpanel();

  const float speeddownGrade;
  std::vector<Bargaining> allBargaining;
  bool bargainingpassed = false;

  engine::Element& situationPanel = Find<engine::Element>("situationPanel");
  engine::Object& arrow = Find("arrow");
  engine::Text& verdictTxt = Find<engine::Text>("verdictTxt");
};

}  // namespace player
