/*
 * Writes footnotes, endnotes and floating objects as HTML. Exporting the main text gives note
 * references their records in the footnote or endnote list, and ExportDocument then walks those
 * lists to write the note texts. The same reference code serves both places, telling them apart by
 * whether the current piece table is the document's own. A floating object becomes a styled div
 * around a text box's story or a picture.
 */
#include "formats/html/zaDiveDizu.Export.Html.Content.h"

#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.MachineNumbers.h"

#include <algorithm>
#include <cstdio>

// ---- footnotes and endnotes ----

void TdxHtmlContentExporter::ExportDocument() {
  // The body goes first because its note references fill the two lists; walked earlier, they would
  // have no records for these notes.
  TdxDocumentModelExporter::ExportDocument();
  ExportNotes(FootNoteExportInfos());
  ExportNotes(EndNoteExportInfos());
}

void TdxHtmlContentExporter::ExportNotes(const TdxFootNoteExportInfoList& AInfos) {
  // The list may not grow while it is walked: note texts only refer to their own records.
  for (size_t i = 0; i < AInfos.size(); ++i)
    PerformExportPieceTable(*AInfos[i]->FNote, [this] { ExportPieceTable(); });
}

// In the main text this creates, numbers and stores the record. Inside a note it looks up the
// record made for that note, writing nothing if there is none, so the note's own mark never adds a
// second record.
void TdxHtmlContentExporter::ExportNoteReference(
    TdxFootNoteExportInfoList& AInfos, const TdxTextRunBase& ARun, const std::u16string& APrefix,
    const std::u16string& AFormat, const std::function<std::unique_ptr<TdxFootNoteExportInfo>()>& ACreateInfo) {
  if (PieceTable() != GetDocumentModel()->GetPieceTable()) {
    if (const TdxFootNoteExportInfo* info = FindFootNoteExportInfoByNote(AInfos, *PieceTable()))
      ExportFootNoteRunReference(*info, ARun, APrefix, AFormat);
    return;
  }
  std::unique_ptr<TdxFootNoteExportInfo> info = ACreateInfo();
  // The id is the position the record is about to take, so it is read before push_back: 0 for the
  // first note, 1 for the second.
  info->FId = static_cast<int32_t>(AInfos.size());
  AInfos.push_back(std::move(info));
  ExportFootNoteRunReference(*AInfos.back(), ARun, APrefix, AFormat);
}

void TdxHtmlContentExporter::ExportFootNoteRun(TdxFootNoteRun& ARun) {
  if (!GetDocumentModel()->GetDocumentCapabilities()->FootNotesAllowed()) return;
  if (PieceTable() == GetDocumentModel()->GetPieceTable()) TdxDocumentModelExporter::ExportFootNoteRun(ARun);
  ExportNoteReference(FootNoteExportInfos(), ARun, FOptions->ActualFootNoteNamePrefix(),
                      FOptions->ActualFootNoteNumberStringFormat(), [&] { return CreateFootNoteExportInfo(ARun); });
}

void TdxHtmlContentExporter::ExportEndNoteRun(TdxEndNoteRun& ARun) {
  if (!GetDocumentModel()->GetDocumentCapabilities()->EndNotesAllowed()) return;
  if (PieceTable() == GetDocumentModel()->GetPieceTable()) TdxDocumentModelExporter::ExportEndNoteRun(ARun);
  ExportNoteReference(EndNoteExportInfos(), ARun, FOptions->ActualEndNoteNamePrefix(),
                      FOptions->ActualEndNoteNumberStringFormat(), [&] { return CreateFootNoteExportInfo(ARun); });
}

void TdxHtmlContentExporter::ExportFootNoteRunReference(const TdxFootNoteExportInfo& AInfo, const TdxTextRunBase& ARun,
                                                        const std::u16string& APrefix, const std::u16string& AFormat) {
  const std::u16string id = IntToStr(AInfo.FId);
  // The two anchors point at each other. With prefix P and id 0, the main text gets the name
  // P_GoBack0 and a link to #P0, while the note gets the name P0 and a link to #P_GoBack0. Both
  // sides must use the same prefix and id for the links to meet.
  const std::u16string goBack = APrefix + u"_GoBack" + id;
  const bool mainText = PieceTable() == GetDocumentModel()->GetPieceTable();
  TdxHtmlAnchor& anchor = FExportHelper->CreateAnchor();
  anchor.SetHRef(u"#" + (mainText ? APrefix + id : goBack));
  anchor.SetName(mainText ? goBack : APrefix + id);
  const std::u16string text = Format(AFormat, {AInfo.FNumberText, AInfo.FNumber, AInfo.FId});
  ExportInside(anchor, [&] {
    ExportCore(CreateHtmlExporterTextProperties(ARun),
               TdxHtmlStyleHelper::PreprocessHtmlContentText(text, FOptions->TabMarker()));
  });
  // The next run must start its own control instead of joining the text inside the anchor.
  FLastCreatedTextControl = nullptr;
}

// ---- floating objects ----

namespace {

// Points in the general format, as CSS reads them whatever the locale.
std::u16string GeneralPoints(double APoints) {
  return Utf8ToUtf16(MachineGeneral(APoints, 6) + "pt");
}

bool IsVisibleColor(TdxAlphaColor AColor) { return !TdxAlphaColors::IsTransparentOrEmpty(AColor); }

}  // namespace

