/*
 * Checks what a DOCVARIABLE field shows for a variable stored in the model or for an answer given
 * by an event handler. Stored variables and handlers are set up on the fixture's model first, then
 * the field is built from markup and calculated. A plain value comes back as text, with a general
 * switch applied if there is one, and a whole document comes back as a model of its own. The
 * update types on the result tell whether it may replace the stored one.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.DocVariableField.h"

#include "TestContentFields.h"

#include <memory>
#include <string>
#include <utility>

using namespace velmo::test;

namespace {

// A whole document as a variable's value.
class TDocumentValue : public IdxDocumentVariableDocument {
public:
  TDocumentValue() { FModel.GetPieceTable()->InsertText(0, u"Inserted"); }
  // The method is const but hands out a model that can be changed, hence the cast. The model stays
  // a member of this object, so the pointer is good only while the object lives.
  TdxDocumentModel* GetDocumentModel() const override { return const_cast<TdxDocumentModel*>(&FModel); }

private:
  TdxDocumentModel FModel;
};

class DocVariableField : public TContentFieldTest {};

TEST_F(DocVariableField, ShowsTheStoredValue) {
  Model.Variables().Add(u"Name", TdxVariant(u"Alice"));
  EXPECT_EQ(CalculateText(u"{ DOCVARIABLE Name|old}"), u"Alice");
  // Variable names are matched with their case, so name does not find Name and the field shows
  // empty text.
  EXPECT_EQ(CalculateText(u"{ DOCVARIABLE name|old}"), u"");
}

// The keyword's case is the result's: lower case for "roman", upper for "ROMAN" and "Roman".
TEST_F(DocVariableField, AGeneralSwitchWritesItsValueInTheCaseOfItsKeyword) {
  Model.Variables().Add(u"Twelve", TdxVariant(u"12"));
  Model.Variables().Add(u"Four", TdxVariant(u"4"));
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"{ DOCVARIABLE Twelve \\* roman|}", u"xii"},     {u"{ DOCVARIABLE Twelve \\* ROMAN|}", u"XII"},
      {u"{ DOCVARIABLE Twelve \\* Roman|}", u"XII"},     {u"{ DOCVARIABLE Four \\* alphabetic|}", u"d"},
      {u"{ DOCVARIABLE Four \\* ALPHABETIC|}", u"D"},    {u"{ DOCVARIABLE Four \\* Ordinal|}", u"4th"},
  };
  for (const auto& [markup, shown] : cases)
    EXPECT_EQ(CalculateText(markup), shown) << std::string(markup.begin(), markup.end());
}

TEST_F(DocVariableField, AMissingVariableKeepsTheStoredResultOnLoad) {
  using enum TdxUpdateFieldOperationType;
  const auto missing = Calculate(Field(u"{ DOCVARIABLE Missing|stored}"), Load);
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->Value()->RawValue().AsString(), u"");
  // The calculated value is empty, so leaving Load out of the update types is what keeps the
  // stored text from being replaced by nothing when a document is opened; a normal update may
  // still replace it.
  EXPECT_FALSE(missing->UpdateType().Contains(Load));
  EXPECT_TRUE(missing->UpdateType().Contains(Normal));

  Model.Variables().Add(u"Present", TdxVariant(u"value"));
  const auto present = Calculate(Field(u"{ DOCVARIABLE Present|stored}"), Load);
  ASSERT_NE(present, nullptr);
  EXPECT_TRUE(present->UpdateType().Contains(Load));
  EXPECT_FALSE(present->UpdateType().Contains(PasteFromIE));
}

TEST_F(DocVariableField, AHandlerAnswersWithTheFieldsArguments) {
  // The stored value is there to show that the handler's answer wins over it.
  Model.Variables().Add(u"Greeting", TdxVariant(u"stored"));
  Model.OnCalculateDocumentVariable().Add([](void*, TdxCalculateDocumentVariableEventArgs& AArguments) {
    std::u16string text = AArguments.VariableName();
    // The arguments start after the variable's name, and a quoted one arrives without its quotes.
    for (IdxArgument* argument : *AArguments.Arguments()) text += u" " + argument->GetValue();
    AArguments.SetResult(TdxVariant(text));
    AArguments.SetHandled(true);
  });
  EXPECT_EQ(CalculateText(u"{ DOCVARIABLE Greeting Bob \"and Ann\"|}"), u"Greeting Bob and Ann");
}

TEST_F(DocVariableField, ADocumentValueBecomesTheResultsContent) {
  Model.OnCalculateDocumentVariable().Add([](void*, TdxCalculateDocumentVariableEventArgs& AArguments) {
    // The handler keeps no reference to the document, so the shared pointer inside the variant is
    // what keeps it alive after the handler returns.
    AArguments.SetResult(TdxVariant(std::shared_ptr<IdxUnknown>(std::make_shared<TDocumentValue>())));
    AArguments.SetHandled(true);
  });
  const auto result = Calculate(Field(u"{ DOCVARIABLE Body|}"));
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(ModelText(result->Value()->DocumentModel()), u"Inserted");
  // These options go with document content: the inserted text is not given the field code's
  // formatting or the usual first paragraph style merge.
  EXPECT_TRUE(result->Value()->Options().Contains(TdxFieldResultOption::DoNotApplyFieldCodeFormatting));
  EXPECT_TRUE(result->Value()->Options().Contains(TdxFieldResultOption::SuppressMergeUseFirstParagraphStyle));
}

}  // namespace
