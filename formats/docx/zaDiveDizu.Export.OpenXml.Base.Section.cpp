// Sections: w:sectPr in the schema's order, each group written only where it differs
// from the document's defaults (the page margins and the start type always).
#include "formats/docx/zaDiveDizu.Export.OpenXml.Base.h"

#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.FormatCapabilities.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <array>

namespace {

// Writes the layout of a section as the children of one w:sectPr. Header and footer references
// come first, then the property groups in the fixed sequence of calls in
// ExportSectionPropertiesCore. A group is typically guarded by a check against the default items
// in the document cache, and its attributes are compared with the same defaults again, so that
// only the differing ones appear. Lengths are converted from model units to twips as they are
// written. Within an element, attributes must be written before child elements, which matters most
// for the columns.
struct TMargin {
  std::string_view Name;
  // The getter gives model units; ExportSectionMargins converts them.
  int32_t (TdxMarginsInfo::*Get)() const;
};

// The row count is spelled out. A row removed without lowering it would leave an entry with an
// empty name and a null getter, which ExportSectionMargins would call.
constexpr std::array<TMargin, 7> Margins = {{
    {"left", &TdxMarginsInfo::GetLeft},
    {"right", &TdxMarginsInfo::GetRight},
    {"top", &TdxMarginsInfo::GetTop},
    {"bottom", &TdxMarginsInfo::GetBottom},
    {"header", &TdxMarginsInfo::GetHeaderOffset},
    {"footer", &TdxMarginsInfo::GetFooterOffset},
    {"gutter", &TdxMarginsInfo::GetGutter},
}};

}  // namespace

// In the file, a section's properties sit in its last paragraph, except for the final section,
// whose properties stand at the end of the body. With ten paragraphs and sections ending at
// indexes 4 and 9, this is true for 4 and false for 9, which equals the count minus one.
bool TdxWordProcessingMLBaseExporter::ShouldExportSectionProperties(TdxParagraph& AParagraph) {
  TdxPieceTable& main = *Model().GetPieceTable();
  // Paragraph indexes count within one piece table, so an equal index elsewhere, in a header for
  // example, must not match; hence the identity test comes first. CurrentSection may be null and
  // is tested before it is used.
  return PieceTable() == &main && CurrentSection() && AParagraph.GetIndex() == CurrentSection()->LastParagraphIndex() &&
         AParagraph.GetIndex() != main.GetParagraphCount() - 1 &&
         Model().GetDocumentCapabilities()->SectionsAllowed();
}

void TdxWordProcessingMLBaseExporter::ExportSectionProperties(TdxSection& ASection) {
  WriteWpElement("sectPr", [&] {
    // The schema places header and footer references ahead of every other child of w:sectPr.
    ExportSectionHeadersFootersCore(ASection);
    ExportSectionPropertiesCore(ASection);
  });
}

void TdxWordProcessingMLBaseExporter::ExportSectionPropertiesCore(TdxSection& ASection) {
  // The notes come before the section type in the schema. A document whose capabilities exclude a
  // kind of note writes no settings for it, even if the section holds some.
  if (Model().GetDocumentCapabilities()->FootNotesAllowed()) ExportSectionFootNote(ASection.FootNote().GetInfo());
  if (Model().GetDocumentCapabilities()->EndNotesAllowed()) ExportSectionEndNote(ASection.EndNote().GetInfo());
  WriteWpStringValue("type", ConvertSectionStartType(ASection.GeneralSettings().GetStartType()));
  ExportSectionPage(ASection.Page().GetInfo());
  ExportSectionMargins(ASection.Margins().GetInfo());
  // The schema puts the paper source right after the margins, not with the other
  // general settings.
  const TdxGeneralSectionInfo& general = ASection.GeneralSettings().GetInfo();
  // The check holds if at least one of the two sources differs, so the element written below has
  // at least one attribute. If just the first page's source differs, "first" stands alone.
  if (ShouldExportPaperSource(general)) {
    const TdxGeneralSectionInfo& defaults = Model().Cache()->AsDocumentCache()->GeneralSectionInfoCache().GetDefaultItem();
    WriteWpElement("paperSrc", [&] {
      if (general.GetFirstPagePaperSource() != defaults.GetFirstPagePaperSource())
        WriteWpIntAttr("first", general.GetFirstPagePaperSource());
      if (general.GetOtherPagePaperSource() != defaults.GetOtherPagePaperSource())
        WriteWpIntAttr("other", general.GetOtherPagePaperSource());
    });
  }
  ExportSectionLineNumbering(ASection.LineNumbering().GetInfo());
  ExportSectionPageNumbering(ASection.PageNumbering().GetInfo());
  ExportSectionColumns(ASection.Columns().GetInfo());
  ExportSectionGeneralSettings(general);
}

