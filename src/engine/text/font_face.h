#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <stb_truetype.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/text/fonts.h"

namespace engine {

/// One face of one font file, which is opened at its first use. Only `Fonts` uses it.
class FontFace {
 public:
  FontFace(FT_Library library, std::string path, int indexInFile)
      : library(library), path(std::move(path)), indexInFile(indexInFile) {}

  /// 0 when it has no such glyph.
  std::uint16_t IndexOf(char32_t character);
  std::uint16_t IndexOfName(const std::string& name);

  float Advance(std::uint16_t index);
  float Kerning(std::uint16_t left, std::uint16_t right);
  GlyphImage Rasterize(std::uint16_t index, float size, float shift, float spread);
  /// Adds the glyph's blots with their pen at a point.
  void Trace(std::uint16_t index, Vec2 pen, Lettering& into);

  /// Letters are pulled onto the rows of pixels; icons keep their shape.
  bool hinted = true;

 private:
  FT_Face Open();
  GlyphImage ScaleColorBitmap(std::uint16_t index, float size);

  FT_Library library;
  std::string path;
  int indexInFile;
  FT_Face face = nullptr;  // freed with the library
  std::optional<stbtt_fontinfo> kerningTables;
  // Made as the face opens, so that neither grows while a frame is drawn: one advance a glyph, NaN until
  // it is first asked for, and room for the pixels of a glyph of the common sizes.
  std::vector<float> advances;
  std::vector<std::uint8_t> pixels;
};

}  // namespace engine
