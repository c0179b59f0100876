#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/core/last_value.h"
#include "engine/core/shared.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/row_template.h"
#include "engine/ui/text.h"

namespace home {

class AlarmApp;

/// A received message, as a row of the list.
class Message : public engine::Component {
 public:
  Message(engine::Object& object, std::string senderName, std::string content);

  void OpenBigMessage();

  const std::string senderName;
  const std::string content;
  bool isReaded = false;

 private:
  engine::Object& readedDot = Find("readedDot");
};

/// The messages on the phone, which last only for this run of the game.
class Phone : public engine::Component, public engine::Shared<Phone> {
 public:
  explicit Phone(engine::Object& object);

  void Add(Message& message);
  void ShowBig(const Message& message);
  int UnreadCount() const;

  std::vector<engine::Ref<Message>> allMessages;

 private:
  void LateUpdate(float dt) override;

  engine::Text& messageCounterTxt = Find<engine::Text>("messageCounterTxt");
  engine::Text& bigSenderName = Find<engine::Text>("bigSenderName");
  engine::Text& bigContent = Find<engine::Text>("bigContent");
  engine::Object& noMessagesTxt = Find("noMessagesTxt");
  engine::LastValue<int> shownCount;
};

/// The phone in the player's pocket: its apps, its tones and its alarm. The button "phone" takes it out.
class PhoneManager : public engine::Component, public engine::Shared<PhoneManager> {
 public:
  explicit PhoneManager(engine::Object& object);

  /// Notifies the player, who reads it on the phone.
  void GeneratePhoneMessage(std::string_view _senderName, std::string_view _content);

  void OpenPhone();
  /// It slides away, and cannot come back until it is gone.
  void ClosePhone();
  /// Closes it and gives the input back, unless something else had it before the phone came.
  void PutAway();
  bool IsShown() const { return phoneObj.IsActive(); }

  void OpenAlarm();
  void CloseAlarm();
  bool IsAlarmRinging() const { return alarmPanel.IsActive(); }
  void OpenPage(engine::Object& page);

  engine::Object& phoneObj = Find("phoneObj");
  engine::Object& alarmPanel = Find("alarmPanel");
  engine::Object& bigMap = Find("bigMap");
  bool youCanOpenPhone = true;
  AlarmApp& alarmApp;
  engine::Event<> alarmSilenced;

 private:
  void Update(float dt) override;
  void LateUpdate(float dt) override;
  void ClosePhoneOBJ();
  void ChangePhoneMusic(int value);
  void ChangePhoneAlarm(int value);
  void PhoneButtonClick() const;

  engine::Animator& phoneAnim = phoneObj.Require<engine::Animator>();
  engine::Object& phoneMain = Find("phoneMain");
  engine::Object& lockScreen = Find("lockScreen");
  engine::Object& messageComingIcon = Find("messageComingIcon");
  engine::Object& alarmObj = Find("alarmObj");
  engine::Text& moneyTxt = Find<engine::Text>("moneyTxt");
  engine::Text& alarmTxt = Find<engine::Text>("alarmTxt");
  engine::Dropdown& notificationDropdown = Find<engine::Dropdown>("notificationDropdown");
  engine::Dropdown& alarmDropdown = Find<engine::Dropdown>("alarmDropdown");
  engine::RowTemplate& messageObj = Find<engine::RowTemplate>("messageObj");
  std::vector<engine::Object*> pages;
  engine::AudioSource& phoneaudioSource = object.AddChild("AlarmRinger").Add<engine::AudioSource>();
  std::vector<engine::Sound> allRingtones = engine::Sound::Family("ringtone");
  std::vector<engine::Sound> allAlarmtones = engine::Sound::Family("alarmTone");
  engine::Sound selectedRingtones;
  engine::Sound selectedalarmtone;
  bool freezedActuallyClosed = false;
  engine::Pending iconHiding;
  engine::Pending unlocking;
  engine::LastValue<float> shownCard;
  engine::LastValue<std::string> shownTime;
};

}  // namespace home
