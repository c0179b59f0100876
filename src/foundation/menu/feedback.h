/*
 * Declares the feedback page, whose daily chance is held in memory and renewed from outside.
 */
#pragma once

#include <array>

#include "engine/core/shared.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/field.h"

namespace foundation {

/// The page from which the player can send us one message a day.
class Feedback : public engine::Component, public engine::Shared<Feedback> {
 public:
  explicit Feedback(engine::Object& object);

  // Chances do not add up: two resets without a message between them still allow only one.
  void ResetFeedback() { dailyFeedback = true; }

 private:
  void ImportanceButton(int importanceNumber);
  void SendFeedBackButton();
  engine::Routine ShowSentPanel();

  engine::Field& txtData = Find<engine::Field>("txtData");
  engine::Button& btnSumbit = Find<engine::Button>("btnSumbit");
  engine::Object& feedbackSendedPanel = Find("feedbackSendedPanel");
  // The size sets how many "ImportanceButton" objects the constructor looks for.
  std::array<engine::Object*, 5> star{};
  int importanceLevel = 3;
  bool dailyFeedback = true;
};

}  // namespace foundation
