#pragma once

#include "computer/browser/web_browser_manager.h"
#include "engine/scene/stage.h"
#include "foundation/money.h"
#include "foundation/needs/player_stats.h"
#include "tests/computer/desktop_test_base.h"

namespace computer {

/// A gambling site, open in the browser, with a day's budget to spend and $1000 on the card.
template <class Site>
class GamblingSite : public DesktopTest {
 protected:
  GamblingSite() {
    Play("tap @browserIcon");
    foundation::PlayerStats::Instance->gamblingMotivation = 100;
    foundation::kCardMoney.Set(1000);
    Open();
  }

  void Open() {
    WebBrowserManager::Instance->OpenWebPage(site.object.template Require<Url>());
    game.RunUntil(30, [this] { return site.object.IsActive(); });
    game.RunFrames(2);
  }

  static float Budget() { return foundation::PlayerStats::Instance->gamblingMotivation; }

  Site& site = *engine::SceneRoot().GetBelow<Site>();
};

}  // namespace computer
