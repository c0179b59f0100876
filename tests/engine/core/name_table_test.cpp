/*
 * Entries of a name table must not move: addresses taken while 300 are added still match later
 * lookups, and iteration follows the order of creation.
 */
#include "engine/core/name_table.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(NameTable, FindsEachByItsNameAndKeepsEachWhereItWasMade) {
  NameTable<int> table;
  std::vector<int*> made;
  for (int i = 0; i < 300; ++i) made.push_back(&table.Get(fmt::format("name {}", i), i));
  // Get makes an entry only for a new name, so the 99 is dropped and the 7 stays.
  EXPECT_EQ(&table.Get("name 7", 99), made[7]) << "the one there already, as it was";
  EXPECT_EQ(*made[7], 7);
  for (int i = 0; i < 300; ++i) EXPECT_EQ(table.Find(fmt::format("name {}", i)), made[i]) << i;
  EXPECT_EQ(table.Find("name 300"), nullptr);
  EXPECT_EQ(table.Find(""), nullptr);
  EXPECT_EQ(table.Size(), 300u);
  int order = 0;
  for (const int& each : table) EXPECT_EQ(each, order++);
}

}  // namespace
}  // namespace engine
