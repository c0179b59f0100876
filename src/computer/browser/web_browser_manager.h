#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/shared.h"
#include "engine/data/data_node.h"
#include "engine/scene/object.h"
#include "foundation/ads/ad_moments.h"

namespace engine {
class Progress;
class Text;
}  // namespace engine

namespace computer {

/// A page of the browser: `<web-page id="bank" url="www.bank.com" title="Bank" icon="bank">` is its screen's
/// root. The start page lists every page but itself by its name, icon and colour.
class Url : public engine::Component {
 public:
  Url(engine::Object& object, const engine::DataNode& node);

  const std::string url;
  const std::string title;  // in English
  const std::string icon;
  const engine::Color accent;
};

/// The browser: a page loads as fast as the connection allows, and one page is remembered to go back to.
class WebBrowserManager : public engine::Component, public engine::Shared<WebBrowserManager> {
 public:
  explicit WebBrowserManager(engine::Object& object);

  /// Puts a closed page into the browser, from a screen whose root is a `<web-page>`.
  engine::Object& AddPage(std::string_view screen);
  /// Where the start page lists its links.
  void AddBookmark(Url& page);

  /// A link to the page that is open does nothing.
  void OpenWebPage(Url& webPage);
  void BackPage();

  Url* OpenedPage() const { return openedPage; }
  bool IsLoading() const { return pageOpenTime; }
  Url& StartPage() const { return startPage; }

 private:
  void OnShow() override;
  void Update(float dt) override;
  void StartLoading();
  void ShowAddress() const;
  void ShowOnly(const Url* page) const;

  std::vector<Url*> webPanels;
  engine::Object& pages = Find("webPanels");
  engine::Object& loadingPage = Find("loadingPage");
  engine::Progress& loadingSlider;
  engine::Text& url;
  Url& startPage;

  Url* openedPage = nullptr;
  Url* lastOpenedPage = nullptr;
  bool pageOpenTime = false;
  float internetBoost = 1;
  foundation::AdPacer timer;
};

/// Builds a page of the browser with its component, and links it from the start page.
template <class T, class... Args>
T& AddSite(std::string_view screen, Args&&... args) {
  WebBrowserManager& browser = *WebBrowserManager::Instance;
  engine::Object& page = browser.AddPage(screen);
  T& component = page.Add<T>(std::forward<Args>(args)...);
  browser.AddBookmark(page.Require<Url>());
  return component;
}

/// Switches a site between its light and its dark look.
class ChangeWebSiteTheme : public engine::Component {
 public:
  ChangeWebSiteTheme(engine::Object& object, const engine::DataNode& node);

  void ChangeThemeBtn();

 private:
  const engine::Color colorOne;
  const engine::Color colorTwo;
  bool blackThemeActive = false;
};

}  // namespace computer
