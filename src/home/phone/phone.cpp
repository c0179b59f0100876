/*
 * Runs the phone: taking it out and putting it away, switching its pages, and handling its
 * messages, tones and alarm. Update reacts to the button, OpenPhone shows the lock screen and then
 * the main page, and OpenPage leaves a single page visible. GeneratePhoneMessage builds a Message
 * row and adds it to Phone, which counts the unread ones; opening a row goes back through Phone to
 * PhoneManager for the page. Closing takes two steps, ClosePhone and then ClosePhoneOBJ after the
 * slide, with youCanOpenPhone false in between.
 */
#include "home/phone/phone.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/store/key.h"
#include "engine/text/numbers.h"
#include "engine/text/utf8.h"
#include "engine/ui/controls/button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/day/time_manager.h"
#include "foundation/money.h"
#include "home/phone/phone_apps.h"
#include "player/bag/inventory.h"
#include "player/player_controller.h"

namespace home {
namespace {

using foundation::AudioManager;
using foundation::Clip;
using player::PlayerController;

constexpr engine::Key<int> kNotificationPhoneMusicValue{"notificationPhoneMusicValue"};
constexpr engine::Key<int> kAlarmPhoneValue{"AlarmPhoneValue"};
constexpr std::size_t kShownLetters = 30;
constexpr float kToneVolume = 0.25f;
constexpr float kIconSeconds = 3;
constexpr float kUnlockSeconds = 2;
constexpr float kCloseSeconds = 0.25f;  // the closing slide

// OpenPage hides just what is listed here, so a new page left out would stay visible over the
// others. The lock screen is not a page and is switched separately.
constexpr std::string_view kPages[] = {"phoneMain", "messagesApp", "bigMessageObj",
                                       "alarmApp",  "healthApp",   "flashlightApp",
                                       "bigMap",    "tonesApp",    "carApp"};

// The buttons that open an app, and the apps.
constexpr std::pair<std::string_view, std::string_view> kAppButtons[] = {
    {"OpenMessages", "messagesApp"},   {"OpenAlarmApp", "alarmApp"},
    {"OpenHealthApp", "healthApp"},    {"OpenFlashlight", "flashlightApp"},
    {"OpenBigMapButtons", "bigMap"},   {"OpenTones", "tonesApp"},
    {"OpenCarApp", "carApp"},          {"HomeButton", "phoneMain"},
    {"BackToMessages", "messagesApp"},
};

// Cuts by characters and not by bytes, so a multi-byte letter is not split. A text of 40 letters
// gives 30 and the dots, which are added whatever the length.
std::string Preview(std::string_view content) {
  return std::string(engine::FirstCharacters(content, kShownLetters)) + "...";
}

}  // namespace

Message::Message(engine::Object& object, std::string senderName, std::string content)
    : Component(object), senderName(std::move(senderName)), content(std::move(content)) {
  // The parameters have the same names and were moved from above, so this-> is needed to read the
  // members.
  Find<engine::Text>("senderTxt").SetText(this->senderName);
  Find<engine::Text>("contentTxt").SetText(Preview(this->content));
  object.Require<engine::Button>().clicked.Listen(*this, &Message::OpenBigMessage);
}

void Message::OpenBigMessage() {
  // Only the flag is set here; Phone's next LateUpdate sees the lower count and redraws the
  // counter.
  isReaded = true;
  readedDot.SetActive(false);
  Phone::Instance->ShowBig(*this);
  AudioManager::Instance->PlaySound(Clip::phoneClick, 0.7f);
}

Phone::Phone(engine::Object& object) : Component(object) {}

void Phone::Add(Message& message) { allMessages.emplace_back(message); }

void Phone::ShowBig(const Message& message) {
  bigSenderName.SetText(message.senderName);
  bigContent.SetText(message.content);
  PhoneManager::Instance->OpenPage(Find("bigMessageObj"));
}

int Phone::UnreadCount() const {
  return static_cast<int>(
      std::ranges::count_if(allMessages, [](const auto& message) { return !message->isReaded; }));
}

void Phone::LateUpdate(float) {
  const int unread = UnreadCount();
  // An added message starts unread and raises the count, so this one comparison also serves the
  // text for an empty list.
  if (!shownCount.Changes(unread)) return;
  messageCounterTxt.SetText(unread == 0 ? "" : std::to_string(unread));
  messageCounterTxt.object.Parent()->SetActive(unread > 0);
  noMessagesTxt.SetActive(allMessages.empty());
}

PhoneManager::PhoneManager(engine::Object& object) : Component(object), alarmApp(object.Require<AlarmApp>()) {
  for (std::string_view page : kPages) pages.push_back(&Find(page));
  for (const auto& [button, page] : kAppButtons) {
    engine::Object& target = Find(page);
    // target refers to the scene object itself, so the capture stays good after this turn of the
    // loop.
    Find<engine::Button>(button).clicked.Listen(*this, [this, &target] {
      OpenPage(target);
      PhoneButtonClick();
    });
  }
  // The tone is read at the time of the click, so the test plays the current choice.
  Find<engine::Button>("TestNotificationMusic").clicked.Listen(*this, [this] {
    AudioManager::Instance->PlaySound(selectedRingtones.Name(), kToneVolume);
  });
  Find<engine::Button>("TestAlarmMusic").clicked.Listen(*this, [this] {
    AudioManager::Instance->PlaySound(selectedalarmtone.Name(), kToneVolume);
  });
  Find<engine::Button>("CloseAlarm").clicked.Listen(*this, &PhoneManager::CloseAlarm);
  phoneaudioSource.loop = true;
  // Entry 0 is the default for both tones, which is why stored values of 0 need no restoring
  // below. Both families must hold at least one sound.
  selectedRingtones = allRingtones.front();
  selectedalarmtone = allAlarmtones.front();
  notificationDropdown.changed.Listen(*this, &PhoneManager::ChangePhoneMusic);
  alarmDropdown.changed.Listen(*this, &PhoneManager::ChangePhoneAlarm);
  // The stored choice is set on the dropdown and not on the selected tone, so the listeners have
  // to be connected before this.
  if (const int stored = kNotificationPhoneMusicValue.Get(); stored > 0)
    notificationDropdown.SetValue(stored);
  if (const int stored = kAlarmPhoneValue.Get(); stored > 0) alarmDropdown.SetValue(stored);
}

void PhoneManager::GeneratePhoneMessage(std::string_view _senderName, std::string_view _content) {
  Phone::Instance->Add(messageObj.Add<Message>(std::string(_senderName), std::string(_content)));
  AudioManager::Instance->PlaySound(selectedRingtones.Name(), kToneVolume);
  messageComingIcon.SetActive(true);
  // Without the cancel, the first message's timer would hide the icon too soon for the second.
  // With messages at 0 and 2 seconds, the icon goes at 5 and not at 3.
  iconHiding.Cancel();
  iconHiding = CallAfter(kIconSeconds, [this] { messageComingIcon.SetActive(false); });
}

void PhoneManager::OpenPhone() {
  phoneObj.SetActive(true);
  phoneAnim.SetBool("open", true);
  for (engine::Object* page : pages) page->SetActive(false);
  lockScreen.SetActive(true);
  // Closing does not stop this timer, so reopening must. Opened at 0, closed at 1 and reopened at
  // 1.5 seconds, the phone would otherwise unlock at 2 instead of 3.5.
  unlocking.Cancel();
  unlocking = CallAfter(kUnlockSeconds, [this] {
    lockScreen.SetActive(false);
    OpenPage(phoneMain);
  });
  AudioManager::Instance->PlaySound(Clip::phoneUnlock, 0.7f);
}

// The object stays active during the slide so that the animation can be seen; ClosePhoneOBJ then
// hides it and allows opening again.
void PhoneManager::ClosePhone() {
  phoneAnim.SetBool("open", false);
  youCanOpenPhone = false;
  AudioManager::Instance->PlaySound(Clip::phoneLock, 1);
  bigMap.SetActive(false);
  CallAfter(kCloseSeconds, &PhoneManager::ClosePhoneOBJ);
}

void PhoneManager::ClosePhoneOBJ() {
  phoneObj.SetActive(false);
  youCanOpenPhone = true;
  phoneMain.SetActive(false);
}

void PhoneManager::PutAway() {
  if (!IsShown()) return;
  ClosePhone();
  // If the player was already frozen when the phone came out, whatever froze them keeps the input.
  if (!freezedActuallyClosed) PlayerController::Instance->freezed = false;
}

void PhoneManager::OpenPage(engine::Object& page) {
  lockScreen.SetActive(false);
  for (engine::Object* other : pages) other->SetActive(other == &page);
}

void PhoneManager::Update(float) {
  if (!engine::ButtonDown("phone")) return;
  // A press that puts it away does not take it out again: it is still shown while it slides off.
  if (IsShown()) return PutAway();
  PlayerController& controller = *PlayerController::Instance;
  if (!controller.AllPanelIsClosed() || player::Inventory::Instance->inventoryObj.IsActive() ||
      !youCanOpenPhone)
    return;
  OpenPhone();
  // Taken before Freeze, so that it holds the state the phone found and not the one it makes.
  freezedActuallyClosed = controller.freezed;
  controller.Freeze();
}

void PhoneManager::LateUpdate(float) {
  const float card = foundation::kCardMoney.Get();
  if (shownCard.Changes(card)) moneyTxt.SetText(foundation::Dollars(card, 2));
  const std::string& time = foundation::TimeManager::Instance->timeStr;
  if (shownTime.Changes(time)) {
    for (std::string_view id : {"phoneTimeTxt", "homeTimeTxt", "lockTimeTxt"})
      Find<engine::Text>(id).SetText(time);
  }
  alarmObj.SetActive(alarmApp.alarmisOn);
}

void PhoneManager::OpenAlarm() {
  alarmPanel.SetActive(true);
  phoneaudioSource.SetEnabled(true);
  phoneaudioSource.sound = selectedalarmtone;
  phoneaudioSource.Play();
  alarmTxt.SetText(engine::Plain(alarmApp.hour) + ":" + engine::Plain(alarmApp.minute));
}

void PhoneManager::CloseAlarm() {
  phoneaudioSource.SetEnabled(false);
  alarmPanel.SetActive(false);
  // Raised last, so listeners already find IsAlarmRinging false.
  alarmSilenced.Raise();
}

void PhoneManager::ChangePhoneMusic(int value) {
  // at throws on an index past the list, and it runs before Set, so such an index is not stored by
  // this call.
  selectedRingtones = allRingtones.at(value);
  kNotificationPhoneMusicValue.Set(value);
}

void PhoneManager::ChangePhoneAlarm(int value) {
  selectedalarmtone = allAlarmtones.at(value);
  kAlarmPhoneValue.Set(value);
}

void PhoneManager::PhoneButtonClick() const { AudioManager::Instance->PlaySound(Clip::phoneClick, 0.7f); }

}  // namespace home
