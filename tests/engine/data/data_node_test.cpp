/*
 * XML is turned into data nodes, whose attributes are read by type and whose text knows its line,
 * while mistakes give errors with file, line and reason. Reading leaves a mark that the tests rely
 * on: an attribute asked for counts as read, and RejectUnread complains about one that was not.
 */
#include "tests/engine/stage_test_base.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Data : public testing::Test {
 protected:
  // Get<Color> is not handed a palette, so this one must be alive while colours are read. dark
  // refers to red and halves it, giving 0.5, 0, 0.
  Palette palette{
      ParseXml("<palette><color name='red' value='#ff0000'/><color name='dark' value='red*0.5'/></palette>")};
};

TEST_F(Data, AttributesAreReadByType) {
  const DataNode node =
      ParseXml("<a on='true' n='-3' at='1 2.5 3' all='2' points='0 1, 2 3' color='dark/0.25'> hi </a>");
  EXPECT_TRUE(node.Get<bool>("on"));
  EXPECT_EQ(node.Get("n", 7), -3);
  EXPECT_EQ(node.Get("absent", 7), 7);
  EXPECT_EQ(node.Get<Vec3>("at"), Vec3(1, 2.5f, 3));
  // One number fills all four parts.
  EXPECT_EQ(node.Get<Vec4>("all"), Vec4(2));
  EXPECT_THAT(node.Get<std::vector<float>>("points"), ElementsAre(0, 1, 2, 3));
  // The number after the slash sets the opacity, so dark gains 0.25 as its fourth part.
  EXPECT_EQ(node.Get<Color>("color"), (Color{0.5f, 0, 0, 0.25f}));
  EXPECT_EQ(node.content, "hi");
  // Passes because every attribute above has been asked for; one added to the XML must be read
  // here too.
  EXPECT_NO_THROW(node.RejectUnread());
}

TEST_F(Data, AMistakeNamesItsFileLineAndReason) {
  const DataNode root =
      ParseXml("<a>\n<!-- two\nlines -->\n<b n='1.5' word='x' pair='1 2' typo='1'/>\n</a>", "f.xml");
  const DataNode& b = root.Child("b");
  // The order matters: the first cases ask for n, word and pair, and even a failed read counts, so
  // RejectUnread finds only typo.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { b.Get<int>("n"); }, "f.xml:4: n=\"1.5\" of <b> is not a whole number"},
      {[&] { b.Get("word", 1.0f); }, "f.xml:4: word=\"x\" of <b> is not a number"},
      {[&] { b.Get<bool>("word"); }, "f.xml:4: word=\"x\" of <b> must be one of: true false"},
      {[&] { b.Get<Color>("word"); }, "f.xml:4: word=\"x\" of <b> is not a colour"},
      {[&] { b.Get<Vec3>("pair"); }, "f.xml:4: pair=\"1 2\" of <b> needs 3 numbers"},
      {[&] { b.Text("absent"); }, "f.xml:4: absent of <b> is missing"},
      {[&] { root.RejectUnread(); }, "f.xml:4: typo=\"1\" of <b> means nothing here"},
      {[&] { root.Child("c"); }, "f.xml:1: <a> needs a <c>"},
      {[] { ParseXml("<a>\n<b>\n</a>\n", "f.xml"); }, "f.xml:3: "},
      {[] { ParseXml("<a n='1' n='2'/>", "f.xml"); }, "f.xml:1: n=\"1\" of <a> is given twice"},
      {[] { LoadData("absent.xml"); }, "data/absent.xml: the file cannot be read"},
      {[] { LoadDataFolder("absent"); }, "data/absent: no such folder"},
  };
  for (const auto& [load, message] : cases) EXPECT_THAT(DataErrorOf(load), StartsWith(message));
}

TEST_F(Data, TheTextBetweenTagsKnowsTheLineThatItBeginsOn) {
  const DataNode root = ParseXml("<a>\n<b>\n\n  ##\n  #.\n</b><c x='1'\n>..</c><d/></a>");
  EXPECT_EQ(root.Child("b").content, "##\n  #.");
  EXPECT_EQ(root.Child("b").contentLine, 4);
  EXPECT_EQ(root.Child("c").contentLine, 7);
  EXPECT_EQ(root.Child("d").contentLine, 0);
}

TEST_F(Data, AFoldersFilesAreKnownByTheirPathUnderData) {
  for (const DataNode& file : LoadDataFolder("world")) EXPECT_THAT(file.Where(), StartsWith("data/world/"));
}

}  // namespace
}  // namespace engine
