/*
 * Checks which field is found for a selection given by two positions in the main story. Each test
 * builds its fields from markup, moves the model's selection and asks the controller either for
 * the field at the selection's start or for the topmost field around both ends. Every mark takes
 * one position, so the expected positions can be counted from the markup.
 */
#include "model/zaDiveDizu.DocumentModel.Fields.Controller.h"

#include "TestFieldStory.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmo::test;

namespace {

class FieldController : public ::testing::Test {
protected:
  // Fields in the order their results end.
  std::vector<TdxField*> Build(const std::u16string& AMarkup) { return BuildFields(*Model.GetPieceTable(), AMarkup); }
  // Moves the model's one selection, so the returned reference shows the latest call's range and
  // has to be used before the next call.
  const TdxSelection& Select(int32_t AStart, int32_t AEnd) {
    TdxSelection& selection = *Model.GetSelection();
    selection.SetStart(AStart);
    selection.SetEnd(AEnd);
    return selection;
  }

  TdxDocumentModel Model;
};

struct TCase {
  const char* Name;
  int32_t Start;
  int32_t End;
  bool Found;
};

TEST_F(FieldController, TheSelectionMustEndInItsStartFieldOrRightAfterIt) {
  // a=0, code start 1, " PAGE " 2..7, separator 8, "3" 9, end mark 10, "bc" 11..12
  TdxField* page = Build(u"a{ PAGE |3}bc")[0];
  // The end mark is at 10, so an end of 11 still counts as this field, while 12 lies past it.
  const TCase cases[] = {
      {"inside the code", 2, 4, true},
      {"the whole field, ending right after it", 1, 11, true},
      {"from the result into the text after it", 9, 12, false},
      {"starting before the field", 0, 4, false},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(TdxFieldController::FindFieldBySelection(Select(c.Start, c.End)), c.Found ? page : nullptr) << c.Name;
}

TEST_F(FieldController, TheTopmostFieldIsTheOneThatHoldsTheOther) {
  // outer code start 0, " IF " 1..4, inner code start 5, "x" 6, inner separator 7,
  // "1" 8, inner end 9, outer separator 10, "2" 11, outer end 12
  const std::vector<TdxField*> fields = Build(u"{ IF {x|1}|2}");
  TdxField* inner = fields[0];
  TdxField* outer = fields[1];
  // Position 1 belongs to the outer field and 6 to the inner one, so the plain search fails while
  // the topmost search answers the holder.
  EXPECT_EQ(TdxFieldController::FindFieldBySelection(Select(1, 6)), nullptr);
  EXPECT_EQ(TdxFieldController::FindTopmostFieldBySelection(Select(1, 6)), outer);
  EXPECT_EQ(TdxFieldController::FindTopmostFieldBySelection(Select(6, 11)), outer);
  EXPECT_EQ(TdxFieldController::FindTopmostFieldBySelection(Select(6, 6)), inner);
}

TEST_F(FieldController, NeighbouringFieldsHaveNoTopmostOne) {
  // first code start 0, " A" 1..2, separator 3, "1" 4, end 5; second code start 6, " B" 7..8
  Build(u"{ A|1}{ B|2}");
  // Position 1 lies in the first field and 7 in the second, and neither holds the other.
  EXPECT_EQ(TdxFieldController::FindTopmostFieldBySelection(Select(1, 7)), nullptr);
}

}  // namespace
