/*
 * Runs timed installs of the computer's applications and shows the state of each on its tile.
 * Offer adds a tile along with its icons; pressing the tile's button starts the clock, and the
 * manager's Update advances it. On completion the store is marked and the quest, if there is one,
 * is completed. OnShow restores the tiles from the store.
 */
#include "computer/apps/apps_manager.h"

#include "engine/text/numbers.h"
#include "foundation/quests/quest_manager.h"

namespace computer {
namespace {

// Being 100, it lets the elapsed seconds serve as the percentage: 42.5 seconds read as 42.5 %.
constexpr float kInstallSeconds = 100;

}  // namespace

App::App(engine::Object& object, const Application& application, std::vector<engine::Object*> icons)
    : Component(object), key{application.key}, quest(application.quest), icons(std::move(icons)) {
  Find<engine::Text>("helpTxt").SetTranslated(application.help);
  setupSlider.SetMax(kInstallSeconds);
  Btn.clicked.Listen(*this, &App::Download);
}

void App::Download() {
  installing = true;
  ShowState(false);
}

void App::Advance(float dt) {
  if (!installing) return;
  seconds += dt;
  if (seconds < kInstallSeconds) return;
  installing = false;
  key.Set(kComplete);
  ShowState(true);
  if (quest) foundation::QuestManager::Instance->CompleteQuest(quest);
}

void App::ShowState(bool isInstalled) {
  Btn.object.SetActive(!isInstalled && !installing);
  setupProgress.SetActive(!isInstalled && installing);
  setupisCompleteTxt.SetActive(isInstalled);
  for (engine::Object* icon : icons) icon->SetActive(isInstalled);
}

void App::Update(float) {
  // Slider and text are redrawn only when the tenth changes: 12.31 and 12.38 both give 123.
  if (!shownTenths.Changes(static_cast<int>(seconds * 10))) return;
  setupSlider.SetValue(seconds);
  valueTxt.SetText("%" + engine::Fixed(seconds, 1));
}

void AppsManager::Offer(const Application& application, const PanelStats& window,
                        std::vector<engine::Object*> icons) {
  App& app = appObj.Add<App>(application, std::move(icons));
  app.object.name = window.object.name + "App";
  window.Label(app.object);
  apps.push_back(&app);
}

void AppsManager::OnShow() {
  for (App* app : apps) app->Restore();
}

void AppsManager::Update(float dt) {
  for (App* app : apps) app->Advance(dt);
}

}  // namespace computer
