#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer.h"

namespace engine {
class Animator;
class Button;
class Field;
class Slider;
class Text;
}  // namespace engine

namespace streaming {

/// A pad that reads a finger held on it until its scan ends.
class BlenderFinger : public engine::Component, public engine::PointerListener {
 public:
  explicit BlenderFinger(engine::Object& object);

  void Reset();

  bool fingerCompleted = false;

 private:
  void OnPointerDown(const engine::Pointer&) override;
  void OnPointerUp(const engine::Pointer&) override;

  engine::Animator& fingerAnim;
};

/// Registers the channel's nickname, behind the fingerprint.
class Registration : public engine::Component {
 public:
  explicit Registration(engine::Object& object);

  void CompleteRegistration();

 private:
  void OnShow() override;
  void Update(float dt) override;

  engine::Field& nickNameInputField;
  engine::Button& registrationCompleteBtn;
  BlenderFinger& blenderFinger;
};

/// Logs into the registered channel with the fingerprint, for as long as the game runs.
class BlenderLoginPanel : public engine::Component {
 public:
  explicit BlenderLoginPanel(engine::Object& object);

  void LoginButton();

 private:
  void OnShow() override;
  void Update(float dt) override;

  engine::Button& loginButton;
  BlenderFinger& loginFinger;
};

/// One of the site's other channels.
struct StreamerPerson {
  std::string _streamerName;
  std::string streamSprite;  // an emoji
  int minViewer, maxViewer;  // the most is not reached
  bool isListed = false;
};

/// The channels live right now, the most watched first.
class Streams : public engine::Component, public engine::Shared<Streams> {
 public:
  /// `streamers` lists at least as many channels as the page has rows.
  Streams(engine::Object& object, const engine::DataNode& streamers);

  void SetStreamerList();
  void ListedHighViewerToLow();

  static constexpr int kRows = 50;
  int totalViewers = 0;

  struct Row {
    const StreamerPerson* person;
    int viewers;
  };
  std::vector<Row> streamList;

 private:
  std::vector<StreamerPerson> streamerPersons;
  std::vector<engine::Object*> shownRows;
};

/// The streaming site's page: its panels, the dashboard of the channel and the partner programme.
class BlenderPage : public engine::Component, public engine::Shared<BlenderPage> {
 public:
  explicit BlenderPage(engine::Object& object);
  ~BlenderPage() override;

  void CloseAllPanel(std::string_view shown, std::string_view marker = {});
  void JoinBtn();
  /// At night, when an application waits.
  void CheckPartnershipAppeal();

  bool isLogin = false;
  bool tryJoinPartner = false;

 private:
  void OnShow() override;
  void Update(float dt) override;
  void ShowDashboard();
  void WriteTranslatedCounts(int viewers, int paymentDate);

  /// What each frame writes, found once.
  struct Dashboard;

  engine::Slider& adSlider;
  engine::Text& nickname;
  std::unique_ptr<const Dashboard> dashboard;
  // What the texts with counts in them were last written from: they are put together again only when
  // one of these changes.
  int shownViewers = -1;
  int shownPaymentDate = -1;
  std::string shownLanguage;
};

}  // namespace streaming