// ---- notes ----

bool TdxWordProcessingMLBaseExporter::ShouldExportSectionFootNote(const TdxFootNoteInfo& AInfo) {
  // Footnotes and endnotes share one info type and one cache; only the index of the default item
  // tells them apart. The check and the write must use the same index, or settings would be
  // compared with the other kind's defaults.
  const TdxFootNoteInfoCache& cache = Model().Cache()->AsDocumentCache()->FootNoteInfoCache();
  return !AInfo.Equals(cache.GetItem(TdxFootNoteInfoCache::DefaultFootNoteItemIndex()));
}

bool TdxWordProcessingMLBaseExporter::ShouldExportSectionEndNote(const TdxFootNoteInfo& AInfo) {
  const TdxFootNoteInfoCache& cache = Model().Cache()->AsDocumentCache()->FootNoteInfoCache();
  return !AInfo.Equals(cache.GetItem(TdxFootNoteInfoCache::DefaultEndNoteItemIndex()));
}

void TdxWordProcessingMLBaseExporter::ExportSectionFootNote(const TdxFootNoteInfo& AInfo) {
  if (!ShouldExportSectionFootNote(AInfo)) return;
  const TdxFootNoteInfoCache& cache = Model().Cache()->AsDocumentCache()->FootNoteInfoCache();
  WriteWpElement("footnotePr", [&] {
    ExportSectionFootNoteCore(AInfo, cache.GetItem(TdxFootNoteInfoCache::DefaultFootNoteItemIndex()));
  });
}

void TdxWordProcessingMLBaseExporter::ExportSectionEndNote(const TdxFootNoteInfo& AInfo) {
  if (!ShouldExportSectionEndNote(AInfo)) return;
  const TdxFootNoteInfoCache& cache = Model().Cache()->AsDocumentCache()->FootNoteInfoCache();
  WriteWpElement("endnotePr", [&] {
    ExportSectionFootNoteCore(AInfo, cache.GetItem(TdxFootNoteInfoCache::DefaultEndNoteItemIndex()));
  });
}

// Serves both kinds of note, the caller passing the matching default. If only the starting number
// differs, say 5 against a default of 1, the element holds numStart and nothing else.
void TdxWordProcessingMLBaseExporter::ExportSectionFootNoteCore(const TdxFootNoteInfo& AInfo,
                                                                const TdxFootNoteInfo& ADefault) {
  // The schema's order: position, format, start, restart.
  if (AInfo.GetPosition() != ADefault.GetPosition())
    WriteWpStringValue("pos", ConvertFootNotePlacement(AInfo.GetPosition()));
  if (AInfo.GetNumberingFormat() != ADefault.GetNumberingFormat())
    WriteWpStringValue("numFmt", ConvertNumberFormat(AInfo.GetNumberingFormat()));
  if (AInfo.GetStartingNumber() != ADefault.GetStartingNumber())
    WriteWpIntValue("numStart", AInfo.GetStartingNumber());
  // The restart words come from the converter that line numbering uses as well, so a change to it
  // shows in both places.
  if (AInfo.GetNumberingRestartType() != ADefault.GetNumberingRestartType())
    WriteWpStringValue("numRestart", ConvertLineNumberingRestartType(AInfo.GetNumberingRestartType()));
}

// ---- page ----

bool TdxWordProcessingMLBaseExporter::ShouldExportSectionPage(const TdxPageInfo& AInfo) {
  const TdxPageInfo& defaults = Model().Cache()->AsDocumentCache()->PageInfoCache().GetDefaultItem();
  // Landscape is tested for being set, not for differing from the default: a page without "orient"
  // is portrait, so a landscape page has to say so in any case.
  return AInfo.GetWidth() != defaults.GetWidth() || AInfo.GetHeight() != defaults.GetHeight() ||
         AInfo.GetPaperKind() != defaults.GetPaperKind() || AInfo.GetLandscape();
}

void TdxWordProcessingMLBaseExporter::ExportSectionPage(const TdxPageInfo& AInfo) {
  if (!ShouldExportSectionPage(AInfo)) return;
  const TdxPageInfo& defaults = Model().Cache()->AsDocumentCache()->PageInfoCache().GetDefaultItem();
  WriteWpElement("pgSz", [&] {
    // Each attribute is judged alone. A landscape page with the default size and paper kind gives
    // a w:pgSz with "orient" only.
    if (AInfo.GetWidth() != defaults.GetWidth()) WriteWpIntAttr("w", ModelUnitsToTwips(AInfo.GetWidth()));
    if (AInfo.GetHeight() != defaults.GetHeight()) WriteWpIntAttr("h", ModelUnitsToTwips(AInfo.GetHeight()));
    if (AInfo.GetPaperKind() != defaults.GetPaperKind())
      WriteWpIntAttr("code", static_cast<int32_t>(AInfo.GetPaperKind()));
    if (AInfo.GetLandscape()) WriteWpStringAttr("orient", "landscape");
  });
}

