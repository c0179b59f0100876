/*
 * Opens pages in the computer's browser behind a loading screen whose pace follows the internet
 * speed. OpenWebPage picks the page and StartLoading hides the others; Update then fills the bar
 * and finally shows the page. openedPage is the current page, even while it still loads, and
 * lastOpenedPage the one that BackPage returns to. AddPage creates pages hidden, and AddBookmark
 * lists them on the start page. A small component at the end switches a site's colors.
 */
#include "computer/browser/web_browser_manager.h"

#include "computer/desktop/computer_click.h"
#include "computer/internet/internet_manager.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/progress.h"
#include "engine/ui/row_template.h"
#include "engine/ui/screens.h"
#include "engine/ui/text.h"

namespace computer {
namespace {

using engine::Object;

constexpr float kLoaded = 99;
constexpr float kSecondsBetweenAds = 120;
constexpr float kAddressAfter = 1;

}  // namespace

Url::Url(Object& object, const engine::DataNode& node)
    : Component(object),
      url(node.Text("url")),
      title(node.Text("title")),
      icon(node.Text("icon")),
      accent(node.Get<engine::Color>("accent")) {}

WebBrowserManager::WebBrowserManager(Object& object)
    : Component(object),
      loadingSlider(Find<engine::Progress>("loadingSlider")),
      url(Find<engine::Text>("url")),
      startPage(AddPage("computer/sites/start").Require<Url>()) {
  Find<engine::Button>("BackPage").clicked.Listen(*this, &WebBrowserManager::BackPage);
  Find<engine::Button>("homeBtn").clicked.Listen(*this, [this] { OpenWebPage(startPage); });
  loadingSlider.SetMax(kLoaded);
}

Object& WebBrowserManager::AddPage(std::string_view screen) {
  Url& page = engine::Screens::Instance->Get(screen).CopyHidden(pages).Require<Url>();
  webPanels.push_back(&page);
  return page.object;
}

void WebBrowserManager::AddBookmark(Url& page) {
  Object& bookmark = startPage.object.Find<engine::RowTemplate>("bookmarkObj").Add();
  bookmark.name = page.object.name + "Bookmark";
  auto& logo = bookmark.Find<engine::Icon>("logo");
  logo.SetIcon(page.icon);
  logo.SetAccent(page.accent);
  bookmark.Find<engine::Text>("siteName").SetTranslated(page.title);
  bookmark.Find<engine::Text>("siteUrl").SetText(page.url);
  bookmark.Require<engine::Button>().clicked.Listen(page, [this, &page] { OpenWebPage(page); });
}

// The start page is at hand without loading.
void WebBrowserManager::OnShow() {
  if (openedPage) return;
  openedPage = &startPage;
  ShowOnly(openedPage);
  ShowAddress();
}

void WebBrowserManager::OpenWebPage(Url& webPage) {
  internetBoost = 1;
  // Asking for the current page again loads nothing. Pages are told apart by their object's name,
  // so names must differ.
  if (!openedPage) {
    openedPage = lastOpenedPage = &webPage;
    StartLoading();
  } else if (openedPage->object.name != webPage.object.name) {
    lastOpenedPage = openedPage;
    openedPage = &webPage;
    StartLoading();
  }
  ComputerClickSfx();
  timer.AskAfter(kSecondsBetweenAds);
}

void WebBrowserManager::StartLoading() {
  loadingSlider.SetValue(0);
  loadingSlider.object.SetActive(true);
  ShowOnly(nullptr);
  loadingPage.SetActive(true);
  Find<engine::Icon>("loadingIcon").SetIcon(openedPage->icon);
  Find<engine::Icon>("loadingIcon").SetAccent(openedPage->accent);
  Find<engine::Text>("loadingTxt").SetText(engine::Tr("Connecting to {0}", openedPage->url));
  pageOpenTime = true;
  // The address bar keeps the old address for a moment. The call reads openedPage when it runs, so
  // a page chosen meanwhile is the one shown.
  CallAfter(kAddressAfter, [this] { ShowAddress(); });
}

void WebBrowserManager::BackPage() {
  if (lastOpenedPage) {
    // Without a current page, OpenWebPage loads the target and does not note the page being left.
    openedPage = nullptr;
    OpenWebPage(*lastOpenedPage);
    // This and the boost must follow OpenWebPage, which sets lastOpenedPage and resets the boost
    // to 1. Back thus goes one step only; a second press just clicks.
    lastOpenedPage = nullptr;
    internetBoost = 2;
  }
  ComputerClickSfx();
}

void WebBrowserManager::Update(float dt) {
  if (!pageOpenTime) return;
  if (loadingSlider.Value() < kLoaded) {
    const float speed = InternetManager::Instance->currentDownloadSpeed;
    // At speed 5 the bar gains 20 a second and is full after about 5 seconds, or 2.5 with the
    // boost of 2. At speed 0 it stands still.
    loadingSlider.SetValue(loadingSlider.Value() + internetBoost * dt * speed * 4);
    return;
  }
  ShowAddress();
  loadingPage.SetActive(false);
  ShowOnly(openedPage);
  openedPage->object.MoveToFront();
  loadingSlider.object.SetActive(false);
  pageOpenTime = false;
}

void WebBrowserManager::ShowAddress() const {
  if (openedPage) url.SetText(openedPage->url);
}

void WebBrowserManager::ShowOnly(const Url* page) const {
  for (Url* each : webPanels) each->object.SetActive(each == page);
}

ChangeWebSiteTheme::ChangeWebSiteTheme(Object& object, const engine::DataNode& node)
    : Component(object),
      colorOne(node.Get<engine::Color>("light")),
      colorTwo(node.Get<engine::Color>("dark")) {}

void ChangeWebSiteTheme::ChangeThemeBtn() {
  // The fill is picked by the old state, so the flip has to come after it.
  object.Require<engine::Element>().SetFill(blackThemeActive ? colorOne : colorTwo);
  blackThemeActive = !blackThemeActive;
}

}  // namespace computer
