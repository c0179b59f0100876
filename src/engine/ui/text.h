#pragma once

#include <string>
#include <string_view>

#include "engine/text/text_layout.h"
#include "engine/ui/element.h"

namespace engine {

/// An element that shows words. Setting the words that it already shows costs nothing.
class Text : public Element {
 public:
  Text(Object& object, const DataNode& node);

  /// Shown as it stands, so it is safe for what a player has typed.
  void SetText(std::string_view value) { english.clear(), Show(value, false); }
  void SetMarkup(std::string_view value) { english.clear(), Show(value, true); }
  /// Shown in the player's language, now and after a change of language.
  void SetTranslated(std::string_view value);
  void Retranslate();
  /// With its markup, if it has any.
  const std::string& GetText() const { return words; }
  std::string PlainText() const { return isMarkup ? WithoutMarkup(words) : words; }

  /// Whether some of it is lost or spills out of its box, although it has been made as small as may be.
  bool IsCut();
  /// The caret before a byte of the text, from the element's corner, and the byte nearest to a point.
  Rect CaretAt(std::size_t offset);
  std::size_t OffsetAt(Vec2 point);

 private:
  float ContentWidth() override;
  float ContentHeight(float width) override;
  void PaintContent(Painter& painter, const Rect& inner, const Surroundings& around) override;

  void Show(std::string_view value, bool markup);
  TextStyle WantedStyle() const;
  void Set(const TextStyle& textStyle, float width);
  void Fit(Vec2 room);
  /// Fits the words into its box, and gives their corner.
  Vec2 Settle();

  std::string words;
  std::string english;
  bool isMarkup = false;

  TextLayout layout;
  std::optional<std::pair<TextStyle, float>> laidOutFor;
  std::optional<std::pair<TextStyle, Vec2>> fittedFor;
};

}  // namespace engine
