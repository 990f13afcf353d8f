// Field groups read into field runs and field objects.
#include "RtfModelLoad.h"

#include "foundation/zaDiveDizu.Options.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using velmo::test::LoadRtfModel;

// The main story's text with the field marks as "<" (code start), "|" (code end)
// and ">" (result end); the final paragraph mark left out.
std::u16string Marked(TdxDocumentModel& AModel) {
  TdxPieceTable& story = *AModel.GetPieceTable();
  std::u16string result;
  for (int32_t i = 0; i < story.GetRuns()->GetCount(); ++i) {
    TdxRunBase* run = story.GetRuns()->GetItem(i);
    // Mark runs are told apart by class, so they have to be tested before the run's text is asked
    // for in the last branch.
    if (dynamic_cast<TdxFieldCodeStartRun*>(run)) result += u'<';
    else if (dynamic_cast<TdxFieldCodeEndRun*>(run)) result += u'|';
    else if (dynamic_cast<TdxFieldResultEndRun*>(run)) result += u'>';
    else result += story.GetRunNonEmptyText(i);
  }
  // The story ends with its own paragraph mark, which the expected strings don't spell out.
  if (!result.empty() && result.back() == u'\r') result.pop_back();
  return result;
}

// Imports the body into a new model. ASetUp runs on the model before the import, because options
// and capabilities decide how fields are read and would come too late afterwards.
std::unique_ptr<TdxDocumentModel> Load(const std::string& ABody,
                                       const std::function<void(TdxDocumentModel&)>& ASetUp = nullptr) {
  auto model = std::make_unique<TdxDocumentModel>();
  if (ASetUp) ASetUp(*model);
  TdxRtfImporter importer(model.get(), TzaDiveDizuNotificationOptions::Create<TdxRtfDocumentImporterOptions>());
  const std::string rtf = "{\\rtf1 " + ABody + "}";
  TdxMemoryStream stream(std::vector<uint8_t>(rtf.begin(), rtf.end()));
  importer.Import(&stream);
  return model;
}

TEST(RtfFieldsTest, RunsBetweenTheMarks) {
  struct TCase {
    const char* Body;
    std::u16string Expected;
    int32_t Fields;
  };
  // The three marks are present even when a group is missing: without \fldinst the result text
  // lands before the code end, giving "<3|>". Several \fldinst groups join into one code, and
  // character formatting inside a group splits runs but not the field. Nested fields close before
  // the outer code or result goes on.
  const TCase cases[] = {
      {"a{\\field{\\*\\fldinst PAGE}{\\fldrslt 3}}b", u"a<PAGE|3>b", 1},
      {"{\\field{\\*\\fldinst PAGE}}b", u"<PAGE|>b", 1},
      {"{\\field{\\fldrslt 3}}b", u"<3|>b", 1},
      {"{\\field{\\*\\fldinst PA}{\\*\\fldinst GE}{\\fldrslt 3}}", u"<PAGE|3>", 1},
      {"{\\field}b", u"<|>b", 1},
      {"{\\field{\\*\\fldinst {\\b PA}GE}{\\fldrslt {\\i 3}}}", u"<PAGE|3>", 1},
      {"{\\field\\flddirty\\fldedit\\fldpriv{\\*\\fldinst PAGE}{\\fldrslt 3}}", u"<PAGE|3>", 1},
      {"{\\field{\\*\\fldinst IF {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} = 1 yes}{\\fldrslt yes}}",
       u"<IF <PAGE|1> = 1 yes|yes>", 2},
      {"{\\field{\\*\\fldinst REF x}{\\fldrslt a{\\field{\\*\\fldinst PAGE}{\\fldrslt 2}}b}}", u"<REF x|a<PAGE|2>b>", 2},
  };
  for (const TCase& c : cases) {
    const auto model = Load(c.Body);
    EXPECT_EQ(Marked(*model), c.Expected) << c.Body;
    EXPECT_EQ(model->GetPieceTable()->Fields().GetCount(), c.Fields) << c.Body;
  }
}

TEST(RtfFieldsTest, TheWorkedExampleGivesOneFieldOverItsRuns) {
  const auto model = Load("a{\\field{\\*\\fldinst PAGE}{\\fldrslt 3}}b");
  // Both ranges end on a mark: the code covers runs 1 to 3, from its start mark to its end mark,
  // and the result covers runs 4 to 5, from the "3" to the result end mark.
  const TdxField& field = *model->GetPieceTable()->Fields().GetItem(0);
  // Runs: "a", code start, "PAGE", code end, "3", result end, "b".
  EXPECT_EQ(field.Code().Start(), 1);
  EXPECT_EQ(field.Code().End(), 3);
  EXPECT_EQ(field.Result().Start(), 4);
  EXPECT_EQ(field.Result().End(), 5);
  EXPECT_FALSE(field.GetLocked());
  EXPECT_FALSE(field.GetIsCodeView());
}

