#pragma once

#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
}

namespace foundation {

/// The quests' stored numbers, by the deed that completes each.
struct QuestNumber {
  static constexpr int talk = 1;
  static constexpr int openTrunk = 2;
  static constexpr int enterFirstHome = 3;
  static constexpr int startComputer = 4;
  static constexpr int registerChannel = 5;
  static constexpr int installStudio = 6;
  static constexpr int sleep = 7;
  static constexpr int orderMicrophone = 8;
  static constexpr int orderFood = 10;
  static constexpr int orderToilet = 11;
  static constexpr int moveMoneyToCard = 12;
};

/// Guides a new player through pages of quests. A page gives way to the next when all of it is done.
class QuestManager : public engine::Component, public engine::Shared<QuestManager> {
 public:
  explicit QuestManager(engine::Object& object);

  /// A feature reports its deed every time. Only the first counts.
  void CompleteQuest(int questNumber);

  /// Its bool "open" shows the page.
  engine::Animator& questPanel;

 private:
  void Start() override;
  void Update(float dt) override;
  void CheckQuestPanel();
  void ShowPage();
  bool AllQuestCompleted() const;

  engine::Object& questPanels = Find("questPanels");
  int questPanelNumber = 0;  // the number of pages once all are done
};

}  // namespace foundation
