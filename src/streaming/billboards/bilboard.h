#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace engine {
class Field;
class Slider;
class Text;
}  // namespace engine

namespace streaming {

/// One of the town's billboards: its own advert, or a campaign of the channel. In a model: `<bilboard/>`.
class Bilboard : public engine::Component {
 public:
  Bilboard(engine::Object& object, const engine::DataNode& node);

  void LoadBilboard();
  void SetBilboard(std::string_view channelName, std::string_view message, int days);
  /// Each night.
  void CheckBilboard();

  /// Its stock of adverts, of which one shows while no campaign runs.
  std::vector<engine::Object*> myAds;
  int value = 0;  // its number
  int bilboardUsedDay = 0;
  bool bilboardActive = false;

 private:
  engine::Object& Campaign();
  /// Hides the others; none hides them all.
  void ShowAdvert(engine::Object* advert);

  engine::Object* campaign = nullptr;  // made with the first campaign
};

/// The town's billboards, in the order in which the agency fills them.
class BilboardManager : public engine::Component, public engine::Shared<BilboardManager> {
 public:
  /// `town` holds the billboards.
  BilboardManager(engine::Object& object, engine::Object& town);

  void GenerateBilboardCampain(int count, std::string_view channelName, std::string_view message, int days);
  /// Each night, before the save.
  void CheckAllBilboards();

  std::vector<Bilboard*> bilboards;

 private:
  void Start() override;
};

/// The advertising agency's page: billboards in town, or a campaign on the internet.
class Bilboardco : public engine::Component {
 public:
  explicit Bilboardco(engine::Object& object);

  void StartTheCampain();
  void StartTheCampainInternet();

  int fee = 0;
  int feeInternet = 0;

 private:
  void OnShow() override;
  void Update(float dt) override;
  void ShowForm(bool bilboards);
  void ChangeBilboardSPrites();

  engine::Slider& numberOfBilboardSlider;
  engine::Slider& adDurationSlider;
  engine::Slider& dailyAdsBudgetSlider;
  engine::Slider& adDurationInternetSlider;
  engine::Field& bilboardMessageInputField;
};

/// The agency's prices, in whole dollars.
int BilboardFee(int boards, int days);
int InternetFee(float dailyBudget, int days);

}  // namespace streaming
