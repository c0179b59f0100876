/*
 * Takes the player through three panels, one after another: notice, membership, photos. OnShow
 * goes back to the notice on each visit, EnterSite opens the membership panel, and NextButton
 * opens the photos if days remain. The days live in a stored key, which Buy raises and DownSlepp
 * lowers, so the labels are simply read again on each update. The photo cells share one
 * BigGirlsPhotos, which shows the picture they pass it.
 */
#include "computer/photos/zorn_hub_page.h"

#include <string>

#include "computer/desktop/computer_click.h"
#include "engine/animation/animator.h"
#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/row_template.h"
#include "engine/ui/text.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"

namespace computer {

using foundation::kCardMoney;

BigGirlsPhotos::BigGirlsPhotos(engine::Object& object)
    : Component(object),
      bigGirlImage(Find<engine::Image>("bigGirlImage")),
      bigGirlAnimator(object.Require<engine::Animator>()) {}

void BigGirlsPhotos::Enlarge(const engine::Picture& photo) {
  bigGirlImage.SetPicture(photo);
  bigGirlAnimator.SetBool("big", true);
}

void BigGirlsPhotos::Shrink() {
  if (chosen) return Enlarge(chosen);
  bigGirlAnimator.SetBool("big", false);
}

void BigGirlsPhotos::Choose(const engine::Picture& photo) {
  chosen = photo;
  Enlarge(photo);
}

void BigGirlsPhotos::Clear() {
  // Forgets the choice as well; otherwise the next Shrink would enlarge it again.
  chosen = nullptr;
  bigGirlAnimator.SetBool("big", false);
}

Photos::Photos(engine::Object& object, BigGirlsPhotos& bigGirl)
    : Component(object), myImage(Find<engine::Image>("myImage")), bigGirl(bigGirl) {}

void Photos::SetPhoto() { myImage.SetPicture(girlSprite); }

ZornHubPage::ZornHubPage(engine::Object& object)
    : Component(object),
      totalDayCount(Find<engine::Text>("totalDayCount")),
      moneyTxt(Find<engine::Text>("moneyTxt")),
      warningPanel(Find("warningPanel")),
      membershippanel(Find("membershippanel")),
      contentPanel(Find("contentPanel")),
      photoCell(Find<engine::RowTemplate>("photoCell")),
      bigGirl(Find("bigGirl").Add<BigGirlsPhotos>()) {
  // The gallery's pictures stand in the screen as hidden images, each drawn from its model.
  Find("allAnimesSprites").ForEachBelow<engine::Image>([this](engine::Image& picture) {
    allAnimesSprites.push_back(picture.GetPicture());
  });
  // Needs allAnimesSprites filled, as it makes one cell for each picture found above.
  SetAllPhotos();
  Find<engine::Button>("EnterSite").clicked.Listen(*this, &ZornHubPage::EnterSite);
  Find<engine::Button>("BuySevenDays").clicked.Listen(*this, &ZornHubPage::BuySevenDays);
  Find<engine::Button>("BuyThirtyDay").clicked.Listen(*this, &ZornHubPage::BuyThirtyDay);
  Find<engine::Button>("NextButton").clicked.Listen(*this, &ZornHubPage::NextButton);
}

void ZornHubPage::OnShow() {
  warningPanel.SetActive(true);
  membershippanel.SetActive(false);
  contentPanel.SetActive(false);
  bigGirl.Clear();
  ShowBalances();
}

void ZornHubPage::ShowBalances() {
  totalDayCount.SetText(std::to_string(kZornHubTotalDay.Get()));
  moneyTxt.SetText(engine::Fixed(kCardMoney.Get(), 2));
}

void ZornHubPage::EnterSite() {
  warningPanel.SetActive(false);
  membershippanel.SetActive(true);
  ComputerClickSfx();
}

void ZornHubPage::Buy(int price, int days) {
  // The days are written in the commit that takes the money.
  if (foundation::TryPay(kCardMoney, static_cast<float>(price))) {
    // Days add up: 7 bought with 3 left makes 10.
    kZornHubTotalDay.Add(days);
  } else {
    foundation::Warn(engine::Tr("Not enough balance on credit card"), 1.5f);
  }
  ComputerClickSfx();
}

void ZornHubPage::NextButton() {
  if (kZornHubTotalDay.Get() <= 0) {
    foundation::Warn(engine::Tr("You have no time left in your account"), 1.5f);
  } else {
    membershippanel.SetActive(false);
    contentPanel.SetActive(true);
  }
  ComputerClickSfx();
}

void ZornHubPage::DownSlepp() {
  // The check keeps the count from going below zero: 1 becomes 0, and 0 stays 0 through later
  // nights.
  if (kZornHubTotalDay.Get() > 0) kZornHubTotalDay.Add(-1);
}

void ZornHubPage::SetAllPhotos() {
  // The old cells go first, and the pointer list with them, so that a second call neither doubles
  // the grid nor leaves pointers to removed cells in allPhotos.
  photoCell.Clear();
  allPhotos.clear();
  for (const engine::Picture& picture : allAnimesSprites) {
    Photos& cell = photoCell.Add<Photos>(bigGirl);
    // SetPhoto reads girlSprite, so the picture must be assigned before that call; pointer events
    // later hand the same one to the enlarged view.
    cell.girlSprite = picture;
    cell.SetPhoto();
    allPhotos.push_back(&cell);
  }
}

}  // namespace computer
