/*
 * Measures and draws the glyphs of one font face through FreeType. The public methods go through
 * `Open`, which loads the file the first time and afterwards returns the same face. Advances,
 * kerning and traced outlines are fractions of the font size, so they hold for any size, while
 * `Rasterize` works in pixels. Scalable faces are rendered from their outlines, and faces made of
 * colour bitmaps are scaled from their pictures. Both ways fill the one buffer `pixels`, so each
 * drawing overwrites the one before.
 */
#include "engine/text/font_face.h"

#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <fmt/core.h>
#include <stb_image_resize.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/glyph_contours.h"

namespace engine {
namespace {

constexpr int kChannels = 4;
// An emoji of 64 pixels, or a letter of twice that.
constexpr std::size_t kReservedPixels = 64 * 64 * kChannels;

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

// Replaces the glyph by its outer border, `spread` pixels further out, and frees the old one;
// hence the reference. If no stroker can be made, the glyph stays as it was.
void Grow(FT_Glyph& glyph, float spread) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(glyph->library, &stroker)) return;
  FT_Stroker_Set(stroker, ToFixed(spread), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

}  // namespace

FT_Face FontFace::Open() {
  if (face) return face;
  if (FT_New_Face(library, path.c_str(), indexInFile, &face)) {
    throw DataError(fmt::format("{}: the font cannot be read", path));
  }
  // A face of bitmaps needs one of its sizes selected before a glyph can be loaded; this takes the
  // first.
  if (FT_HAS_FIXED_SIZES(face)) FT_Select_Size(face, 0);
  advances.assign(face->num_glyphs, std::numeric_limits<float>::quiet_NaN());
  pixels.reserve(kReservedPixels);

  // FreeType reads only the old kind of kerning table, so stb reads the new one from FreeType's mapping.
  const unsigned char* file = face->stream->base;
  // The tables point into the font's mapping, so they are valid only while the face is open.
  // Without a mapping there are none, and `Kerning` gives 0.
  stbtt_fontinfo tables;
  if (file && stbtt_InitFont(&tables, file, stbtt_GetFontOffsetForIndex(file, indexInFile))) {
    kerningTables = tables;
  }
  return face;
}

std::uint16_t FontFace::IndexOf(char32_t character) { return FT_Get_Char_Index(Open(), character); }

std::uint16_t FontFace::IndexOfName(const std::string& name) {
  return FT_Get_Name_Index(Open(), name.c_str());
}

float FontFace::Advance(std::uint16_t index) {
  Open();
  if (index >= advances.size()) return 0;
  float& advance = advances[index];
  if (!std::isnan(advance)) return advance;
  // Set before the attempt, so that a glyph that cannot be loaded is remembered as 0 and not tried
  // again.
  advance = 0;
  if (FT_IS_SCALABLE(face)) {
    FT_Fixed units = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &units);
    advance = static_cast<float>(units) / face->units_per_EM;
  } else if (!FT_Load_Glyph(face, index, FT_LOAD_COLOR | FT_LOAD_BITMAP_METRICS_ONLY)) {
    // Both sides are in 64ths of a pixel: an advance of 80 pixels in a bitmap size of 64 gives
    // 5120 / 4096 = 1.25.
    advance = static_cast<float>(face->glyph->advance.x) / ToFixed(face->size->metrics.x_ppem);
  }
  return advance;
}

float FontFace::Kerning(std::uint16_t left, std::uint16_t right) {
  Open();
  if (!kerningTables) return 0;
  return static_cast<float>(stbtt_GetGlyphKernAdvance(&*kerningTables, left, right)) / face->units_per_EM;
}

GlyphImage FontFace::Rasterize(std::uint16_t index, float size, float shift, float spread) {
  if (!FT_IS_SCALABLE(Open())) return ScaleColorBitmap(index, size);

  FT_Glyph glyph = nullptr;
  // With a resolution of 0 FreeType assumes 72 dots an inch, where a point is a pixel, so `size`
  // counts in pixels.
  if (FT_Set_Char_Size(face, 0, ToFixed(size), 0, 0) ||
      FT_Load_Glyph(face, index, hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING) ||
      FT_Get_Glyph(face->glyph, &glyph)) {
    return {};
  }
  if (spread > 0) Grow(glyph, spread);

  GlyphImage image;
  FT_Vector origin{ToFixed(shift), 0};
  // On success the outline is freed and `glyph` is the bitmap; on failure it is still the outline.
  // Either way it is released once, below.
  if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/true)) {
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = drawn.bitmap;
    pixels.resize(bitmap.width * bitmap.rows);
    for (unsigned row = 0; row < bitmap.rows; ++row) {
      // Rows are copied one at a time because the pitch may be wider than the row.
      std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width, pixels.begin() + row * bitmap.width);
    }
    // FreeType measures the top upwards from the baseline and the offset runs downwards: a top of
    // 12 becomes -12.
    image = {.size = {bitmap.width, bitmap.rows}, .offset = {drawn.left, -drawn.top}, .pixels = pixels};
  }
  FT_Done_Glyph(glyph);
  return image;
}

GlyphImage FontFace::ScaleColorBitmap(std::uint16_t index, float size) {
  if (FT_Load_Glyph(face, index, FT_LOAD_COLOR)) return {};
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};

  const float scale = size / face->size->metrics.y_ppem;
  // A picture of 136 by 128 in a bitmap size of 128, asked for at 32, has a scale of 0.25 and
  // becomes 34 by 32. A side never shrinks below one pixel.
  const glm::ivec2 scaled = glm::max(glm::round(Vec2(bitmap.width, bitmap.rows) * scale), Vec2(1));
  pixels.resize(scaled.x * scaled.y * kChannels);
  stbir_resize_uint8(bitmap.buffer, bitmap.width, bitmap.rows, bitmap.pitch, pixels.data(), scaled.x,
                     scaled.y, 0, kChannels);
  // Red and blue change places, as FreeType gives BGRA.
  for (std::size_t i = 0; i < pixels.size(); i += kChannels) std::swap(pixels[i], pixels[i + 2]);
  return {.size = scaled,
          .offset = glm::round(Vec2(face->glyph->bitmap_left, -face->glyph->bitmap_top) * scale),
          .colored = true,
          .pixels = pixels};
}

void FontFace::Trace(std::uint16_t index, Vec2 pen, Lettering& into) {
  // A face of bitmaps has no outlines and adds nothing. Loaded unscaled, the points are in font
  // units, which the factor below turns into fractions of the font size.
  if (!FT_IS_SCALABLE(Open()) || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE)) return;
  AddShapes(FlattenContours(face->glyph->outline, 1.0f / face->units_per_EM, pen), into);
}

}  // namespace engine
