/*
 * Checks that calculating a hyperlink field updates both the link data stored for the field and,
 * where it is empty, the visible result text. The fields stand in the main story, and the tests
 * read the outcome back from it rather than from the returned value alone.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.HyperlinkField.h"

#include "TestContentFields.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"

#include <string>

using namespace velmo::test;

namespace {

class HyperlinkField : public TContentFieldTest {
protected:
  const TdxHyperlinkInfo& Info(const TdxField& AField) const { return Story.GetHyperlinkInfo(AField); }
  std::u16string ResultText(const TdxField& AField) const { return AField.Result().GetText(Story); }
};

TEST_F(HyperlinkField, KeepsTheUsersTextAndChangesTheAddressWithUndo) {
  TdxField& field = Field(u"{ HYPERLINK \"http://new.example/\" \\o tip \\t frame|Click here}");
  TdxHyperlinkInfo old;
  old.SetNavigateUri(u"http://old.example/");
  // An older address is stored first, so the calculation replaces an entry instead of adding one,
  // and the undo has something to bring back.
  Story.InsertHyperlinkInfo(field.Index(), old);

  const auto result = Calculate(field);
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->Value()->Options().Contains(TdxFieldResultOption::HyperlinkField));
  EXPECT_EQ(ResultText(field), u"Click here");
  EXPECT_EQ(Info(field).NavigateUri(), u"http://new.example/");
  EXPECT_EQ(Info(field).ToolTip(), u"tip");
  EXPECT_EQ(Info(field).Target(), u"frame");

  // One undo step restores the old address; the visible text was not touched in either direction.
  Model.History()->Undo();
  EXPECT_EQ(Info(field).NavigateUri(), u"http://old.example/");
  EXPECT_EQ(ResultText(field), u"Click here");
}

// With no text to keep, the calculation writes one into the story: the address, or the anchor
// given by "\l" when there is no address.
TEST_F(HyperlinkField, AnEmptyResultShowsTheAddressOrTheAnchor) {
  TdxField& address = Field(u"{ HYPERLINK \"http://a.example/\"|}");
  Calculate(address);
  EXPECT_EQ(ResultText(address), u"http://a.example/");
  EXPECT_EQ(Info(address).NavigateUri(), u"http://a.example/");

  TdxField& anchor = Field(u"{ HYPERLINK \\l \"Chapter\"|}");
  Calculate(anchor);
  EXPECT_EQ(ResultText(anchor), u"Chapter");
  EXPECT_EQ(Info(anchor).Anchor(), u"Chapter");
}

TEST_F(HyperlinkField, DoubledBackslashesOfTheAddressAreSingle) {
  // After C++ unescaping the markup holds two backslashes at each place, and Location gives one.
  const auto field = Parse<TdxHyperlinkField>(Field(u"{ HYPERLINK \"C:\\\\dir\\\\file.doc\" \\m \\n|x}"));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->Location(), u"C:\\dir\\file.doc");
  EXPECT_TRUE(field->AppendCoordinates());
  EXPECT_TRUE(field->OpenInNewWindow());
}

// With the capability off, no link data is stored either, so the story does not treat the field as
// a hyperlink.
TEST_F(HyperlinkField, WithoutHyperlinksAllowedTheOldResultStays) {
  Model.GetDocumentCapabilities()->SetHyperlinks(TdxDocumentCapability::Disabled);
  TdxField& field = Field(u"{ HYPERLINK \"http://a.example/\"|}");
  const auto result = Calculate(field);
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->KeepOldResult());
  EXPECT_FALSE(Story.IsHyperlinkField(field));
}

}  // namespace
