/*
 * Loads configuration files and compares the resulting fields, or the error text when a file is
 * faulty. Most XML is written into a temporary folder first; one test loads the example kept with
 * the documentation instead. The faulty sections share one table that pairs each with the reason
 * expected.
 */
#include "engine/app/config.h"

#include <fmt/core.h>

#include "tests/engine/stage_test_base.h"
#include "tests/engine/temporary_folder.h"

namespace engine {
namespace {

using testing::HasSubstr;

TEST(Config, ReadsEverySetting) {
  const TemporaryFolder folder;
  const Config config(folder.Write("config.xml", R"(<config>
    <feedback address="https://forms.example/a?b=1&amp;c=2" field="entry.7"/>
    <remote-config address="http://remote.example/"/>
    <advertising banner="b" interstitial="i" rewarded="r" native="n"/>
  </config>)"));
  EXPECT_EQ(config.feedbackAddress, "https://forms.example/a?b=1&c=2");
  EXPECT_EQ(config.feedbackField, "entry.7");
  EXPECT_EQ(config.remoteConfigAddress, "http://remote.example/");
  const Config::AdUnits& units = config.adUnits;
  // Joined in this order, the four one-letter units also show that none was swapped with another.
  EXPECT_EQ(units.banner + units.interstitial + units.rewarded + units.native, "birn");
}

TEST(Config, TheExampleLoadsAndNamesNoService) {
  const Config config(DataPath("../docs/config.example.xml"));
  // The joined text is empty only if each of the three fields is.
  EXPECT_EQ(config.feedbackAddress + config.remoteConfigAddress + config.adUnits.interstitial, "");
}

TEST(Config, AMistakeIsNamedWithItsFileAndLine) {
  std::string manyAttributes;
  // Seventeen attributes, a to q, are one more than the 16 that the reader allows.
  for (char name = 'a'; name < 'a' + 17; ++name) manyAttributes += fmt::format(" {}=\"\"", name);
  // The last section holds 65536 dashes, so its comment marks alone push the file over the size
  // limit.
  const struct {
    std::string section, reason;
  } cases[] = {
      {R"(<feedback address="file:///etc/passwd" field="a"/>)", "must begin with http"},
      {R"(<feedback address="http://forms.example"/>)", "is needed with an address"},
      {R"(<advertising baner="1"/>)", "baner=\"1\" of <advertising> means nothing here"},
      {"<remote-config>http://remote.example</remote-config>", "as attributes"},
      {"<feedback/><feedback/>", "given twice"},
      {"<adverts/>", "<adverts> means nothing here"},
      {"<feedback address=>", "attribute"},
      {"<feedback><address/></feedback>", "<address> lies deeper than the 2 levels"},
      {"<advertising" + manyAttributes + "/>", "<advertising> has more than the 16 attributes"},
      {"<!--" + std::string(64 * 1024, '-') + "-->", "longer than the 65536 bytes"},
  };
  const TemporaryFolder folder;
  for (const auto& [section, reason] : cases) {
    const std::string path = folder.Write("config.xml", "<config>\n" + section + "\n</config>");
    EXPECT_THAT(DataErrorOf([&] { Config config(path); }),
                AllOf(HasSubstr(path + ":2: "), HasSubstr(reason)));
  }
  EXPECT_THAT(DataErrorOf([&] { Config config(folder.PathOf("absent.xml")); }), HasSubstr("cannot be read"));
}

}  // namespace
}  // namespace engine
