/*
 * The tests check the translation between a list level's display format, such as "%0:s.", and an
 * editable document in which each placeholder is a field. SetDisplayFormat fills the editor's
 * document, and GetDisplayFormatString reads the format back from whatever the document then
 * holds, user edits included. The fixture joins two models: one owns the numbering list whose
 * levels supply the numbers, the other is the editor's text. A change to a level shows in the
 * editor only after Update or another SetDisplayFormat.
 */
#include "dialogs/zaDiveDizu.Dialogs.NumberFormat.h"

#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Copies unit by unit, which keeps ASCII text readable; the results go only into failure messages.
std::string Utf8(const TdxString& AText) { return std::string(AText.begin(), AText.end()); }

// A bare model as the editor.
class TModelEditor : public IdxNumberFormatEditor {
public:
  TdxDocumentModel& GetDocumentModel() override { return Model; }
  // Empties the existing model instead of replacing it, so references to Model stay valid. A
  // document whose end is at position 0 has nothing to delete, and the call is skipped.
  void CreateNewDocument() override {
    TdxPieceTable& story = *Model.GetPieceTable();
    const int32_t end = story.GetDocumentEndLogPosition();
    if (end > 0) story.DeleteContent(0, end, false);
  }
  void BeginUpdate() override { Model.BeginUpdate(); }
  void EndUpdate() override { Model.EndUpdate(); }
  TdxDocumentModel Model;
};

class NumberFormatTest : public ::testing::Test {
protected:
  // Runs before the first test of the suite, whichever test is picked, so no test relies on
  // another for it.
  static void SetUpTestSuite() { TdxFieldCalculatorService::InitializeClass(); }
  NumberFormatTest() {
    List = TdxDefaultNumberingListHelper::CreateDefaultMultilevelAbstractNumberingList(
        ListModel, ListModel.UnitConverter());
    Helper = std::make_unique<TdxDisplayFormatHelper>(Editor, List->GetLevels());
  }

  TdxPieceTable& Story() { return *Editor.Model.GetPieceTable(); }
  // What the editor shows: the fields' results and the text between them.
  TdxString Shown() {
    TdxString text;
    int32_t codeDepth = 0;
    const TdxTextRunCollection& runs = *Story().GetRuns();
    for (int32_t i = 0; i < runs.GetCount(); ++i) {
      const TdxTextRunBase* run = runs.GetItem(i);
      // Depth counts open field codes, and text is taken only at depth 0, which leaves out the
      // codes and keeps the results. The run that ends a result is ruled out by its own cast so
      // that its text is not added.
      if (dynamic_cast<const TdxFieldCodeStartRun*>(run))
        ++codeDepth;
      else if (dynamic_cast<const TdxFieldCodeEndRun*>(run))
        --codeDepth;
      else if (codeDepth == 0 && dynamic_cast<const TdxTextRun*>(run) && !dynamic_cast<const TdxFieldResultEndRun*>(run))
        text += Story().GetRunText(i);
    }
    return text;
  }
  int32_t FieldCount() { return Story().Fields().GetCount(); }
  // Changes the list's model only. The editor's text stays as it was until the caller refreshes
  // it.
  void SetLevel(int32_t ALevel, TzaDiveDizuNumberingFormat AFormat, int32_t AStart) {
    ListModel.BeginUpdate();
    TdxListLevelProperties& values = List->GetLevels().GetItem(ALevel).GetListLevelProperties();
    values.SetFormat(AFormat);
    values.SetStart(AStart);
    ListModel.EndUpdate();
  }

  // Members are destroyed in reverse order: the helper goes before the editor and the list it was
  // built on, and the list goes before its model.
  TdxDocumentModel ListModel;
  std::unique_ptr<TdxAbstractNumberingList> List;
  TModelEditor Editor;
  std::unique_ptr<TdxDisplayFormatHelper> Helper;
};

