// The computer's applications, in the order of their icons and of the installer's list.

#include "computer/desktop/applications.h"

#include <string>

#include "computer/apps/apps_manager.h"
#include "computer/apps/computer_panel.h"
#include "computer/apps/music_player.h"
#include "computer/apps/wallpapers.h"
#include "computer/bank/bank_page.h"
#include "computer/browser/mail_manager.h"
#include "computer/browser/web_browser_manager.h"
#include "computer/coins/crypto_exchange.h"
#include "computer/coins/mining.h"
#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/desktop/panel_stats.h"
#include "computer/freelance/freelance.h"
#include "computer/gambling/blackjack.h"
#include "computer/gambling/higher_or_lower.h"
#include "computer/gambling/horse_race.h"
#include "computer/gambling/knife_cases.h"
#include "computer/gambling/scratch_card.h"
#include "computer/gambling/tournaments.h"
#include "computer/homes/real_estate.h"
#include "computer/homes/zuber_app.h"
#include "computer/internet/fast_net_page.h"
#include "computer/internet/speed_test_page.h"
#include "computer/jobs/job_king.h"
#include "computer/photos/zorn_hub_page.h"
#include "computer/security/avest.h"
#include "computer/security/deep_web.h"
#include "computer/security/vpn.h"
#include "computer/security/wall_hack.h"
#include "computer/shops/shop_pages.h"
#include "computer/store/steam_library.h"
#include "computer/store/steem.h"
#include "engine/data/data_files.h"
#include "engine/text/translation.h"
#include "engine/ui/surface.h"
#include "foundation/quests/quest_manager.h"
#include "home/bills/bill_manager.h"
#include "scenes/computer.h"
#include "scenes/scenes.h"
#include "streaming/asmr/asmr_app.h"
#include "streaming/audience/blender_show_ads.h"
#include "streaming/audience/stream_manager.h"
#include "streaming/billboards/bilboard.h"
#include "streaming/cards/decision_panel.h"
#include "streaming/channel/blender_page.h"
#include "streaming/chat/chat_manager.h"
#include "streaming/chat/comment_manager.h"
#include "streaming/donations/donate_manager.h"
#include "streaming/moderators/workers_page.h"
#include "streaming/stats/average_viewer.h"
#include "streaming/stats/stream_calendar.h"
#include "streaming/stats/stream_stats.h"
#include "streaming/studio/ops.h"
#include "streaming/videos/zoutube.h"

