/*
 * Starts the game in one of two ways. StartGame teaches the engine the names by which data can ask
 * for components, defines the menu and main scenes, applies the language and loads the menu.
 * StartRefusal defines and loads a single scene with a reason and a quit button, and registers
 * none of those names. Both work on the shared Stage and make their screens through AddScreen,
 * which the other builders of this namespace use too.
 */
#include "scenes/scenes.h"

#include "computer/browser/web_browser_manager.h"
#include "computer/coins/crypto_exchange.h"
#include "computer/desktop/computer_click.h"
#include "computer/desktop/computer_hover_manager.h"
#include "computer/desktop/panel_stats.h"
#include "computer/freelance/freelance.h"
#include "computer/gambling/gambling.h"
#include "computer/gambling/tournaments.h"
#include "computer/hacking/hack_screen.h"
#include "computer/internet/fast_net_page.h"
#include "computer/internet/turbo.h"
#include "computer/jobs/job_king.h"
#include "computer/shops/shop_pages.h"
#include "engine/app/application.h"
#include "engine/scene/component_kinds.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/screens.h"
#include "engine/ui/text.h"
#include "foundation/ads/advertisements.h"
#include "foundation/language.h"
#include "foundation/menu/store_notice.h"
#include "foundation/quests/quest.h"
#include "foundation/scene_names.h"
#include "games/cyberprank/cyberpunk_game.h"
#include "games/fallgang/fall_gang_object.h"
#include "games/rocketsoccer/rocket_cars.h"
#include "games/themitcher/the_mitcher.h"
#include "games/thepastofus/zombie_manager.h"
#include "home/house/door.h"
#include "home/pets/animal_walk_manager.h"
#include "home/pets/cat_manager.h"
#include "home/pets/dog.h"
#include "home/pets/dog_manager.h"
#include "home/trash/trash.h"
#include "player/bag/slot.h"
#include "player/items/starting_item.h"
#include "player/town/item_info.h"
#include "player/town/place.h"
#include "player/town/ware.h"
#include "streaming/asmr/asmr_app.h"
#include "streaming/billboards/bilboard.h"
#include "vehicles/car_manager.h"
#include "vehicles/car_trunk.h"
#include "vehicles/club.h"
#include "vehicles/fuel_pump.h"
#include "vehicles/people.h"
#include "vehicles/rear_wheel_drive.h"

