#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/data/data_node.h"
#include "engine/scene/object.h"

#include "engine/ui/text.h"

namespace engine {
class Button;
}  // namespace engine

namespace computer {

class FastNetPage;

/// One offer of the provider: `<net-package net="homeStarter" download="25" upload="5" price="40"/>`, in
/// the group of its home.
class FastNetPackage : public engine::Component {
 public:
  FastNetPackage(engine::Object& object, const engine::DataNode& node);

  void SetButtonSettings();
  void BuyBtn();
  /// The held package cannot be bought again, and its button says that it is the player's.
  void SetHeld(bool held);

  const int downloadSpeed;
  const int UploadSpeed;
  const int price;  // for four days
  const std::string netName;
  engine::Button& buyBtn;
};

/// The provider's site: a package for the home, paid from the card and then by a bill every four nights.
class FastNetPage : public engine::Component, public engine::Shared<FastNetPage> {
 public:
  explicit FastNetPage(engine::Object& object);

  void OpenOtherPackageButtons();
  /// Each night, while a package is held.
  void NextDayUpdates();
  void SaveNetPackage() const;
  void LoadNetPackage();

  /// For four days; 0 while no package is held.
  int NetBillPrice = 0;
  std::string currentPackageName;
  int currentDayForPayBill = 4;

  std::vector<FastNetPackage*> allNetPackages;

 private:
  /// Filled as it shows, so that its first frame is not blank.
  void OnShow() override { ShowHomeAndSpeeds(); }
  void Update(float) override { ShowHomeAndSpeeds(); }
  void ShowHomeAndSpeeds();

  engine::Text& currentPackageDownload = Find<engine::Text>("currentPackageDownload");
  engine::Text& currentPackageUpload = Find<engine::Text>("currentPackageUpload");
  engine::Text& moneyTxt = Find<engine::Text>("moneyTxt");
};

}  // namespace computer