void TdxWordProcessingMLBaseExporter::ExportSectionMargins(const TdxMarginsInfo& AInfo) {
  WriteWpElement("pgMar", [&] {
    // The schema makes all seven attributes of w:pgMar required, which is why no margin is
    // compared with its default.
    for (const TMargin& margin : Margins) WriteWpIntAttr(margin.Name, ModelUnitsToTwips((AInfo.*margin.Get)()));
  });
}

// ---- numbering of lines and pages ----

bool TdxWordProcessingMLBaseExporter::ShouldExportLineNumbering(const TdxLineNumberingInfo& AInfo) {
  // The step alone decides, because line numbers appear only when the step is given in countBy. A
  // section that differs just in its starting number or distance writes no w:lnNumType.
  return AInfo.GetStep() != Model().Cache()->AsDocumentCache()->LineNumberingInfoCache().GetDefaultItem().GetStep();
}

void TdxWordProcessingMLBaseExporter::ExportSectionLineNumbering(const TdxLineNumberingInfo& AInfo) {
  if (!ShouldExportLineNumbering(AInfo)) return;
  const TdxLineNumberingInfo& defaults = Model().Cache()->AsDocumentCache()->LineNumberingInfoCache().GetDefaultItem();
  WriteWpElement("lnNumType", [&] {
    if (AInfo.GetStartingLineNumber() != defaults.GetStartingLineNumber())
      WriteWpIntAttr("start", AInfo.GetStartingLineNumber());
    if (AInfo.GetStep() != defaults.GetStep()) WriteWpIntAttr(GetWordProcessingMLValue("countBy"), AInfo.GetStep());
    if (AInfo.GetDistance() != defaults.GetDistance()) WriteWpIntAttr("distance", ModelUnitsToTwips(AInfo.GetDistance()));
    if (AInfo.GetNumberingRestartType() != defaults.GetNumberingRestartType())
      WriteWpStringAttr("restart", ConvertLineNumberingRestartType(AInfo.GetNumberingRestartType()));
  });
}

bool TdxWordProcessingMLBaseExporter::ShouldExportPageNumbering(const TdxPageNumberingInfo& AInfo) {
  const TdxPageNumberingInfo& defaults = Model().Cache()->AsDocumentCache()->PageNumberingInfoCache().GetDefaultItem();
  // Numbering that starts afresh always needs the element, as w:pgNumType carries the start;
  // without a start, page numbers run on from the section before.
  return !AInfo.GetContinueNumbering() || AInfo.GetNumberingFormat() != defaults.GetNumberingFormat() ||
         AInfo.GetChapterSeparator() != defaults.GetChapterSeparator();
}

void TdxWordProcessingMLBaseExporter::ExportSectionPageNumbering(const TdxPageNumberingInfo& AInfo) {
  if (!ShouldExportPageNumbering(AInfo)) return;
  const TdxPageNumberingInfo& defaults = Model().Cache()->AsDocumentCache()->PageNumberingInfoCache().GetDefaultItem();
  WriteWpElement("pgNumType", [&] {
    // The first page number is not compared with a default. A section that restarts at 1 writes
    // start="1", since leaving it out would mean continuing.
    if (!AInfo.GetContinueNumbering()) WriteWpIntAttr("start", AInfo.GetFirstPageNumber());
    if (AInfo.GetNumberingFormat() != defaults.GetNumberingFormat())
      WriteWpStringAttr("fmt", ConvertNumberFormat(AInfo.GetNumberingFormat()));
    if (AInfo.GetChapterSeparator() != defaults.GetChapterSeparator())
      WriteWpStringAttr(GetWordProcessingMLValue("chapSep"), ConvertChapterSeparator(AInfo.GetChapterSeparator()));
  });
}

// ---- columns ----

void TdxWordProcessingMLBaseExporter::ExportSectionColumns(const TdxColumnsInfo& AColumns) {
  if (!TdxDocumentFormatsHelper::ShouldExportSectionColumns(AColumns, Model())) return;
  WriteWpElement("cols", [&] {
    // Written for both kinds of columns, and before the branch, because the uneven kind adds child
    // elements after which no attribute could follow.
    WriteWpBoolAttr("equalWidth", AColumns.GetEqualWidthColumns());
    if (AColumns.GetEqualWidthColumns())
      ExportEqualWidthColumns(AColumns);
    else
      ExportNonUniformColumns(AColumns);
  });
}

