/*
 * Reads a w:p into the piece table, using the importer's input position as working state. Making
 * the destination clears that state, the children then supply properties and content, and the
 * closing tag ends the paragraph as a paragraph mark, a section break or a space, or drops it.
 * Properties can be applied only at the close, because the paragraph they belong to is completed
 * there. Frame formatting has its own lifetime: it is cleared after use or when the paragraph is
 * dropped, not at the start.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.Document.h"

#include "formats/core/zaDiveDizu.Import.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Fields.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.ImporterBase.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.ParagraphProperties.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Vml.h"
#include "model/zaDiveDizu.DocumentModel.FormatCapabilities.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "platform/Platform.Unicode.h"

#include <algorithm>

namespace {

TdxDestinationPtr OnParagraphProperties(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  TdxParagraphDestination& paragraph = TdxParagraphDestination::GetThis(AImporter);
  // Clears the formatting again after the constructor, so a second w:pPr in one w:p does not build
  // on the values of the first.
  AImporter.GetDocumentModel().ResetParagraphFormatting(AImporter.GetPosition().ParagraphFormatting());
  return paragraph.CreateParagraphPropertiesDestination();
}

// Serves both the paragraph and the smart tag tables; the importer decides which run destination
// is made.
TdxDestinationPtr OnRun(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  return AImporter.CreateRunDestination();
}

}  // namespace

// ---- w:p ----

TdxParagraphDestination::TdxParagraphDestination(TdxWordProcessingMLBaseImporter& AImporter)
    : TdxElementDestination(AImporter) {
  // The position outlives each paragraph. Without these resets a w:p that has no w:pPr would take
  // over the style, tabs and mark formatting of the one before.
  TdxImportInputPosition& position = AImporter.GetPosition();
  const TdxDocumentModel& model = AImporter.GetDocumentModel();
  model.ResetParagraphFormatting(position.ParagraphFormatting());
  position.SetParagraphStyleIndex(0);
  model.ResetCharacterFormatting(position.ParagraphMarkCharacterFormatting());
  position.SetParagraphMarkCharacterStyleIndex(0);
  position.ParagraphTabs().Clear();
  // Compared at the close to tell whether the w:p added any content.
  FStartLogPosition = position.LogPosition();
}

// Drawings (drawing) are read here once their reader exists; until then they are
// skipped whole.
const TdxElementHandlerTable& TdxParagraphDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table = [] {
    // Starting from the body's handlers means that elements the body accepts are also read inside
    // a paragraph, unless an entry below replaces them.
    TdxElementHandlerTable result = TdxBodyDestinationBase::CreateElementHandlerTable();
    result.Add("pPr", OnParagraphProperties);
    result.Add("r", OnRun);
    result.Add("smartTag", CreateDestination<TdxSmartTagDestination>);
    result.Add("fldSimple", CreateDestination<TdxFieldSimpleDestination>);
    result.Add("fldChar", CreateDestination<TdxFieldCharDestination>);
    result.Add("instrText", CreateDestination<TdxTextDestination>);
    result.Add("hyperlink", CreateDestination<TdxHyperlinkDestination>);
    result.Add("pict", CreateDestination<TdxInlinePictureDestination>);
    return result;
  }();
  return table;
}

// A Choice that requires another namespace is passed over, leaving a later Choice or the Fallback
// to be read.
bool TdxParagraphDestination::IsChoiceNamespaceSupported(std::string_view ARequiresNamespaceUri) const {
  return IsShapeNamespace(ARequiresNamespaceUri);
}

bool TdxParagraphDestination::IsShapeNamespace(std::string_view ANamespaceUri) {
  const std::u16string uri = Utf8ToUtf16(ANamespaceUri);
  return AsciiSameText(uri, u"http://schemas.microsoft.com/office/word/2010/wordprocessingShape") ||
         AsciiSameText(uri, u"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup");
}

// The cast is unchecked, so this may be called only while the current destination is a paragraph,
// as it is in the handler for w:pPr.
TdxParagraphDestination& TdxParagraphDestination::GetThis(TdxWordProcessingMLBaseImporter& AImporter) {
  return static_cast<TdxParagraphDestination&>(*AImporter.PeekDestination());
}

TdxDestinationPtr TdxParagraphDestination::CreateParagraphPropertiesDestination() {
  TdxImportInputPosition& position = GetImporter().GetPosition();
  return std::make_shared<TdxParagraphPropertiesDestination>(GetImporter(), *this, position.ParagraphFormatting(),
                                                             position.ParagraphTabs());
}

void TdxParagraphDestination::ProcessElementClose(TdxXmlReader&) {
  TdxImportInputPosition& position = GetImporter().GetPosition();
  // The mark takes the formatting its w:rPr gave.
  position.CharacterFormatting().CopyFrom(position.ParagraphMarkCharacterFormatting());
  position.SetCharacterStyleIndex(position.ParagraphMarkCharacterStyleIndex());
  // The order matters: a paragraph that ends a section is inserted even if its mark is deleted,
  // because the section break needs it.
  if (FShouldInsertSection)
    InsertSection();
  else if (IsDeletedWhole())
    TdxFramePropertiesDestination::ResetFrameProperties(GetImporter());
  else
    InsertParagraphOrSpace();
  position.SetCharacterStyleIndex(0);
}

bool TdxParagraphDestination::IsDeletedWhole() const {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  // An unchanged position means nothing was inserted: a start of 20 and a close at 25 keep the
  // paragraph despite its deleted mark. Inside a table it is kept even when empty, since a cell
  // must contain a paragraph.
  return FMarkDeleted && importer.GetTableStack().empty() && importer.GetPosition().LogPosition() == FStartLogPosition;
}

void TdxParagraphDestination::InsertParagraphOrSpace() {
  // Where paragraphs are not allowed, a space keeps the texts of neighbouring ones apart, and no
  // paragraph properties or numbering are applied.
  if (SuppressInsertParagraph()) {
    GetPieceTable().InsertTextCore(GetImporter().GetPosition(), u" ", false);
    return;
  }
  TdxParagraph& paragraph = InsertParagraph();
  if (TdxDocumentFormatsHelper::ShouldInsertNumbering(GetDocumentModel())) AddNumbering(paragraph);
}

bool TdxParagraphDestination::SuppressInsertParagraph() const {
  return !GetDocumentModel().GetDocumentCapabilities()->ParagraphsAllowed();
}

TdxParagraph& TdxParagraphDestination::InsertParagraph() {
  TdxImportInputPosition& position = GetImporter().GetPosition();
  // Taken before the insertion, so that the properties go to the paragraph being ended even if the
  // position moves on.
  const int32_t index = position.ParagraphIndex();
  GetPieceTable().InsertParagraphCore(position);
  ApplyParagraphProperties(index);
  return ParagraphAt(index);
}

void TdxParagraphDestination::InsertSection() {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  TdxDocumentModel& model = GetDocumentModel();
  TdxImportInputPosition& position = importer.GetPosition();
  // Groups the paragraph, its properties and the section break in one history transaction, which
  // lasts until the method returns.
  TdxHistoryTransaction transaction(model.History());
  const int32_t index = position.ParagraphIndex();
  GetPieceTable().InsertSectionParagraphCore(position);
  ApplyParagraphProperties(index);
  model.SafeEditor().PerformInsertSectionCore(index);
  TdxSection* section = model.GetSections()->Last();
  importer.SetCurrentSection(section);
  section->Reset();
}

TdxParagraph& TdxParagraphDestination::ParagraphAt(int32_t AParagraphIndex) const {
  return static_cast<TdxParagraph&>(*GetPieceTable().GetParagraphs()->GetItem(AParagraphIndex));
}

void TdxParagraphDestination::ApplyParagraphProperties(int32_t AParagraphIndex) {
  TdxImportInputPosition& position = GetImporter().GetPosition();
  TdxParagraph& paragraph = ParagraphAt(AParagraphIndex);
  paragraph.SetParagraphStyleIndex(position.ParagraphStyleIndex());
  paragraph.GetParagraphProperties()->CopyFrom(position.ParagraphFormatting());
  ApplyFrameProperties(paragraph);
  paragraph.SetOwnTabs(position.ParagraphTabs());
}

// A frame goes to one paragraph only: a w:p that mc:Choice split in two frames the first.
void TdxParagraphDestination::ApplyFrameProperties(TdxParagraph& AParagraph) {
  const TdxParagraphFrameFormattingBase& frame = GetImporter().GetPosition().ParagraphFrameFormatting();
  if (!frame.Options().Value().Empty() && !AParagraph.HasFrameProperties() &&
      GetDocumentModel().GetDocumentCapabilities()->ParagraphFramesAllowed()) {
    AParagraph.CreateFrameProperties();
    AParagraph.GetFrameProperties()->CopyFrom(frame);
  }
  // Runs even if the frame was not applied, so that it does not pass to the next paragraph.
  TdxFramePropertiesDestination::ResetFrameProperties(GetImporter());
}

void TdxParagraphDestination::AddNumbering(TdxParagraph& AParagraph) {
  if (FNumberingId == NoValue) return;
  TdxDocumentModel& model = GetDocumentModel();
  // Without multi-level lists the level is 0; with them, a negative index is raised to it: max(0,
  // -1) = 0.
  const int32_t level =
      TdxDocumentFormatsHelper::ShouldInsertMultiLevelNumbering(model) ? std::max(0, FListLevelIndex) : 0;
  const int32_t listIndex = GetImporter().LookupNumberingListIndex(FNumberingId);
  if (listIndex >= 0) {
    GetPieceTable().AddNumberingListToParagraph(AParagraph, listIndex, level);
    return;
  }
  const TdxParagraphStyle* style = AParagraph.GetParagraphStyle();
  // No list was found for the id. Only numbering turned off explicitly, over a style that has a
  // list, needs work: the paragraph then gets NumberingOff in place of the style's list. An
  // unknown id changes nothing.
  if (FNumberingId != NumberingOff || !style || style->GetNumberingListIndex() < 0) return;
  GetPieceTable().AddNumberingListToParagraph(AParagraph, NumberingOff, level);
  ResetListIndents(AParagraph);
}

void TdxParagraphDestination::ResetListIndents(TdxParagraph& AParagraph) {
  TdxParagraphProperties& properties = *AParagraph.GetParagraphProperties();
  // Indents the paragraph sets itself are kept and the others become zero: with its own left
  // indent and no first-line indent, the left one stays and the first-line one is set to none.
  if (!properties.GetUseFirstLineIndent()) {
    properties.SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent::None);
    properties.SetFirstLineIndent(0);
  }
  if (!properties.GetUseLeftIndent()) properties.SetLeftIndent(0);
}

// ---- w:smartTag ----

const TdxElementHandlerTable& TdxSmartTagDestination::GetElementHandlerTable() const {
  // Runs inside the tag are read as the paragraph's own, through nested tags of any depth.
  static const TdxElementHandlerTable table{{"smartTag", CreateDestination<TdxSmartTagDestination>}, {"r", OnRun}};
  return table;
}