TEST_F(NumberFormatTest, FormatsShowFieldsAndTextAndReadBack) {
  struct TCase {
    const char16_t* Format;
    int32_t Fields;
    const char16_t* Shown;
    const char16_t* ReadBack;
  };
  // A doubled percent sign stands for one literal sign, so "%%%0:s" is a sign followed by the
  // number of level 0. A format with neither a placeholder nor a doubled sign gets the number of
  // level 0 in front: "x" shows as "1x" and reads back as "%0:sx".
  const TCase cases[] = {
      {u"%0:s.%1:s.", 2, u"1.1.", u"%0:s.%1:s."},
      {u"(%0:s)", 1, u"(1)", u"(%0:s)"},
      {u"%%%0:s", 1, u"%1", u"%%%0:s"},
      {u"%%", 0, u"%", u"%%"},
      {u"x", 1, u"1x", u"%0:sx"},
      {u"", 1, u"1", u"%0:s"},
  };
  for (const TCase& c : cases) {
    Helper->SetDisplayFormat(c.Format);
    EXPECT_EQ(FieldCount(), c.Fields) << Utf8(c.Format);
    EXPECT_EQ(Shown(), c.Shown) << Utf8(c.Format);
    EXPECT_EQ(Helper->GetDisplayFormatString(), c.ReadBack) << Utf8(c.Format);
  }
}

TEST_F(NumberFormatTest, ALevelsNumberFollowsItsStyleAndStart) {
  SetLevel(0, TzaDiveDizuNumberingFormat::LowerLetter, 1);
  Helper->SetDisplayFormat(u"(%0:s)");
  EXPECT_EQ(Shown(), u"(a)");
  SetLevel(0, TzaDiveDizuNumberingFormat::UpperRoman, 4);
  // The format is unchanged, so Update alone must recalculate the field: style UpperRoman with
  // start 4 gives IV.
  Helper->Update();
  EXPECT_EQ(Shown(), u"(IV)");
}

TEST_F(NumberFormatTest, TypedTextBecomesLiteralAndADeletedFieldLeavesNoPlaceholder) {
  Helper->SetDisplayFormat(u"%0:s.%1:s.");
  Editor.Model.BeginUpdate();
  Story().InsertText(Story().GetDocumentEndLogPosition(), u"a%");
  Editor.Model.EndUpdate();
  // The typed percent sign comes back doubled, or it would start a placeholder the next time the
  // format is set.
  EXPECT_EQ(Helper->GetDisplayFormatString(), u"%0:s.%1:s.a%%");
  Editor.Model.BeginUpdate();
  // Index 1 is the second field, the one made from %1:s.
  Story().DeleteFieldWithoutResult(*Story().Fields().GetItem(1));
  Editor.Model.EndUpdate();
  EXPECT_EQ(Helper->GetDisplayFormatString().find(u"%1:s"), TdxString::npos);
}

TEST_F(NumberFormatTest, AFieldThatIsNoneOfTheNineMergeFieldsIsDropped) {
  // The valid names are F0 to F8. The codes here have a number past the last level, another field
  // type, no name, and a name that is not a level's.
  for (const char16_t* code : {u"MERGEFIELD F9", u"PAGE", u"MERGEFIELD", u"MERGEFIELD Name"}) {
    Helper->SetDisplayFormat(u"a");
    Editor.Model.BeginUpdate();
    const TdxString text(code);
    // The position is taken before the insertion, so it marks the start of the text that
    // CreateField turns into a field code.
    const int32_t position = Story().GetDocumentEndLogPosition();
    Story().InsertText(position, text);
    Story().CreateField(position, static_cast<int32_t>(text.size()));
    Editor.Model.EndUpdate();
    EXPECT_EQ(Helper->GetDisplayFormatString(), u"%0:sa") << Utf8(code);
  }
  Helper->SetDisplayFormat(u"a");
  Editor.Model.BeginUpdate();
  const int32_t position = Story().GetDocumentEndLogPosition();
  Story().InsertText(position, u" mergefield  f2 ");
  // 16 is the length of the whole text, outer spaces included. Splitting at single spaces leaves
  // empty parts at the front and between the words, so the code is not recognised although it
  // names f2.
  Story().CreateField(position, 16);
  Editor.Model.EndUpdate();
  EXPECT_EQ(Helper->GetDisplayFormatString(), u"%0:sa") << "split at single spaces";
}

