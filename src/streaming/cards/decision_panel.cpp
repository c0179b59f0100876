/*
 * Deals decision cards during a stream and adds the chosen answers to four values of the channel.
 * StreamDecisionManager reads the cards, waits a random time, picks one to suit the stream and
 * hands it to DecisionPanel. Each SelectDecision reports hovering and clicks for its side to the
 * shared panel, which applies the changes, flashes the bars and hides itself; only a hidden panel
 * gets a new card. The panel reads myCard without a check, so the card has to be set before the
 * panel becomes active.
 */
#include "streaming/cards/decision_panel.h"

#include <algorithm>

#include "computer/store/steam_library.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/data/data_node.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "streaming/audience/blender_show_ads.h"
#include "streaming/stats/stream_stats.h"
#include "streaming/studio/ops.h"

namespace streaming {
namespace {

using engine::Color;

// Bars, markers, Values() and Changes::All() are matched by index alone, so all of them must keep
// this order.
constexpr std::string_view kValueNames[] = {"fun", "liar", "quality", "community"};
constexpr int kStartingValue = 50;
constexpr float kFlashSeconds = 1.5f, kSettleSeconds = 0.25f;
constexpr Color kNormal{1, 1, 1, 0.9f}, kGreen{0.29f, 0.87f, 0.5f, 1}, kRed{0.97f, 0.33f, 0.33f, 1};
// Indexed by the state in colorCount, so the order has to be that of normal, raised and lowered.
constexpr Color kFlashColors[] = {kNormal, kGreen, kRed};
// The card's ground, one drawn for each card.
constexpr std::string_view kBackgrounds[] = {"#8b5cf6", "#ec4899", "#0ea5e9",
                                             "#f59e0b", "#10b981", "#f43f5e"};
constexpr int kSoonest = 10, kLatestBelow = 30;
constexpr float kStartCardMinutes = 30;
constexpr int kNewChannelFollowers = 9;

Changes ReadChanges(const engine::DataNode& node) {
  return {node.Get<int>("fun"), node.Get<int>("liar"), node.Get<int>("quality"), node.Get<int>("community")};
}

DecisionCard ReadCard(const engine::DataNode& node) {
  const engine::DataNode& left = node.Child("left");
  const engine::DataNode& right = node.Child("right");
  return {node.Text("picture"), node.Child("ask").content, left.content,
          right.content,        ReadChanges(left),         ReadChanges(right)};
}

}  // namespace

DecisionPanel::DecisionPanel(engine::Object& object)
    : Component(object),
      decisionCardAnim(Find<engine::Animator>("decisionCard")),
      askTxt(Find<engine::Text>("askTxt")),
      leftTxt(Find<engine::Text>("leftTxt")),
      rightTxt(Find<engine::Text>("rightTxt")),
      bg(Find<engine::Image>("bg")),
      mybgImage(Find<engine::Element>("mybgImage")) {
  // The names are put together from the value's name: "fun" needs an element funImage for its bar
  // and an object funDotted for its marker.
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const std::string name(kValueNames[i]);
    bars[i] = &Find<engine::Element>(name + "Image");
    markers[i] = &Find(name + "Dotted");
  }
}

void DecisionPanel::SetStartingStats() { fun = liar = quality = community = kStartingValue; }

// StreamManager lets a donation through only while this holds, so one value at either end stops
// them all. Clicked does not limit the values: 95 raised by 10 is 105, and donations stay away
// until later answers bring it down to 99 or less.
bool DecisionPanel::isDonateCome() const {
  return std::ranges::all_of(Values(), [](int value) { return value >= 1 && value <= 99; });
}

void DecisionPanel::OnShow() {
  decisionCardAnim.Play("arriving");
  foundation::AudioManager::Instance->PlaySound("decisionCardIn", 0.8f);
}

void DecisionPanel::ShowCard() {
  bg.SetEmoji(myCard->cardSprite);
  askTxt.SetTranslated(myCard->ask);
  leftTxt.SetTranslated(myCard->leftAnswer);
  rightTxt.SetTranslated(myCard->rightAnswer);
  mybgImage.SetAccent(*Color::FromHex(engine::RandomPick(kBackgrounds)));
  // Undoes the lock that Clicked set on the previous card; without this the new one could not be
  // answered.
  selectable = true;
  hovered = false;
  colorCount.fill(normal);
}

void DecisionPanel::Hover(bool isHovered, bool left) {
  hovered = isHovered;
  // The side is kept when the pointer leaves, so the animator's "right" setting does not flip as
  // the hover ends.
  if (isHovered) isLeft = left;
  decisionCardAnim.SetBool("hover", isHovered);
  decisionCardAnim.SetBool("right", !isLeft);
}

void DecisionPanel::Clicked(bool left) {
  // The card stays on screen while the bars flash, and a second click in that time would add its
  // changes again.
  if (!selectable) return;
  isLeft = left;
  const Changes changes = left ? myCard->left : myCard->right;
  fun += changes.fun;
  liar += changes.liar;
  quality += changes.quality;
  community += changes.community;
  selectable = false;
  decisionCardAnim.SetBool("right", !left);
  decisionCardAnim.SetTrigger("throw");
  selectedType = left ? "left" : "right";
  foundation::AudioManager::Instance->PlaySound("decisionCardPick", 0.8f);
  StartRoutine(FlashRoutine(changes));
}

// Only the values that the answer changed are coloured. The panel disappears 1.75 seconds after
// the click: 1.5 for the flash and 0.25 for the colours to settle.
engine::Routine DecisionPanel::FlashRoutine(Changes changes) {
  const std::array<int, 4> all = changes.All();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] != 0) colorCount[i] = all[i] > 0 ? raised : lowered;
  }
  co_await Seconds(kFlashSeconds);
  colorCount.fill(normal);
  co_await Seconds(kSettleSeconds);
  object.SetActive(false);
}