namespace scenes {
namespace {

/// The game's components that models and screens can name.
void DefineKinds(engine::ComponentKinds& kinds) {
  // The quoted names are what the data writes, such as asmr-fx-sound for AsmrFx. Many differ from
  // their class, so a name changed here must be changed in the models and screens as well.
  kinds.Define<computer::Coin>("coin");
  // Each mini-game defines its own kinds, which keeps its component classes out of this list.
  games::DefineThePastOfUsKinds(kinds);
  games::DefineTheMitcherKinds(kinds);
  games::DefineFallGangKinds(kinds);
  games::DefineRocketSoccerKinds(kinds);
  games::DefineCyberprankKinds(kinds);
  kinds.Define<computer::GamblingBudget>("gambling-budget");
  kinds.Define<computer::ComputerInfo>("help");
  kinds.Define<computer::CodingJob>("coding-job");
  kinds.Define<computer::FastNetPackage>("net-package");
  kinds.Define<computer::PanelStats>("panel-stats");
  kinds.Define<computer::ShopShelf>("shop-shelf");
  kinds.Define<computer::SellCoin>("sell-coin");
  kinds.Define<computer::Silent>("silent");
  kinds.Define<computer::TurboBoost>("turbo-boost");
  kinds.Define<computer::ChangeWebSiteTheme>("site-theme");
  kinds.Define<computer::Tournament>("tournament");
  kinds.Define<computer::Letter>("hack-letter");
  kinds.Define<computer::HackerTyper>("hacker-typer");
  kinds.Define<computer::HackerGif>("hacker-gif");
  kinds.Define<computer::Work>("work-offer");
  kinds.Define<computer::Url>("url");
  kinds.Define<home::Door>("door-lock");
  kinds.Define<home::Trash>("trash");
  kinds.Define<home::TrashBox>("trash-box");
  kinds.Define<home::Dog>("pet-dog");
  kinds.Define<home::BuyableDog>("buyable-dog");
  kinds.Define<home::DogWalks>("dog-walks");
  kinds.Define<home::CatWalkPoints>("cat-walk-points");
  kinds.Define<home::BuyableCat>("buyable-cat");
  kinds.Define<player::Slot>("cell");
  kinds.Define<foundation::Quest>("quest");
  kinds.Define<player::ItemInfo>("fixture");
  kinds.Define<player::Place>("place");
  kinds.Define<player::StartingItem>("starting-item");
  kinds.Define<player::Ware>("ware");
  kinds.Define<vehicles::CarTrunk>("trunk");
  kinds.Define<vehicles::CarDoor>("car-door");
  kinds.Define<vehicles::CarBackDoor>("car-back-door");
  kinds.Define<vehicles::RearWheelDrive>("rear-wheel-drive");
  kinds.Define<vehicles::People>("people");
  kinds.Define<vehicles::StaticClupPeople>("club-guest");
  kinds.Define<vehicles::Stripper>("dancer");
  kinds.Define<vehicles::StripClub>("club-music");
  kinds.Define<vehicles::ClubEventer>("club-eventer");
  kinds.Define<vehicles::RotateBar>("rotate-bar");
  kinds.Define<vehicles::GasMachine>("gas-machine");
  kinds.Define<vehicles::OpenGasolinePanel>("gasoline-panel");
  kinds.Define<streaming::AsmrFx>("asmr-fx-sound");
  kinds.Define<streaming::Bilboard>("bilboard");
}

}  // namespace

void StartGame() {
  // Comes before any screen is copied or scene loaded, since those may name the kinds.
  DefineKinds(*engine::ComponentKinds::Instance);
  engine::Stage& stage = *engine::Stage::Instance;
  // Both scenes are defined up front, but only the menu is loaded below. The main scene waits
  // under its name until something loads it.
  stage.DefineScene(foundation::kMenuScene, MenuScene());
  stage.DefineScene(foundation::kMainScene, MainScene());

  // Placed ahead of the first AddScreen and LoadScene, so that the language is settled before any
  // text is shown.
  foundation::ApplyStoredLanguage();
  // This and the store notice hang under the stage's lasting object and not under a scene's root,
  // so neither scene's builder has to make them.
  stage.Lasting().Add<foundation::Advertisements>();
  AddScreen(stage.Lasting(), "menu/store_notice").Add<foundation::StoreNotice>();
  stage.LoadScene(foundation::kMenuScene);
}

void StartRefusal(const engine::StoreUnavailable& refusal) {
  // Set before ForPlayer is called below, so that the reason is asked for with the language
  // already chosen.
  foundation::ApplySystemLanguage();
  engine::Stage& stage = *engine::Stage::Instance;
  // The reason is fetched now and kept in the builder. The builder holds no reference to
  // `refusal`, which is only borrowed and may be gone by the time that the scene is built.
  stage.DefineScene("Refusal", {.build = [reason = refusal.ForPlayer()](engine::Object& root) {
                      engine::Object& screen = AddScreen(root, "menu/refusal");
                      screen.Find<engine::Text>("reasonTxt").SetText(reason);
                      screen.Find<engine::Button>("QuitRefusal").clicked.Listen([] {
                        engine::Application::Instance->Quit();
                      });
                    }});
  stage.LoadScene("Refusal");
}

// Makes a copy, so one path can serve several parents or be used again when a scene is rebuilt.
// The returned object already sits under the parent, and the caller can go on with Find or Add in
// the same expression.
engine::Object& AddScreen(engine::Object& parent, std::string_view path) {
  return engine::Screens::Instance->Get(path).Copy(parent);
}

}  // namespace scenes