// Equal columns are described by attributes alone: the count and one common space. No width is
// written, since it follows from the page and its margins.
void TdxWordProcessingMLBaseExporter::ExportEqualWidthColumns(const TdxColumnsInfo& AColumns) {
  const TdxColumnsInfo& defaults = Model().Cache()->AsDocumentCache()->ColumnsInfoCache().GetDefaultItem();
  if (AColumns.GetColumnCount() != defaults.GetColumnCount()) WriteWpIntAttr("num", AColumns.GetColumnCount());
  if (AColumns.GetSpace() != defaults.GetSpace()) WriteWpIntAttr("space", ModelUnitsToTwips(AColumns.GetSpace()));
  if (AColumns.GetDrawVerticalSeparator() != defaults.GetDrawVerticalSeparator())
    WriteWpBoolAttr("sep", AColumns.GetDrawVerticalSeparator());
}

void TdxWordProcessingMLBaseExporter::ExportNonUniformColumns(const TdxColumnsInfo& AColumns) {
  const TdxColumnsInfo& defaults = Model().Cache()->AsDocumentCache()->ColumnsInfoCache().GetDefaultItem();
  const TdxColumnInfoCollection& columns = AColumns.GetColumns();
  // The count comes from the collection itself, so "num" agrees with the number of w:col elements
  // written below it. Three columns give num="3", unless three is the default, and three children.
  const auto count = static_cast<int32_t>(columns.size());
  // This attribute has to precede the loop, whose w:col children end the start tag of w:cols.
  if (count != defaults.GetColumnCount()) WriteWpIntAttr("num", count);
  for (const TdxColumnInfo& column : columns) ExportColumn(column.GetWidth(), column.GetSpace());
}

// Width and space are written without comparing them with defaults, so every uneven column is
// fully described.
void TdxWordProcessingMLBaseExporter::ExportColumn(int32_t AWidth, int32_t ASpace) {
  WriteWpElement("col", [&] {
    WriteWpIntAttr("w", ModelUnitsToTwips(AWidth));
    WriteWpIntAttr("space", ModelUnitsToTwips(ASpace));
  });
}

// ---- general settings ----

bool TdxWordProcessingMLBaseExporter::ShouldExportPaperSource(const TdxGeneralSectionInfo& AInfo) {
  const TdxGeneralSectionInfo& defaults = Model().Cache()->AsDocumentCache()->GeneralSectionInfoCache().GetDefaultItem();
  return AInfo.GetFirstPagePaperSource() != defaults.GetFirstPagePaperSource() ||
         AInfo.GetOtherPagePaperSource() != defaults.GetOtherPagePaperSource();
}

// These settings end w:sectPr, and their order is the schema's: vAlign, titlePg, textDirection,
// docGrid.
void TdxWordProcessingMLBaseExporter::ExportSectionGeneralSettings(const TdxGeneralSectionInfo& AInfo) {
  const TdxGeneralSectionInfo& defaults = Model().Cache()->AsDocumentCache()->GeneralSectionInfoCache().GetDefaultItem();
  if (AInfo.GetVerticalTextAlignment() != defaults.GetVerticalTextAlignment())
    WriteWpStringValue("vAlign", ConvertVerticalAlignment(AInfo.GetVerticalTextAlignment()));
  if (AInfo.GetDifferentFirstPage() != defaults.GetDifferentFirstPage())
    WriteWpBoolValue("titlePg", AInfo.GetDifferentFirstPage());
  // The pair holds two spellings of the element's name, and GetWordProcessingMLValue yields the
  // one to write.
  if (AInfo.GetTextDirection() != defaults.GetTextDirection())
    WriteWpStringValue(GetWordProcessingMLValue(TdxWordProcessingMLValue("textDirection", "textFlow")),
                       ConvertTextDirection(AInfo.GetTextDirection()));
  // A pitch of zero or less means no line grid, and the element is left out. The type "lines" sets
  // a grid for lines only, not for characters.
  if (AInfo.GetLineGridPitch() > 0)
    WriteWpElement("docGrid", [&] {
      WriteWpStringAttr("type", "lines");
      WriteWpIntAttr(GetWordProcessingMLValue(TdxWordProcessingMLValue("linePitch", "line-pitch")),
                     ModelUnitsToTwips(AInfo.GetLineGridPitch()));
    });
}
