/*
 * Provides the fixture for interface tests: it builds a canvas from XML, finds elements in it and
 * turns taps, drags and keys into input events. Sending an event also runs a frame, so its effect
 * can be checked at once. Show must come before Find, which searches the canvas shown last.
 */
#pragma once

#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/text/translation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "engine/ui/interface.h"
#include "engine/ui/screens.h"
#include "tests/engine/stage_test_base.h"

namespace engine {

/// A window of 1280 by 720 with no GL, and fingers to work it.
class InterfaceTestBase : public StageTestBase {
 protected:
  using Phase = FingerEvent::Phase;

  /// Shows elements on a canvas of their own, which `Find` searches from then on.
  Object& Show(std::string_view elements, int order = 0) {
    // Earlier canvases stay on the stage, and only root moves on to the new copy.
    const DataNode screen = ParseXml(fmt::format("<canvas order='{}'>{}</canvas>", order, elements));
    root = &screens.Get(screen).Copy(stage.Root());
    return *root;
  }
  template <class T = Element>
  T& Find(std::string_view id) {
    return root->Find<T>(id);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      stage.RunFrame(kTestFrame, [this] {
        // Input begins its frame first, so that the interface handles the events posted since the
        // last one.
        input.BeginFrame(kTestFrame);
        interface.HandleInput();
      });
    }
  }
  void Send(const InputEvent& event) { input.Post(event), Step(); }
  void Touch(Phase phase, Vec2 pixel, int finger = 1) { Send(FingerEvent{phase, finger, pixel}); }
  void Tap(Vec2 pixel) { Touch(Phase::down, pixel), Touch(Phase::up, pixel); }
  void Tap(std::string_view id) { Tap(Middle(id)); }
  void Drag(Vec2 from, Vec2 by, int frames = 10) {
    Touch(Phase::down, from);
    // Moves in equal parts, one a frame: 100 pixels in 10 frames is 10 each.
    for (int i = 1; i <= frames; ++i) Touch(Phase::move, from + by * (static_cast<float>(i) / frames));
    Touch(Phase::up, from + by);
  }
  void Press(std::string key) { Send(KeyEvent{key}), Send(KeyEvent{key, false}); }
  Vec2 Middle(std::string_view id) { return PixelsOf(Find(id))->Center(); }

  Display display{{1280, 720}};
  Input input{LoadData("tuning/input.xml")};
  // Must stay above translations, which is built from it, as members are initialised in the order
  // they are declared.
  const std::string localeFolder = ProgramFolder() + "test_screen_locale";
  Translations translations{localeFolder};
  Fonts fonts;
  Screens screens;
  Interface interface;
  Object* root = nullptr;
};

}  // namespace engine
