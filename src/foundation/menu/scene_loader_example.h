#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/progress.h"

namespace foundation {

/// The loading screen, which prepares the game scene and waits for the player to go in.
class SceneLoaderExample : public engine::Component {
 public:
  using Component::Component;

  void LoadButton();

 private:
  engine::Routine LoadScene();

  engine::Object& loadingPanel = Find("loadingPanel");
  engine::Text& m_Text = Find<engine::Text>("m_Text");
  engine::Progress& progressBar = Find<engine::Progress>("progressBar");
  engine::Button& continueBtn = Find<engine::Button>("continueBtn");
};

}  // namespace foundation
