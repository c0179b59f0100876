/*
 * Draws models as a grid of pictures with two caption lines each, and returns the pixels. Pictures
 * are made before painting starts, the cells are then filled row by row, and the texture is read
 * only after the painter has ended.
 */
#include "engine/model/contact_sheet.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/model/models.h"
#include "engine/text/text_layout.h"
#include "engine/ui/paint/painter.h"

namespace engine {
namespace {

constexpr int kCaptionHeight = 44;
// Left on every side of a cell's box, so neighbouring boxes stand 6 pixels apart.
constexpr float kGap = 3;
// Halfway between light and dark, so that white and black things both stand out.
constexpr Color kCellColor{0.66f, 0.69f, 0.74f};
constexpr Color kSheetColor{0.13f, 0.12f, 0.17f};

std::string Measures(const DataNode& use) {
  const Bounds bounds = Models::Instance->BoundsOf(use);
  const Vec3 size = bounds.IsEmpty() ? Vec3(0) : bounds.Size();
  return fmt::format("{:.3g} × {:.3g} × {:.3g} m · {} △", size.x, size.y, size.z,
                     Models::Instance->TriangleCountOf(use));
}

void DrawLine(Painter& painter, Vec2 corner, float width, std::string_view text, float size, Weight weight) {
  TextLayout line;
  line.Set(text, {.size = size, .weight = weight, .align = TextAlign::center, .maxLines = 1}, width);
  painter.DrawText(corner, line);
}

}  // namespace

Pixels DrawContactSheet(std::span<const ContactSheetEntry> entries, int columns, int cellSize) {
  // At least one, so that an empty list still gives a sheet of one blank cell and the clamp below
  // has a valid range.
  const int count = std::max(static_cast<int>(entries.size()), 1);
  columns = std::clamp(columns, 1, count);
  const glm::ivec2 cell(cellSize, cellSize + kCaptionHeight);
  // All are compiled first, so that a mistake in one does not leave the painter half done.
  std::vector<Picture> pictures;
  for (const ContactSheetEntry& entry : entries)
    pictures.push_back(Models::Instance->PictureOf(entry.use, cellSize));

  // The rows are rounded up: 7 entries in 6 columns need (7 + 5) / 6 = 2.
  Texture sheet(cell * glm::ivec2(columns, (count + columns - 1) / columns));
  Painter painter;
  painter.Begin(sheet, 1, kSheetColor);
  for (int i = 0; i < std::ssize(entries); ++i) {
    const Vec2 corner = cell * glm::ivec2(i % columns, i / columns);
    const auto side = static_cast<float>(cellSize);
    painter.DrawBox({corner + kGap, Vec2(side - 2 * kGap)}, {.fill = kCellColor, .radii = Radii(6)});
    // The picture covers the full cell, gap included, so it must come after the box to lie on top.
    painter.DrawPicture({corner, Vec2(side)}, *pictures[i]);
    DrawLine(painter, corner + Vec2(0, side), side, entries[i].label, 15, Weight::bold);
    DrawLine(painter, corner + Vec2(0, side + 20), side, Measures(entries[i].use), 13, Weight::regular);
  }
  painter.End();
  return sheet.ReadPixels();
}

}  // namespace engine
