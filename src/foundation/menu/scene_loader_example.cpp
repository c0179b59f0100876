/*
 * Shows the loading panel and runs a routine that loads the main scene without entering it,
 * reports the progress frame by frame, and enters on the space bar or the continue button.
 */
#include "foundation/menu/scene_loader_example.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/text/numbers.h"
#include "foundation/scene_names.h"

namespace foundation {

using engine::Plain;
using engine::Stage;

void SceneLoaderExample::LoadButton() {
  // The active panel marks a load under way, so a second press cannot start another.
  if (loadingPanel.IsActive()) return;
  loadingPanel.SetActive(true);
  StartRoutine(LoadScene());
}

// The label stays in English in every language.
engine::Routine SceneLoaderExample::LoadScene() {
  // Lets the panel appear before the load begins.
  co_await NextFrame();
  Stage& stage = *Stage::Instance;
  stage.LoadSceneHeldBack(kMainScene);
  engine::Log("Pro :{}", Plain(stage.LoadProgress()));
  while (stage.LoadProgress() < Stage::kLoadReady) {
    m_Text.SetText("Loading progress: " + Plain(stage.LoadProgress() * 100) + "%");
    progressBar.SetValue(stage.LoadProgress());
    co_await NextFrame();
  }

  m_Text.SetText("Press the space bar to continue");
  progressBar.SetValue(1);
  continueBtn.object.SetActive(true);
  // The button works beside the loop below, which waits for the space bar alone.
  continueBtn.clicked.Listen([&stage] { stage.AllowActivation(); });
  while (!engine::KeyDown("Space")) co_await NextFrame();
  stage.AllowActivation();
}

}  // namespace foundation
