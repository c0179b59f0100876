/*
 * Checks how typed keys read and write the store. A key holds only a name and a type and finds the
 * living Store by itself, so a test just has to keep one alive; that the variable is const does
 * not stop keys from writing.
 */
#include "engine/store/key.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Key<int> kCount{"count"};
constexpr Key<float> kScore{"score"};
constexpr Key<std::string> kTitle{"title"};

TEST(Key, AbsentIsToldFromZeroAndEmpty) {
  const Store store;
  EXPECT_EQ(kCount.Find(), std::nullopt);
  EXPECT_EQ(kScore.Get(), 0);
  EXPECT_EQ(kTitle.GetOr("none"), "none");
  EXPECT_TRUE(kTitle.Is(""));

  kCount.Set(0);
  kTitle.Set("");
  EXPECT_EQ(kCount.GetOr(7), 0);
  EXPECT_TRUE(kTitle.Exists());
  EXPECT_FALSE(kTitle.Is("a"));
  EXPECT_FALSE(Key<int>{"Count"}.Exists());
}

TEST(Key, AnotherTypeOrANumberThatIsNotFiniteReadsAsAbsent) {
  Store store;
  for (const Store::Value& value :
       {Store::Value(3), Store::Value("3"), Store::Value(NAN), Store::Value(INFINITY)}) {
    // Even the whole number 3 is not a float here. Add then counts from zero and replaces the
    // value, whatever its type was.
    store.Set("score", value);
    EXPECT_FALSE(kScore.Exists());
    kScore.Add(2.5f);
    EXPECT_EQ(kScore.Get(), 2.5f);
  }
}

TEST(Key, AddingNeverWrapsRound) {
  const Store store;
  kCount.Set(std::numeric_limits<int>::max() - 1);
  // Plain addition would overflow here; the sum stops at the largest int instead.
  kCount.Add(5);
  EXPECT_EQ(kCount.Get(), std::numeric_limits<int>::max());
}

TEST(Key, IsPutTogetherFromNamesAndNumbers) {
  EXPECT_EQ(kCount.Of("Shelf").name, "Shelfcount");
  EXPECT_EQ(kCount.For("Shelf").name, "countShelf");
  EXPECT_EQ(kCount.Numbered(12).Of("Shelf").name, "Shelfcount12");
}

}  // namespace
}  // namespace engine
