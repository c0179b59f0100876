#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace engine {
class AudioSource;
class DataNode;
class Image;
class Text;
}  // namespace engine

namespace computer {

/// One knife skin of the cases, and what it sells for.
struct Knife {
  engine::Picture skinIcon;
  std::string itemName;
  float itemPrice = 0;
};

/// A cell of the strip, as it shows.
class Skins : public engine::Component {
 public:
  explicit Skins(engine::Object& object);

  void SetSkin(const Knife& skin);

  engine::Image& skinImage;
  const Knife* mySkin = nullptr;

 private:
  engine::Object& tierBar;
};

/// Blade Crate: four cases of knife skins by price. The strip of skins from the chosen case runs past the
/// pointer and slows to a stop over ten seconds; the skin under the pointer is sold at once to the card.
class SkinCase : public engine::Component {
 public:
  enum class Case { low, normal, high, rare };
  static constexpr std::array<float, 4> kPrices{20, 50, 200, 400};
  /// The strip's cells, as many as its longest run needs beyond the pointer.
  static constexpr int kStripCells = 280;
  /// From one cell's left edge to the next's, in the layout's units.
  static constexpr float kCellPitch = 150;
  /// A cell's own width: the rest of the pitch is the gap before the next.
  static constexpr float kCellWidth = 140;
  static constexpr int kShownCells = 9;

  SkinCase(engine::Object& object, const engine::DataNode& tuning);

  void SelectLowCase() { Select(Case::low); }
  void SelectNormalCase() { Select(Case::normal); }
  void SelectHighCase() { Select(Case::high); }
  void SelectRareCase() { Select(Case::rare); }
  void OpenAgain();
  void BackCases();

  const std::vector<Knife>& Contents(Case which) const { return cases.at(static_cast<std::size_t>(which)); }
  /// The cell under the pointer where the strip stands now, or the nearer one when it is between two.
  int CellAtPointer() const;

  std::vector<Knife> knives;
  std::array<bool, 4> chosen{};
  /// The skins of the strip's cells, from its start.
  std::vector<const Knife*> skinBoxs;
  /// How far the strip has moved left from its start.
  float mainBoxX = 0;
  const Knife* winSkin = nullptr;
  bool startskinsBool = false;
  float timer = 0;
  float speed = 0;
  engine::Object& selectCasesPanel;
  engine::Object& casespinPanel;
  engine::Object& winPanel;

 private:
  void OnShow() override;
  void FixedUpdate(float dt) override;
  void Select(Case which);
  bool Pay(Case which);
  void StartSkin(Case which);
  void ResetSkin();
  void ShowStrip();
  void WinSkins();
  float PointerX() const;

  std::array<std::vector<Knife>, 4> cases;
  std::array<Skins*, kShownCells> shown{};
  engine::Object& mainBox;
  engine::Text& winSkinName;
  engine::Text& winSkinPrice;
  engine::Text& cardmoneyTxt;
  engine::Image& winSkinImage;
  engine::AudioSource& mySource;
  int lastCell = -1;
};

}  // namespace computer
