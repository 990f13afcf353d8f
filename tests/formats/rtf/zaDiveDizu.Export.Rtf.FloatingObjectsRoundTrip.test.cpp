// Floating objects and text boxes written by our writer and read back by our reader.
#include "RtfModelLoad.h"
#include "RtfStrictChecker.h"

#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectFormatting.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TdxFloatingObjectAnchorRun* FirstAnchor(TdxDocumentModel& AModel) {
  TdxPieceTable& story = *AModel.GetPieceTable();
  for (int32_t i = 0; i < story.GetRuns()->GetCount(); ++i)
    if (auto* anchor = dynamic_cast<TdxFloatingObjectAnchorRun*>(story.GetRuns()->GetItem(i))) return anchor;
  return nullptr;
}

TEST(RtfFloatingObjectsRoundTrip, ATextBoxComesBackEqual) {
  TdxDocumentModel source;
  TdxPieceTable& story = *source.GetPieceTable();
  story.InsertText(0, u"ab");
  TdxFloatingObjectAnchorRun& anchor = *story.InsertFloatingObjectAnchor(1);
  TdxFloatingObjectProperties& properties = anchor.GetFloatingObjectProperties();
  properties.SetOffset({720, 360});
  properties.SetActualSize({2000, 1000});
  properties.SetTextWrapType(TdxFloatingObjectTextWrapType::Square);
  properties.SetHorizontalPositionType(TzaDiveDizuShapeRelativeHorizontalPosition::Page);
  properties.SetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition::Paragraph);
  properties.SetTopDistance(0);
  anchor.GetShape().SetRotation(90 * 60000);
  anchor.GetShape().SetFillColor(0xFFFF0000);
  anchor.SetName(u"box {1}");
  TdxTextBoxContentType* text = TdxTextBoxContentType::CreateStory(source);
  static_cast<TdxPieceTable&>(*text->PieceTable()).InsertText(0, u"inside");
  auto content = std::make_unique<TdxTextBoxFloatingObjectContent>(anchor, *text);
  content->TextBoxProperties().SetLeftMargin(144);
  anchor.SetContent(std::move(content));

  const std::u16string written = TdxRtfExporter(&source, nullptr).Export();
  const std::string rtf(written.begin(), written.end());
  EXPECT_EQ(velmo::test::CheckStrictRtf(rtf), "");
  const auto copy = velmo::test::LoadRtfModel(rtf);
  TdxFloatingObjectAnchorRun* read = FirstAnchor(*copy);
  ASSERT_NE(read, nullptr) << rtf;
  const TdxFloatingObjectProperties& back = read->GetFloatingObjectProperties();
  EXPECT_EQ(back.GetOffset(), (TdxPoint{720, 360}));
  EXPECT_EQ(back.GetActualSize(), (TdxSize{2000, 1000}));
  EXPECT_EQ(back.GetTextWrapType(), TdxFloatingObjectTextWrapType::Square);
  EXPECT_EQ(back.GetHorizontalPositionType(), TzaDiveDizuShapeRelativeHorizontalPosition::Page);
  EXPECT_EQ(back.GetVerticalPositionType(), TzaDiveDizuShapeRelativeVerticalPosition::Paragraph);
  EXPECT_EQ(back.GetTopDistance(), 0);
  EXPECT_EQ(read->GetShape().GetRotation(), 90 * 60000);
  EXPECT_EQ(read->GetShape().GetFillColor(), 0xFFFF0000u);
  EXPECT_EQ(read->Name(), u"box {1}");
  auto* box = dynamic_cast<TdxTextBoxFloatingObjectContent*>(&read->GetContent());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->TextBoxProperties().GetLeftMargin(), 144);
  EXPECT_EQ(static_cast<TdxPieceTable&>(*box->TextBox().PieceTable()).GetRunNonEmptyText(0), u"inside");
}

}  // namespace
