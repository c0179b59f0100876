#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/store/key.h"
#include "engine/ui/pointer.h"

namespace engine {
class Animator;
class Image;
class RowTemplate;
class Text;
}  // namespace engine

namespace computer {

/// Days of access to the photo site that are left, 0 or more.
inline constexpr engine::Key<int> kZornHubTotalDay{"zornhubtotalday"};

/// The enlarged view beside the grid: it shows the photo under the pointer, or the one last touched.
class BigGirlsPhotos : public engine::Component {
 public:
  explicit BigGirlsPhotos(engine::Object& object);

  void Enlarge(const engine::Picture& photo);
  /// Back to the photo that a touch chose, or to nothing.
  void Shrink();
  void Choose(const engine::Picture& photo);
  void Clear();

  engine::Image& bigGirlImage;
  engine::Animator& bigGirlAnimator;

 private:
  engine::Picture chosen;
};

/// One cell of the gallery's grid.
class Photos : public engine::Component, public engine::PointerListener {
 public:
  Photos(engine::Object& object, BigGirlsPhotos& bigGirl);

  void SetPhoto();

  engine::Image& myImage;
  engine::Picture girlSprite;
  BigGirlsPhotos& bigGirl;

 private:
  void OnPointerEnter(const engine::Pointer&) override { bigGirl.Enlarge(girlSprite); }
  void OnPointerExit(const engine::Pointer&) override { bigGirl.Shrink(); }
  /// A finger cannot rest over a photo, so a touch keeps it enlarged.
  void OnPointerClick(const engine::Pointer&) override { bigGirl.Choose(girlSprite); }
};

/// ZornHub, a paid photo gallery: a notice, then days of membership bought with the card, then the photos
/// while days remain. Each night uses up a day.
class ZornHubPage : public engine::Component {
 public:
  static constexpr int kSevenDaysPrice = 50;
  static constexpr int kThirtyDaysPrice = 180;

  explicit ZornHubPage(engine::Object& object);

  void BuySevenDays() { Buy(kSevenDaysPrice, 7); }
  void BuyThirtyDay() { Buy(kThirtyDaysPrice, 30); }
  void NextButton();
  /// Each night.
  static void DownSlepp();
  void SetAllPhotos();

  engine::Text& totalDayCount;
  engine::Text& moneyTxt;
  engine::Object& warningPanel;
  engine::Object& membershippanel;
  engine::Object& contentPanel;
  std::vector<engine::Picture> allAnimesSprites;
  std::vector<Photos*> allPhotos;

 private:
  void OnShow() override;
  void Update(float) override { ShowBalances(); }
  void ShowBalances();
  void Buy(int price, int days);
  void EnterSite();

  engine::RowTemplate& photoCell;
  BigGirlsPhotos& bigGirl;
};

}  // namespace computer
