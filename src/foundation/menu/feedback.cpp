/*
 * Wires up the feedback page: five star buttons set the importance, and the submit button posts it
 * with the text, once per daily chance.
 */
#include "foundation/menu/feedback.h"

#include <fmt/core.h>

#include "engine/app/config.h"
#include "engine/text/translation.h"
#include "engine/web/http.h"
#include "foundation/hud/warning_tip_manager.h"

namespace foundation {

using engine::Tr;

Feedback::Feedback(engine::Object& object) : Component(object) {
  for (int number = 1; number <= std::ssize(star); ++number) {
    auto& button = Find<engine::Button>(fmt::format("ImportanceButton{}", number));
    button.clicked.Listen([this, number] { ImportanceButton(number); });
    // Buttons count from 1 and the array from 0, so "ImportanceButton1" fills `star[0]`.
    star[number - 1] = &button.object.Find("star");
  }
  // Lights the stars for the default level before any press.
  ImportanceButton(importanceLevel);
  txtData.changed.Listen([this](const std::string& text) { btnSumbit.SetInteractable(!text.empty()); });
  btnSumbit.clicked.Listen(*this, &Feedback::SendFeedBackButton);
}

void Feedback::ImportanceButton(int importanceNumber) {
  importanceLevel = importanceNumber;
  // Level 3 lights indices 0, 1 and 2, and puts out 3 and 4.
  for (int i = 0; i < std::ssize(star); ++i) star[i]->SetActive(i < importanceLevel);
}

void Feedback::SendFeedBackButton() {
  // Tests and spends the chance in one step, so a second press gets the warning until
  // `ResetFeedback` is called.
  if (!std::exchange(dailyFeedback, false))
    return Warn(Tr("You must spend 1 day in the game for a new feedback."));
  const engine::Config& config = *engine::Config::Instance;
  const std::string text = fmt::format("IL:{}: {}", importanceLevel, txtData.GetText());
  engine::Http::Instance->PostForm(config.feedbackAddress, {{config.feedbackField, text}});
  StartRoutine(ShowSentPanel());
}

// The page lies in the pause menu, where game time stands.
engine::Routine Feedback::ShowSentPanel() {
  feedbackSendedPanel.SetActive(true);
  // Counted in real time, since a wait in game time would not end while the game is paused.
  co_await RealSeconds(5);
  feedbackSendedPanel.SetActive(false);
}

}  // namespace foundation