void TdxHtmlContentExporter::ExportFloatingObjectAnchorRun(TdxFloatingObjectAnchorRun& ARun) {
  TdxHtmlGenericControl& frame = FExportHelper->CreateControl(TdxHtmlTextWriterTag::Div);
  ExportInside(frame, [&] {
    ExportFloatingObjectFrame(ARun, frame);
    ExportFloatingObjectContent(ARun);
  });
  FLastCreatedTextControl = nullptr;
}

void TdxHtmlContentExporter::ExportFloatingObjectFrame(TdxFloatingObjectAnchorRun& ARun, TdxHtmlControl& AFrame) {
  const TdxDocumentModelUnitConverter& converter = GetDocumentModel()->UnitConverter();
  const auto points = [&](int32_t AModelUnits) { return converter.ModelUnitsToPointsF(static_cast<float>(AModelUnits)); };
  TdxCssStyleCollection& style = AFrame.GetStyle();
  const TdxShape& shape = ARun.GetShape();
  // An outline with no width or no visible colour counts as 0, so it neither draws a border nor
  // enters the size sums below.
  const int32_t outline = shape.GetOutlineWidth() > 0 && IsVisibleColor(shape.GetOutlineColor()) ? shape.GetOutlineWidth() : 0;
  if (outline > 0) {
    style.Add(TdxHtmlTextWriterStyle::BorderWidth, GeneralPoints(points(outline)));
    style.Add(TdxHtmlTextWriterStyle::BorderStyle, u"solid");
    style.Add(TdxHtmlTextWriterStyle::BorderColor, TdxHtmlConvert::ToHtml(shape.GetOutlineColor()));
  }
  if (IsVisibleColor(shape.GetFillColor()))
    style.Add(TdxHtmlTextWriterStyle::BackgroundColor, TdxHtmlConvert::ToHtml(shape.GetFillColor()));
  const TdxFloatingObjectProperties& properties = ARun.GetFloatingObjectProperties();
  const int32_t distances[] = {properties.GetTopDistance(), properties.GetRightDistance(),
                               properties.GetBottomDistance(), properties.GetLeftDistance()};
  // One distance of at least 1 is enough to write all four, since the CSS shorthand reads them by
  // place: top, right, bottom, left. Distances on the sides alone give a text such as 0pt 9pt 0pt
  // 9pt.
  if (std::ranges::any_of(distances, [](int32_t A) { return A >= 1; })) {
    std::u16string margin;
    for (const int32_t distance : distances) margin += (margin.empty() ? u"" : u" ") + GeneralPoints(points(distance));
    style.Add(TdxHtmlTextWriterStyle::Margin, margin);
  }
  double width = points(properties.GetActualWidth());
  double height = points(properties.GetActualHeight());
  if (const auto* textBox = dynamic_cast<const TdxTextBoxFloatingObjectContent*>(&ARun.GetContent())) {
    const TdxTextBoxProperties& box = textBox->TextBoxProperties();
    // Same order as the shorthand. The size sums below rely on it: items 0 and 2 are vertical, 1
    // and 3 horizontal.
    const int32_t margins[] = {box.GetTopMargin(), box.GetRightMargin(), box.GetBottomMargin(), box.GetLeftMargin()};
    if (std::ranges::any_of(margins, [](int32_t A) { return A > 0; })) {
      std::u16string padding;
      for (const int32_t margin : margins) padding += (padding.empty() ? u"" : u" ") + GeneralPoints(points(margin));
      style.Add(TdxHtmlTextWriterStyle::Padding, padding);
    }
    // The border and the padding lie outside the CSS box, inside the object.
    height -= points(outline) + points(margins[0]) + points(margins[2]);
    width -= 2 * points(outline) + points(margins[1]) + points(margins[3]);
  }
  style.Add(TdxHtmlTextWriterStyle::Width, GeneralPoints(width));
  style.Add(TdxHtmlTextWriterStyle::Height, GeneralPoints(height));
  if (properties.GetTextWrapType() == TdxFloatingObjectTextWrapType::Tight) return;
  // Other alignments add no float.
  const TzaDiveDizuShapeHorizontalAlignment alignment = properties.GetHorizontalPositionAlignment();
  if (alignment == TzaDiveDizuShapeHorizontalAlignment::Left) style.Add(u"float", u"left");
  if (alignment == TzaDiveDizuShapeHorizontalAlignment::Right) style.Add(u"float", u"right");
}

// Runs with the frame as current parent, so the story or picture lands inside the div. Content
// that is neither a text box nor a picture leaves the div empty.
void TdxHtmlContentExporter::ExportFloatingObjectContent(TdxFloatingObjectAnchorRun& ARun) {
  if (auto* textBox = dynamic_cast<TdxTextBoxFloatingObjectContent*>(&ARun.GetContent())) {
    auto& story = static_cast<TdxPieceTable&>(*textBox->TextBox().PieceTable());
    PerformExportPieceTable(story, [this] { ExportPieceTable(); });
    return;
  }
  // The float argument is 0 because floating is a matter for the frame's style, not for the
  // picture in it.
  if (TdxPictureFloatingObjectContent* picture = ARun.GetPictureContent())
    AddControlToChild(CurrentParent(),
                      FExportHelper->CreateImageControl(*picture->Image().Image(), ARun.GetActualSize(), 0));
}