TEST_F(NumberFormatTest, FormatsThatCannotBeFilledAreKeptAsLiteralText) {
  TdxString many;
  for (int32_t i = 0; i < 3000; ++i) many += u"%0:s";
  // Joined from pieces because a null character inside a literal would end it, and a null escape
  // followed by 1 would be read as a single octal escape. The null is dropped from the shown text,
  // and the leading 1 is the number of level 0.
  const TdxString withMark = TdxString(u"a") + u'\0' + u"1b";
  struct TCase {
    TdxString Format;
    TdxString Shown;
  };
  const TCase cases[] = {{u"%9:s", u"%9:s"}, {u"%", u"%"}, {u"50%", u"50%"}, {many, many}, {withMark, u"1a1b"}};
  for (const TCase& c : cases) {
    ASSERT_NO_THROW(Helper->SetDisplayFormat(c.Format));
    EXPECT_LE(FieldCount(), TdxDisplayFormatHelper::MaxFields);
    EXPECT_EQ(Shown(), c.Shown) << Utf8(c.Format.substr(0, 10));
  }
  Helper->SetDisplayFormat(u"%9:s");
  // As literal text the percent sign reads back doubled, so the stored format no longer looks like
  // a placeholder.
  EXPECT_EQ(Helper->GetDisplayFormatString(), u"%%9:s");
}

TEST_F(NumberFormatTest, WhatReadsBackReadsBackTheSameAfterASecondTrip) {
  TdxString many;
  for (int32_t i = 0; i < 70; ++i) many += u"%1:s-";
  const TdxString formats[] = {u"%0:5s", u"%s%s", u"%d", u"%0:-3s.", u"%%%", u"a\rb", TdxString(1, u'\xD800'),
                               u"%8:s", u"%0:s%", many, u"%0:s%1:s%2:s%3:s%4:s%5:s%6:s%7:s%8:s",
                               // precisions that cut the level numbers short or drop them
                               u"%0:.0s", u"a%0:.0s", u"%0:.0s%%", u"%0:.1sx", u"%0:3.1s", u"%0:.1s%1:s"};
  // The first trip may rewrite a format, as "x" becomes "%0:sx", so its result is not compared
  // with the input. That result must then be stable: setting it again has to read back the same.
  for (const TdxString& format : formats) {
    ASSERT_NO_THROW(Helper->SetDisplayFormat(format));
    EXPECT_LE(FieldCount(), TdxDisplayFormatHelper::MaxFields);
    const TdxString first = Helper->GetDisplayFormatString();
    Helper->SetDisplayFormat(first);
    EXPECT_EQ(Helper->GetDisplayFormatString(), first) << Utf8(format.substr(0, 12));
  }
}

TEST_F(NumberFormatTest, TheDataSetHoldsOneRecordOfNineFields) {
  TdxNumberingListDataSet source(List->GetLevels());
  source.Refresh();
  ASSERT_EQ(source.FieldCount(), 9);
  EXPECT_EQ(source.Field(0).FName, u"F0");
  EXPECT_EQ(source.Field(8).FName, u"F8");
  EXPECT_EQ(source.RecordCount(), 1);
  SetLevel(2, TzaDiveDizuNumberingFormat::LowerRoman, 3);
  // The level was changed after Refresh, and the text still follows it: number 3 in lower-case
  // Roman is iii.
  EXPECT_EQ(source.FormatLevelText(2), u"iii");
}

}  // namespace
