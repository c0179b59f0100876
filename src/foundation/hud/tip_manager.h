#pragma once

#include <array>
#include <string_view>

#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace foundation {

/// The three prompt lines, by the button that each stands for.
enum class Prompt { E, F, C };

/// Tells what the buttons would do to what the player looks at.
class TipManager : public engine::Component, public engine::Shared<TipManager> {
 public:
  explicit TipManager(engine::Object& object);

  /// The line stays until it is closed.
  void ShowTip(Prompt prompt, std::string_view desc);
  void CloseShowTip(Prompt prompt);
  /// Closes all three.
  void CloseTip();
  bool IsShowing(Prompt prompt) const;

 private:
  struct Line {
    explicit Line(engine::Object& line);

    engine::Animator& tipAnim;
    engine::Text& destTxt;
  };

  const Line& LineOf(Prompt prompt) const { return lines[static_cast<std::size_t>(prompt)]; }

  std::array<Line, 3> lines;
};

}  // namespace foundation
