/*
 * Pins the command identifier enumeration and the three constant tables around it, so that a
 * renumbered, renamed or misplaced identifier fails a test. One test proves that the name table is
 * dense and in numeric order, and the fixed-number test relies on this when it uses a number as an
 * index. The remaining tests compare the two special lists with literal numbers and then with each
 * other.
 */
#include "commands/zaDiveDizu.Commands.IDs.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using Id = TzaDiveDizuCommandId;

// Turns identifiers into plain integers, keeping their order, so a failed comparison prints
// readable numbers.
std::vector<int> Numbers(std::span<const Id> AIds) {
  std::vector<int> numbers;
  for (Id id : AIds) numbers.push_back(static_cast<int>(id));
  return numbers;
}

TEST(CommandIds, AreStoredInSixteenBits) {
  static_assert(std::is_same_v<std::underlying_type_t<Id>, uint16_t>);
  EXPECT_EQ(TzaDiveDizuCommandIdCount, 338);
}

TEST(CommandIds, TableHoldsEveryValueOnceInNumericOrderWithUniqueNames) {
  ASSERT_EQ(TzaDiveDizuCommandIds.size(), 338u);
  std::set<std::string_view> names;
  for (size_t i = 0; i < TzaDiveDizuCommandIds.size(); ++i) {
    // Position must equal value. With 338 entries this means 0 to 337 without gap or repeat, and
    // it lets callers index the table by number.
    EXPECT_EQ(static_cast<size_t>(TzaDiveDizuCommandIds[i].Id), i);
    EXPECT_FALSE(TzaDiveDizuCommandIds[i].Name.empty());
    // The set's insert reports false in second when the name was already there, which exposes a
    // duplicate.
    EXPECT_TRUE(names.insert(TzaDiveDizuCommandIds[i].Name).second) << TzaDiveDizuCommandIds[i].Name;
  }
}

struct TIdCase {
  int Number;
  Id Value;
  std::string_view Name;
};

TEST(CommandIds, FixedNumbersMatchTheirNames) {
  const TIdCase cases[] = {
      {0, Id::None, "None"},
      {1, Id::ToggleShowWhitespace, "ToggleShowWhitespace"},
      {35, Id::Undo, "Undo"},
      {82, Id::FileNew, "FileNew"},
      {96, Id::Print, "Print"},
      {119, Id::EnterKey, "EnterKey"},
      {196, Id::ZoomPercent, "ZoomPercent"},
      {273, Id::ReplaceAllForward, "ReplaceAllForward"},
      {309, Id::ChangeFloatingObjectOutlineWeight, "ChangeFloatingObjectOutlineWeight"},
      {336, Id::ShowMergeDatabaseRecordsForm, "ShowMergeDatabaseRecordsForm"},
      {337, Id::EncryptDocument, "EncryptDocument"},
  };
  for (const TIdCase& c : cases) {
    EXPECT_EQ(static_cast<int>(c.Value), c.Number) << c.Name;
    EXPECT_EQ(TzaDiveDizuCommandIds[c.Number].Id, c.Value) << c.Name;
    EXPECT_EQ(TzaDiveDizuCommandIds[c.Number].Name, c.Name);
  }
}

TEST(CommandIds, IdentifiersWithoutClassAreTheFortyFourReservedNumbers) {
  const std::vector<int> expected{76,  77,  96,  97,  98,  99,  100, 110, 130, 131, 132, 133, 134, 135, 138,
                                  139, 140, 141, 142, 143, 153, 155, 156, 157, 159, 161, 177, 178, 181, 185,
                                  206, 207, 210, 217, 218, 226, 237, 238, 241, 316, 317, 319, 320, 333};
  // Vectors compare element by element, so the list must also keep this ascending order.
  EXPECT_EQ(Numbers(TzaDiveDizuCommandIdsWithoutClass), expected);
}

TEST(CommandIds, IdentifiersCreatedByClassOnlyAreTheFortyEight) {
  std::vector<int> expected;
  // The run 2 to 25 gives 24 numbers and the list below adds 24 more, making 48.
  for (int number = 2; number <= 25; ++number) expected.push_back(number);
  for (int number : {30, 31, 32, 33, 35, 48, 78, 79, 80, 81, 82, 83, 84, 112, 119, 147, 208, 211, 212, 270, 271,
                     323, 335, 337})
    expected.push_back(number);
  EXPECT_EQ(Numbers(TzaDiveDizuCommandIdsCreatedByClassOnly), expected);
}

TEST(CommandIds, ListsOutsideTheCommandTableNeitherOverlapNorHoldNone) {
  std::set<Id> without(TzaDiveDizuCommandIdsWithoutClass.begin(), TzaDiveDizuCommandIdsWithoutClass.end());
  std::set<Id> byClass(TzaDiveDizuCommandIdsCreatedByClassOnly.begin(),
                       TzaDiveDizuCommandIdsCreatedByClassOnly.end());
  // A set drops repeats, so a full count of 44 also proves that the list names no identifier
  // twice.
  EXPECT_EQ(without.size(), 44u);
  EXPECT_EQ(byClass.size(), 48u);
  for (Id id : without) EXPECT_FALSE(byClass.contains(id)) << static_cast<int>(id);
  EXPECT_FALSE(without.contains(Id::None));
  EXPECT_FALSE(byClass.contains(Id::None));
}

}  // namespace