void DecisionPanel::Update(float dt) {
  const std::array<int, 4> values = Values();
  const std::array<int, 4> hoveredChanges = (isLeft ? myCard->left : myCard->right).All();
  for (std::size_t i = 0; i < bars.size(); ++i) {
    // A marker tells that the hovered answer would change this value, but not in which direction.
    markers[i]->SetActive(hovered && selectable && hoveredChanges[i] != 0);
    // The limit applies to the bar alone: 50 fills half, and 105 is drawn as full while the value
    // itself stays 105.
    bars[i]->SetAmount(std::clamp(static_cast<float>(values[i]) * 0.01f, 0.0f, 1.0f));
    const Color wanted = kFlashColors[colorCount[i]];
    const float speed = colorCount[i] == normal ? colorSpeed * 2 : colorSpeed;
    // The share is held to 1 so that a long frame lands on the wanted colour and not beyond it.
    // Fading back to normal goes twice as fast as the flash.
    shownColors[i] = shownColors[i].Mixed(wanted, std::clamp(dt * speed, 0.0f, 1.0f));
    bars[i]->SetFill(shownColors[i]);
  }
}

SelectDecision::SelectDecision(engine::Object& object, bool isLeft) : Component(object), isLeft(isLeft) {
  object.Require<engine::Button>().clicked.Listen(*this,
                                                  [this] { DecisionPanel::Instance->Clicked(this->isLeft); });
}

void SelectDecision::Update(float) {
  const bool hovered = object.Require<engine::Button>().Is(engine::ControlState::hovered);
  // Only a change is reported. If both sides reported every frame, the one without the pointer
  // would keep cancelling the hover of the other.
  if (hovered != wasHovered) DecisionPanel::Instance->Hover(hovered, isLeft);
  wasHovered = hovered;
}

StreamDecisionManager::StreamDecisionManager(engine::Object& object, const engine::DataNode& cards,
                                             DecisionPanel& decisionPanel)
    : Component(object), decisionPanel(decisionPanel) {
  bool hasStartCard = false;
  // _myCard and the panel's myCard point straight into these lists, so the lists must not grow or
  // shrink once cards are being dealt.
  for (const engine::DataNode& node : cards.children) {
    node.ExpectKind("card");
    const std::string list = node.Text("list");
    if (list == "general")
      generalCard.push_back(ReadCard(node));
    else if (list == "justchatting")
      justChattingCard.push_back(ReadCard(node));
    else if (list == "themitcher")
      theMitcherCard.push_back(ReadCard(node));
    else if (list == "start")
      startStreamCard = ReadCard(node), hasStartCard = true;
    else
      node.Fail("list", "is general, justchatting, themitcher or start");
  }
  cards.RejectUnread();
  if (generalCard.empty() || justChattingCard.empty() || !hasStartCard)
    cards.Fail("needs a start card, and general and just chatting cards");
}

void StreamDecisionManager::Update(float) {
  // decisionIsComing means that a new wait may start. It is cleared while one runs, so there is a
  // single timer at a time, and ShowDecision sets it again even if no card was shown.
  if (!Ops::Instance->streamisStart || !decisionIsComing) return;
  decisionIsComing = false;
  CallAfter(static_cast<float>(engine::RandomInt(kSoonest, kLatestBelow)),
            &StreamDecisionManager::ShowDecision);
}

void StreamDecisionManager::ShowDecision() {
  ShowNewDecision();
  decisionIsComing = true;
}

void StreamDecisionManager::ShowNewDecision() {
  if (decisionPanel.object.IsActive()) return;
  const Category category = Ops::Instance->StreamCategory();
  // Without a library the name stays empty, which counts as no game open.
  const auto* library = computer::SteamLibrary::Instance.Get();
  const std::string_view openedGame = library ? std::string_view(library->openedGame) : "";
  // Later picks replace earlier ones: first the category's card, then, on about half the draws, a
  // general one. A gaming stream without cards of its own keeps the previous pick, or none at all
  // before the first.
  if (category != Category::gaming) _myCard = &engine::RandomPick(justChattingCard);
  if (category == Category::gaming && openedGame == "themitcher" && !theMitcherCard.empty())
    _myCard = &engine::RandomPick(theMitcherCard);
  if (engine::RandomValue() > 0.5f) _myCard = &engine::RandomPick(generalCard);
  const StreamStats& stats = *StreamStats::Instance;
  // Overrides the picks above, once in this object's life, and only for a channel of at most 9
  // followers in the first half hour of a stream.
  if (!startstreamcardshowing && stats.streamMinute < kStartCardMinutes && stats.streamHour < 1 &&
      BlenderShowAds::Instance->totalFollowers <= kNewChannelFollowers) {
    startstreamcardshowing = true;
    _myCard = &startStreamCard;
  }
  // Viewers of ASMR and creative streams ask nothing; a gaming stream may not have a card yet.
  const bool asks = category == Category::justChatting || category == Category::gaming;
  // With a game open the viewers watch it, and ask only now and then.
  const bool gameOpen = openedGame.size() >= 3;
  // The stream may have ended during the wait that led here.
  if (!Ops::Instance->streamisStart || !asks || !_myCard) return;
  if (gameOpen && engine::RandomValue() < 0.8f) return;
  // The card is set and its texts filled in before the panel is activated, so its first frame
  // already has a card to read.
  decisionPanel.myCard = _myCard;
  decisionPanel.ShowCard();
  decisionPanel.object.SetActive(true);
}

}  // namespace streaming