namespace scenes {
namespace {

using computer::AddApplication;
using computer::AddSite;
using computer::Application;
using engine::TrLater;

/// The little screen of a miner.
constexpr engine::Vec2 kMinerScreenUnits{240, 90};
constexpr engine::Vec2 kMinerScreenMetres{0.2f, 0.075f};

template <class T>
void Add(const Application& application) {
  AddApplication(application).Add<T>();
}

/// Its component is on the desktop, so that it goes on working while its window is closed.
template <class T>
void AddInBackground(const Application& application) {
  computer::MonitorCanvasObj::Instance->desktop.Add<T>(AddApplication(application));
}

/// The chat beside a live stream, and the viewers who write in it.
void AddChat(computer::MonitorCanvasObj& screen, streaming::StreamManager& audience) {
  engine::Object& chat = AddScreen(screen.overlay, "streaming/chat");
  chat.Add<streaming::ChatManager>(engine::LoadData("texts/nicknames.xml"));
  audience.chatPanel = chat;
  screen.object.Add<streaming::CommentManager>(engine::LoadData("texts/chat.xml"));
}

/// The viewers' questions, on a card that the computer's power takes away.
void AddDecisions(computer::MonitorCanvasObj& screen) {
  engine::Object& card = AddScreen(screen.overlay, "streaming/decision");
  auto& panel = card.Add<streaming::DecisionPanel>();
  card.Find("leftHalf").Add<streaming::SelectDecision>(true);
  card.Find("rightHalf").Add<streaming::SelectDecision>(false);
  card.SetActive(false);
  screen.object.Add<streaming::StreamDecisionManager>(engine::LoadData("texts/cards.xml"), panel);
  screen.CloseEvents.Listen(panel, [&card] { card.SetActive(false); });
}

/// The studio, and what a live stream shows and keeps beside it.
void AddStudio(const Application& application) {
  const engine::DataNode tuning = engine::LoadData("tuning/streaming.xml");
  computer::MonitorCanvasObj& screen = *computer::MonitorCanvasObj::Instance;
  screen.object.Add<streaming::BlenderShowAds>();
  screen.object.Add<streaming::AverageViewer>();
  engine::Object& stats = AddScreen(screen.overlay, "streaming/stats");
  stats.Add<streaming::StreamStats>(tuning);
  AddChat(screen, screen.object.Add<streaming::StreamManager>(stats));
  AddDecisions(screen);
  engine::Object& window = AddApplication(application);
  auto& ops = window.Add<streaming::Ops>(tuning);
  computer::PanelStats& asmr = screen.AddWindow("streaming/asmr");
  asmr.object.Add<streaming::AsmrApp>();
  ops.asmrPanelStats = &asmr;
  engine::Object& small = AddScreen(screen.overlay, "streaming/webcam_picture");
  small.SetActive(false);
  engine::Object& fullscreen = AddScreen(screen.overlay, "streaming/webcam");
  fullscreen.SetActive(false);
  ops.SetWebcamPictures(small, fullscreen);
  window.Find("calendar").Add<streaming::StreamCalendar>();
  screen.CloseEvents.Listen(ops, &streaming::Ops::StopStream);
}

/// The stream's alerts, and the donations that they bring in.
void AddStreamLap(const Application& application) {
  computer::MonitorCanvasObj& screen = *computer::MonitorCanvasObj::Instance;
  engine::Object& window = AddApplication(application);
  window.Add<streaming::StreamLap>();
  engine::Object& popup = AddScreen(screen.overlay, "streaming/donate_info");
  popup.SetActive(false);
  screen.object.Add<streaming::DonateManager>(window.Require<computer::PanelStats>(), popup);
  screen.object.Add<streaming::RemoteDonateManager>();
}

/// The town's billboards, and the agency that rents them to the channel.
void AddBillboards() {
  engine::Object* root = &computer::MonitorCanvasObj::Instance->object;
  while (root->Parent()) root = root->Parent();
  root->Find("Managers").Add<streaming::BilboardManager>(root->Find("town"));
  AddSite<streaming::Bilboardco>("streaming/bilboardco");
}

engine::Object& Town() {
  engine::Object* root = &computer::MonitorCanvasObj::Instance->object;
  while (root->Parent()) root = root->Parent();
  return root->Find("town");
}

/// The estate agent, whose purchases open the town's homes.
void AddRealEstate() {
  engine::Object& page = AddSite<computer::RealEstatePage>("computer/sites/realestate").object;
  page.Add<computer::RealEstateManager>(Town(), engine::LoadData("tuning/real_estate.xml"));
  for (int house = 1; house <= computer::kHousesForSale; ++house) {
    page.Find("photo" + std::to_string(house)).Add<computer::RealEstateHomePhotos>(page.Find("bigObj"));
  }
}

/// The mining pool. It mines whether its window is open or the computer is on; the computer itself leaves the
/// pool at every power-off.
void AddMiner(const Application& application) {
  computer::MonitorCanvasObj& screen = *computer::MonitorCanvasObj::Instance;
  engine::Object& window = AddApplication(application);
  engine::Object& codePanel = AddScreen(*Town().Parent(), "hud/miner_code");
  auto& pool = screen.object.Add<computer::MinerManager>(window, codePanel);
  screen.CloseEvents.Listen(pool, [&pool] {
    if (pool.thisComputerIncludedSystem) pool.IncludedBtn();
  });
  engine::Object& screens = Town().Parent()->AddChild("minerScreens");
  engine::Object& minerScreen = screens.AddChild("minerScreen");
  minerScreen.Add<engine::Surface>(kMinerScreenUnits, kMinerScreenMetres);
  AddScreen(minerScreen, "computer/miner_screen");
  screens.Add<computer::BtcCode>();
}

/// The ride application, with a picture of each home that it goes to.
void AddZuber() {
  engine::Object& window = AddApplication({"computer/zuber", TrLater("Ride to one of your homes")});
  window.Add<computer::ZuberApp>(Town());
}

/// The game store, its downloads and the library of the games that are owned. Switching the computer off
/// closes the game that was open.
void AddSteem(const Application& application) {
  engine::Object& window = AddApplication(application);
  window.Add<computer::SteemApp>();
  auto& library = window.Find("libraryPanel").Add<computer::SteamLibrary>();
  auto& downloads = window.Find("downloadsPage").Add<computer::DownloadsPanel>(library);
  window.Add<computer::SteemManager>(downloads);
  computer::MonitorCanvasObj::Instance->CloseEvents.Listen(library, &computer::SteamLibrary::ShutdownGame);
}

/// The VPN, with its mark on the taskbar.
void AddVpn(const Application& application) {
  engine::Object& mark = computer::MonitorCanvasObj::Instance->desktop.Find("taskbar/vpnIcon");
  AddApplication(application).Add<computer::Vpn>(mark);
}

/// The hidden market, which only the VPN opens, and the wall hack that it sells: its icons come after all
/// others.
void AddDeepWeb() {
  std::vector<engine::Object*> icons;
  AddApplication({"computer/wallhack", TrLater("See the other side through walls in the team shooter")},
                 icons)
      .Add<computer::WallHack>();
  AddSite<computer::DeepWeb>("computer/sites/deepweb", *computer::Vpn::Instance, std::move(icons));
}

/// The gambling sites.
void AddGambling() {
  const engine::DataNode deck = engine::LoadData("tuning/playing_cards.xml");
  AddSite<computer::Blackjack>("computer/sites/blackjack", deck);
  AddSite<computer::HigherOrLower>("computer/sites/higherorlower", deck);
  AddSite<computer::HorsePage>("computer/sites/horserace");
  AddSite<computer::ScratchPage>("computer/sites/scratchcard");
  AddSite<computer::SkinCase>("computer/sites/knifecases", engine::LoadData("tuning/knife_cases.xml"));
  AddSite<computer::TournamentPage>("computer/sites/tournaments", engine::LoadData("tuning/tournaments.xml"));
}

}  // namespace

void AddApplications() {
  Add<computer::ComputerPanel>({"computer/information", TrLater("See what your computer is made of")});
  AddInBackground<computer::AppsManager>({"computer/installer", TrLater("Install new applications")});
  Add<computer::Wallpapers>({"computer/wallpapers", TrLater("Change the picture on your desktop")});
  Add<computer::WebBrowserManager>({"computer/browser", TrLater("Browse the web and read your mail")});

  // To be installed
  AddSteem({"computer/steem", TrLater("Buy games, download them and play them"), "steemdownload"});
  Add<computer::Avest>({"computer/avest", TrLater("Scan your disks for viruses"), "avestdownload"});
  AddMiner({"computer/miner", TrLater("Mine bitcoin with your computer and your miners"), "minerdownload"});
  AddStudio({"streaming/studio", TrLater("Set up your stream and go live"), "opsdownload",
             foundation::QuestNumber::installStudio});
  AddVpn({"computer/vpn", TrLater("Hide where you browse from"), "vpndownload"});
  AddStreamLap({"streaming/streamlap", TrLater("See every donation and subscription of your stream"),
                "streamlapdownload"});
  Add<computer::MusicPlayer>({"computer/music", TrLater("Music to work and stream to"), "spotirydownload"});

  // Comes with the computer; its icon follows those of the installed ones, which keep their places
  AddZuber();
}

void AddSites() {
  AddSite<computer::MailManager>("computer/sites/mail");
  AddSite<computer::FastNetPage>("computer/sites/fastnet");
  AddSite<computer::SpeedTestPage>("computer/sites/speedtest");
  AddSite<computer::BankPage>("computer/sites/bank");
  AddSite<computer::CryptoExchange>("computer/sites/coinloop");
  AddSite<computer::ZamazorPage>("computer/sites/zamazor");
  AddSite<computer::FoodShopPage>("computer/sites/food");
  AddSite<computer::ZornHubPage>("computer/sites/zornhub");
  AddSite<computer::Jobs>("computer/sites/freelance", engine::LoadData("texts/code_samples.xml"));
  AddSite<computer::JobKing>("computer/sites/jobking");
  engine::Object& bills = AddSite<home::BillPage>("home/bills").object;
  bills.Add<home::BillManager>();
  bills.Add<home::Tax>();
  AddSite<streaming::BlenderPage>("streaming/blender")
      .object.Add<streaming::Streams>(engine::LoadData("texts/streamers.xml"));
  AddSite<streaming::ZoutubePage>("streaming/zoutube").object.Add<streaming::VideoSavedManager>();
  AddSite<streaming::WorkersPage>("streaming/moderators");
  AddRealEstate();
  AddBillboards();
  AddGambling();
  AddDeepWeb();
}

}  // namespace scenes
