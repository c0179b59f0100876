/*
 * Pieces are XML templates: they are defined first, then user XML is expanded against them, with
 * parameters, slots, repeats and local values filled in. Expanded does both steps, and Outline
 * flattens the result into one line that can be compared. Errors must name the file in which the
 * mistake was written, pieces.xml or user.xml.
 */
#include "engine/data/pieces.h"

#include "tests/engine/stage_test_base.h"

namespace engine {
namespace {

/// "kind[name=value](children)"
std::string Outline(const DataNode& node) {
  // Text content, when there is some, follows the kind after a colon, as in a:n0.
  std::string text = node.kind + (node.content.empty() ? "" : ":" + node.content);
  for (const auto& attribute : node.attributes) text += "[" + attribute.name + "=" + attribute.value + "]";
  for (const DataNode& child : node.children) text += "(" + Outline(child) + ")";
  return text;
}

DataNode Expanded(std::string_view xml, std::string wrapper = {}) {
  Pieces pieces(std::move(wrapper));
  DataNode file = ParseXml(R"(<pieces>
    <piece name="leg" h="1" top="{h * 2}"> <box size="{h} {top}" color="oak"/> </piece>
    <piece name="card"> <panel> <head/> <slot/> <foot/> </panel> </piece>
    <piece name="dialog"> <card> <row> <slot/> </row> </card> </piece>
    <piece name="loop"> <loop/> </piece>
    <piece name="nosy"> <box size="{outer}"/> </piece>
  </pieces>)",
                           "pieces.xml");
  for (DataNode& piece : file.children) pieces.Define(std::move(piece));
  return pieces.Expand(ParseXml(xml, "user.xml"));
}

TEST(Pieces, AreExpanded) {
  // An attribute that the piece declares is a parameter, so h='3' makes top 6, while color goes to
  // the box inside. Children fill the slot, or are added to the box when leg has none. A let
  // inside g ends with g, so the last x is 1 again.
  const std::pair<const char*, const char*> cases[] = {
      {"<leg/>", "box[size=1 2][color=oak]"},
      {"<leg h='3' color='ink'><knob/></leg>", "box[size=3 6][color=ink](knob)"},
      {"<card><a/><b/></card>", "panel(head)(a)(b)(foot)"},
      {"<dialog><a/></dialog>", "panel(head)(row(a))(foot)"},
      {"<m><repeat count='3'><a if='i != 1'>n{i}</a></repeat></m>", "m(a:n0)(a:n2)"},
      {"<m><repeat over='x y' as='w'><repeat count='1'><a v='{w}{i}'/></repeat></repeat></m>",
       "m(a[v=x0])(a[v=y0])"},
      {"<m><let x='1'/><g><let x='{x + 1}'/><a v='{x}'/></g><a v='{x}'/></m>", "m(g(a[v=2]))(a[v=1])"},
  };
  for (const auto& [xml, outline] : cases) EXPECT_EQ(Outline(Expanded(xml)), outline);
  // With a wrapper, at goes on the group around the piece and box keeps only its own attributes.
  EXPECT_EQ(Outline(Expanded("<leg at='5'/>", "group")), "group[at=5](box[size=1 2][color=oak])");
}

TEST(Pieces, AMistakeIsNamedWhereItWasWritten) {
  // A piece does not see the values around its use, so the outer set by the user is unknown inside
  // nosy.
  const std::pair<const char*, const char*> cases[] = {
      {"<loop/>", "pieces.xml:5: <loop> uses itself"},
      {"<m><let outer='1'/><nosy/></m>", "pieces.xml:6: size=\"{outer}\" of <box> cannot be worked out"},
      {"<m>\n<slot/></m>", "user.xml:2: a <slot> belongs in a piece"},
      {"<m>\n<repeat count='1' ass='j'/></m>", "user.xml:2: ass=\"j\" of <repeat> means nothing here"},
  };
  for (const auto& [xml, message] : cases) {
    EXPECT_THAT(DataErrorOf([xml = xml] { Expanded(xml); }), testing::StartsWith(message));
  }
  // The color came from the user's tag, so the error points there although box was written in
  // pieces.xml.
  EXPECT_THAT(DataErrorOf([] { Expanded("\n\n<leg color='x'/>").Get<int>("color"); }),
              testing::StartsWith("user.xml:3:"));
}

}  // namespace
}  // namespace engine