TEST(RtfFieldsTest, AFieldInTheCodeIsTheChildOfTheOuterField) {
  const auto model = Load("{\\field{\\*\\fldinst IF {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} = 1 yes}{\\fldrslt yes}}");
  const TdxFieldCollectionBase& fields = model->GetPieceTable()->Fields();
  ASSERT_EQ(fields.GetCount(), 2);
  // The inner field comes first in the collection, although the outer one starts earlier in the
  // text.
  const TdxField& inner = *fields.GetItem(0);
  const TdxField& outer = *fields.GetItem(1);
  EXPECT_EQ(inner.GetParent(), &outer);
  EXPECT_GT(inner.Code().Start(), outer.Code().Start());
  // With the start check above, this places the whole inner field, its result included, within the
  // outer field's code.
  EXPECT_LT(inner.Result().End(), outer.Code().End());
}

TEST(RtfFieldsTest, MarkRunsLookLikeTheFirstCodeText) {
  // In the first field the code begins with bold "PA", so the marks are bold though "GE" is not.
  // The second field has no code text, and its bold result must not make the marks bold.
  const auto model = Load("{\\field{\\*\\fldinst {\\b PA}GE}{\\fldrslt 3}}{\\field{\\*\\fldinst }{\\fldrslt {\\b 4}}}");
  TdxPieceTable& story = *model->GetPieceTable();
  // The static cast is unchecked, so pass just the indexes of runs derived from TdxTextRunBase, as
  // the field marks are used here.
  const auto bold = [&](int32_t ARun) {
    return static_cast<TdxTextRunBase*>(story.GetRuns()->GetItem(ARun))->GetMergedCharacterFormatting().GetFontBold();
  };
  const TdxField& first = *story.Fields().GetItem(0);
  EXPECT_TRUE(bold(first.Code().Start()));
  EXPECT_TRUE(bold(first.Code().End()));
  const TdxField& empty = *story.Fields().GetItem(1);
  EXPECT_FALSE(bold(empty.Code().Start()));
  EXPECT_FALSE(bold(empty.Code().End()));
}

TEST(RtfFieldsTest, LockAndCodeView) {
  struct TCase {
    const char* Body;
    bool UpdateOnPaste;
    bool Locked;
    bool CodeView;
  };
  // \fldlock locks the field and \flddirty doesn't. \dxfldcodeview shows the code just while
  // updating fields on paste is off; with it on, the same text gives a field that shows its
  // result.
  const TCase cases[] = {
      {"{\\field\\fldlock{\\*\\fldinst PAGE}{\\fldrslt 3}}", false, true, false},
      {"{\\field\\flddirty{\\*\\fldinst PAGE}{\\fldrslt 3}}", false, false, false},
      {"{\\field\\dxfldcodeview{\\*\\fldinst PAGE}{\\fldrslt 3}}", false, false, true},
      {"{\\field\\dxfldcodeview{\\*\\fldinst PAGE}{\\fldrslt 3}}", true, false, false},
  };
  for (const TCase& c : cases) {
    const auto model =
        Load(c.Body, [&](TdxDocumentModel& AModel) { AModel.FieldOptions().SetUpdateFieldsOnPaste(c.UpdateOnPaste); });
    const TdxField& field = *model->GetPieceTable()->Fields().GetItem(0);
    EXPECT_EQ(field.GetLocked(), c.Locked) << c.Body;
    EXPECT_EQ(field.GetIsCodeView(), c.CodeView) << c.Body;
  }
}

// With hyperlinks disabled, the marks and the code of a HYPERLINK field vanish and its result
// stays as ordinary text, so "a", "link" and "b" join to "alinkb".
TEST(RtfFieldsTest, HyperlinksNotAllowedLeaveTheResultText) {
  const auto disable = [](TdxDocumentModel& AModel) {
    AModel.GetDocumentCapabilities()->SetHyperlinks(TdxDocumentCapability::Disabled);
  };
  const auto model = Load("a{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}}b", disable);
  EXPECT_EQ(Marked(*model), u"alinkb");
  EXPECT_EQ(model->GetPieceTable()->Fields().GetCount(), 0);
  // The field type is found in lower case and after an extra leading space. The PAGE field next to
  // it stays a field, so the capability affects hyperlinks alone.
  const auto other = Load("{\\field{\\*\\fldinst  hyperlink x}{\\fldrslt y}}{\\field{\\*\\fldinst PAGE}{\\fldrslt 3}}",
                          disable);
  EXPECT_EQ(Marked(*other), u"y<PAGE|3>");
  // Without the set-up step hyperlinks are allowed, and the same kind of field is kept whole.
  const auto allowed = Load("{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt y}}");
  EXPECT_EQ(Marked(*allowed), u"<HYPERLINK x|y>");
}

// \fldinst and \fldrslt must open a group of their own; standing directly in the \field group they
// make the import throw.
TEST(RtfFieldsTest, FieldGroupsOutsideTheirOwnGroupAreAnInvalidFile) {
  for (const char* body : {"{\\field\\fldinst PAGE}", "{\\field\\fldrslt 3}"}) {
    try {
      Load(body);
      // Reached when no exception came. ADD_FAILURE records this and lets the loop go on to the
      // next body, where FAIL would leave the test.
      ADD_FAILURE() << body;
    } catch (const EzaDiveDizuArgumentException& e) {
      EXPECT_EQ(e.Message(), u"Invalid RTF file") << body;
    }
  }
}

}  // namespace
