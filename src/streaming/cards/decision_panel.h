#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class Element;
class Image;
class Text;
}  // namespace engine

namespace streaming {

/// What an answer does to the stream's four values. Any may be negative.
struct Changes {
  int fun = 0, liar = 0, quality = 0, community = 0;

  std::array<int, 4> All() const { return {fun, liar, quality, community}; }
};

/// A question from the viewers, with its picture and two answers. The texts are English, and are translated
/// where they are shown.
struct DecisionCard {
  std::string cardSprite;  // an emoji
  std::string ask, leftAnswer, rightAnswer;
  Changes left, right;
};

/// The card on the screen, and the four values of the stream that its answers move.
class DecisionPanel : public engine::Component, public engine::Shared<DecisionPanel> {
 public:
  explicit DecisionPanel(engine::Object& object);

  /// At the start of every stream.
  void SetStartingStats();
  /// Donations come only while every value is from 1 to 99.
  bool isDonateCome() const;
  void ShowCard();
  void Clicked(bool isLeft);
  /// The half of the card that the pointer rests on, if any.
  void Hover(bool hovered, bool isLeft);

  const DecisionCard* myCard = nullptr;
  bool isLeft = false;
  int fun = 0, liar = 0, quality = 0, community = 0;
  bool selectable = true;
  std::string selectedType;
  /// For each value: 0 as it was, 1 raised (green), 2 lowered (red).
  std::array<int, 4> colorCount{};

 private:
  enum Flash { normal, raised, lowered };

  void OnShow() override;
  void Update(float dt) override;
  engine::Routine FlashRoutine(Changes changes);
  std::array<int, 4> Values() const { return {fun, liar, quality, community}; }

  engine::Animator& decisionCardAnim;
  engine::Text& askTxt;
  engine::Text& leftTxt;
  engine::Text& rightTxt;
  engine::Image& bg;
  engine::Element& mybgImage;
  std::array<engine::Element*, 4> bars;
  std::array<engine::Object*, 4> markers;
  std::array<engine::Color, 4> shownColors;
  bool hovered = false;
  const float colorSpeed = 10;
};

/// One half of the card: touching it gives its answer.
class SelectDecision : public engine::Component {
 public:
  SelectDecision(engine::Object& object, bool isLeft);

 private:
  void Update(float dt) override;

  const bool isLeft;
  bool wasHovered = false;
};

/// Puts a question to the streamer now and then while live, in the categories where viewers ask them.
class StreamDecisionManager : public engine::Component, public engine::Shared<StreamDecisionManager> {
 public:
  /// `cards` is the list of all cards, each with the list that it belongs to.
  StreamDecisionManager(engine::Object& object, const engine::DataNode& cards, DecisionPanel& decisionPanel);

  void ShowDecision();
  void ShowNewDecision();

  std::vector<DecisionCard> generalCard, justChattingCard, theMitcherCard;
  DecisionCard startStreamCard;
  const DecisionCard* _myCard = nullptr;
  bool decisionIsComing = true;
  bool startstreamcardshowing = false;

 private:
  void Update(float dt) override;

  DecisionPanel& decisionPanel;
};

}  // namespace streaming
