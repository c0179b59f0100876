/*
 * Finds a glyph for each character and icon name, and sends requests about a glyph to the face it
 * came from. The constructor reads `fonts.xml` and registers the faces for text, Han characters,
 * icons and emoji in one list, and a `Glyph` carries its face's place in that list. Characters are
 * looked up in the text face, then among the emoji, then in a Han family that suits the current
 * language. The outline methods put traced glyphs together in units of the font size.
 */
#include "engine/text/fonts.h"

#include <array>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/string_map.h"
#include "engine/data/data_files.h"
#include "engine/text/font_face.h"
#include "engine/text/translation.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

using FaceId = decltype(Glyph::face);

/// A face for each weight.
struct Family {
  // The weight's numeric value is the index, so the values must run from 0 and stay below the size
  // of `kWeights`.
  FaceId Of(Weight weight) const { return faces[static_cast<int>(weight)]; }

  std::array<FaceId, std::size(kWeights)> faces{};
  std::string language;
};

constexpr char32_t kEmptyBox = U'□';

}  // namespace

struct Fonts::Library {
  Library() {
    if (FT_Init_FreeType(&freeType)) Panic("FreeType cannot start");
  }
  // This frees the faces that are still open. The `FontFace` objects go after it with their
  // pointers stale, so they must not use them as they are destroyed.
  ~Library() { FT_Done_FreeType(freeType); }

  FaceId AddFace(const DataNode& node, std::string_view attribute) {
    const std::filesystem::path path = folder / node.Text(attribute);
    // Checked here because a `FontFace` opens its file only at its first use, and a missing font
    // would otherwise show up in the middle of drawing.
    if (!std::filesystem::exists(path)) node.Fail(attribute, "is not installed in " + folder.string());
    // The number returned is a place in the list, so faces may be added but not removed or
    // reordered.
    faces.emplace_back(freeType, path, node.Get<int>("face", 0));
    return faces.size() - 1;
  }

  Family AddFamily(const DataNode& node) {
    Family family{.language = node.Text("language", "")};
    for (const auto& [name, weight] : kWeights) family.faces[static_cast<int>(weight)] = AddFace(node, name);
    return family;
  }

  // Languages draw some of the same Han characters differently. The choice is made at each call,
  // so a change of language counts from the next lookup. If no family matches, the first one
  // serves; the constructor makes sure that there is one.
  const Family& Han() const {
    for (const Family& family : han) {
      if (Translations::Instance && family.language == Translations::Instance->Language()) return family;
    }
    return han.front();
  }

  std::optional<Glyph> FindIn(FaceId face, char32_t character) {
    const std::uint16_t index = faces[face].IndexOf(character);
    return index ? std::optional(Glyph{face, index}) : std::nullopt;
  }

  // A character that both the text and the emoji have comes out as a letter. `FindEmoji` asks for
  // the picture alone.
  std::optional<Glyph> Find(char32_t character, Weight weight) {
    if (const auto letter = FindIn(text.Of(weight), character)) return letter;
    if (const auto picture = FindIn(emoji, character)) return picture;
    return FindIn(Han().Of(weight), character);
  }

  FT_Library freeType = nullptr;
  std::filesystem::path folder;
  std::vector<FontFace> faces;
  Family text;
  std::vector<Family> han;
  FaceId icons = 0;
  FaceId emoji = 0;
  StringMap<Glyph> knownIcons;
};

Fonts::Fonts() : library(std::make_unique<Library>()) {
  const DataNode fonts = LoadData("fonts.xml");
  library->folder = fonts.Text("folder");
  library->text = library->AddFamily(fonts.Child("text"));
  for (const DataNode& node : fonts.children) {
    if (node.kind == "han") library->han.push_back(library->AddFamily(node));
  }
  if (library->han.empty()) fonts.Fail("a <han> font is missing");
  library->icons = library->AddFace(fonts.Child("icons"), "file");
  library->faces[library->icons].hinted = false;
  library->emoji = library->AddFace(fonts.Child("emoji"), "file");
  // Comes last, once all the nodes and attributes in use have been read.
  fonts.RejectUnread();
}

Fonts::~Fonts() = default;

Glyph Fonts::Find(char32_t character, Weight weight) {
  // A character that no face has is shown as an empty box, and if even that is missing, as a
  // default `Glyph`.
  if (const auto glyph = library->Find(character, weight)) return *glyph;
  return library->Find(kEmptyBox, weight).value_or(Glyph{});
}

bool Fonts::Has(char32_t character) { return library->Find(character, Weight::regular).has_value(); }

std::optional<Glyph> Fonts::FindEmoji(char32_t character) {
  return library->FindIn(library->emoji, character);
}

std::optional<Glyph> Fonts::FindIcon(std::string_view name) {
  if (const auto known = library->knownIcons.find(name); known != library->knownIcons.end()) {
    return known->second;
  }
  // Index 0 means that the font has no such name. Only names that were found are remembered, so an
  // unknown one is looked up again each time.
  const Glyph icon{library->icons, library->faces[library->icons].IndexOfName(std::string(name))};
  if (icon.index == 0) return std::nullopt;
  library->knownIcons.emplace(name, icon);
  return icon;
}

Glyph Fonts::ReadIcon(const DataNode& node, std::string_view attribute) {
  const auto icon = FindIcon(node.Text(attribute));
  // `Fail` must not return, as the next line relies on there being an icon.
  if (!icon) node.Fail(attribute, "is not the name of an icon");
  return *icon;
}

float Fonts::Advance(Glyph glyph) { return library->faces[glyph.face].Advance(glyph.index); }

float Fonts::Kerning(Glyph left, Glyph right) {
  // Kerning tables know only the glyphs of their own font, so a pair from two faces gets none.
  return left.face == right.face ? library->faces[left.face].Kerning(left.index, right.index) : 0;
}

GlyphImage Fonts::Rasterize(Glyph glyph, float size, float shift, float spread) {
  return library->faces[glyph.face].Rasterize(glyph.index, size, shift, spread);
}

Lettering Fonts::TextOutline(std::string_view text, Weight weight) {
  Lettering outline;
  std::optional<Glyph> previous;
  // `DecodeCharacter` has to move `offset` on, as the loop does not.
  for (std::size_t offset = 0; offset < text.size();) {
    const Glyph glyph = Find(DecodeCharacter(text, offset), weight);
    // Kerning shifts the pen before the glyph is traced. With advances of 0.6 and 0.5 and a
    // kerning of -0.1, the second glyph starts at 0.5 and the width ends at 1.0.
    if (previous) outline.width += Kerning(*previous, glyph);
    library->faces[glyph.face].Trace(glyph.index, {outline.width, 0}, outline);
    outline.width += Advance(glyph);
    previous = glyph;
  }
  return outline;
}

Lettering Fonts::IconOutline(Glyph icon) {
  // An icon takes a full unit of width whatever its own advance, and its pen is moved by the gap
  // between `kIconMiddle` and one half.
  Lettering outline{.width = 1};
  library->faces[icon.face].Trace(icon.index, {0, 0.5f - kIconMiddle}, outline);
  return outline;
}

}  // namespace engine
