#include <filesystem>
#include <fstream>

#include "engine/ui/text.h"
#include "tests/engine/ui/interface_test_base.h"

namespace engine {
namespace {

using ScreenFiles = InterfaceTestBase;
using testing::HasSubstr;

TEST_F(ScreenFiles, MistakesAreToldWithTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<rwo/>", "<rwo> means nothing here"},
      {"<row gapp='s'/>", "gapp=\"s\" of <row> means nothing here"},
      {"<button lable='Go'/>", "lable"},
      {"<row gap='huge'/>", "which has: l m s xl xs"},
      {"<row pad='1 2 3'/>", "one, two or four"},
      {"<row width='wide'/>", "units, a percentage or auto"},
      {"<text style='title loud'/>", "'loud'"},
      {"<stack fill='accent*x'/>", "is not a colour"},
      {"<stack hovered-width='3'/>", "means nothing here"},
      {"<icon name='no-such'/>", "no-such"},
      {"<button>Go</button>", "words belong"},
      {"<slider min='2' max='1'/>", "below min"},
      {"<template><row/><row/></template>", "exactly one"},
  };
  for (const auto& [xml, reason] : cases) {
    const std::string error = DataErrorOf([&] { Show(fmt::format("\n{}", xml)); });
    EXPECT_THAT(error, HasSubstr(reason));
    EXPECT_THAT(error, testing::ContainsRegex("^(text:2|data/screens/pieces/.*): "));
  }
  EXPECT_THAT(DataErrorOf([&] { screens.Get("no/such"); }), HasSubstr("data/screens/no/such.xml"));
}

TEST_F(ScreenFiles, AComponentJoinsThePiecesRootOnceTheTreeStands) {
  std::string owner;
  componentKinds.Define("probe", [&](Object& object, const DataNode&) {
    owner = object.name;
    object.Find<Text>("later");
  });
  Show("<dialog id='panel'><probe/><text id='later'/></dialog>");
  EXPECT_EQ(owner, "panel");
}

TEST_F(ScreenFiles, WrittenTextsFollowTheLanguageEvenWhileHidden) {
  std::filesystem::create_directories(localeFolder + "/de");
  std::ofstream(localeFolder + "/de/test.po") << "msgid \"Yes\"\nmsgstr \"Ja\"\n";
  Show(
      R"(<text id="a" hidden="true">Yes</text> <text id="raw" raw="true">Yes</text> <text id="set">Yes</text>)");
  Find<Text>("set").SetText("<b>Yes");
  translations.SetLanguage("de");
  EXPECT_EQ(Find<Text>("a").PlainText(), "Ja");
  EXPECT_EQ(Find<Text>("raw").PlainText(), "Yes");
  EXPECT_EQ(Find<Text>("set").PlainText(), "<b>Yes");
}

TEST_F(ScreenFiles, TheSharedPiecesFitEveryWindow) {
  Show(R"(<window title="Mail" size="600 400"><header icon="email" title="Inbox" detail="Two new"/></window>
          <panel icon="bank" title="Bank" close="Close"><divider/><ring value="0.5"/><field hint="Name"/></panel>
          <dialog icon="flash" title="Bills" close="Close">
            <scroll grow="1"><repeat count="30"><list-row icon="flash" title="Power" detail="Due"/></repeat></scroll>
            <row><toggle label="All"/><toggle type="tab" icon="home" label="Home"/><button id="Pay" label="Pay"/></row>
          </dialog>)");
  for (const glm::ivec2& size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2400, 1080)}) {
    display.size = size;
    for (const ShownElement& shown : ListShown()) EXPECT_FALSE(shown.isCut) << shown.text;
    EXPECT_TRUE(PixelToTouch(Find("Pay")));
  }
}

TEST_F(ScreenFiles, ATextThatIsPushedOutOfItsPanelIsReported) {
  Show("<column size='200 30'><text>One</text><text>Two</text></column>");
  const auto shown = ListShown();
  ASSERT_EQ(shown.size(), 2);
  EXPECT_FALSE(shown[0].isCut);
  EXPECT_TRUE(shown[1].isCut);
}

}  // namespace
}  // namespace engine
