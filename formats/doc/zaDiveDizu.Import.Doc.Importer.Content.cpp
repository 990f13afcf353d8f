/*
 * Turns the objects a content builder has read from a binary document into content of the document
 * model. ImportDocument sets up fonts, lists and styles first, then feeds the main text through
 * ProcessDocObject, which picks a handler by object type, and last fills headers, footers,
 * settings and variables. Text boxes, notes and headers go through the same InsertEmbeddedContent
 * as the main text, which can be re-entered from inside a handler, so what belongs to one story
 * lives in a TPieceTableInfo on a stack. Delayed character formatting, cell merges, the font
 * manager and the section index are shared by all stories. TdxDocImporter wraps the run in the
 * model's set-content mode and clears the model on failure.
 */
#include "formats/core/zaDiveDizu.Import.h"
#include "formats/doc/zaDiveDizu.Import.Doc.ContentBuilder.h"
#include "formats/doc/zaDiveDizu.Import.Doc.FieldsImporter.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Importer.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Lists.h"
#include "formats/doc/zaDiveDizu.Import.Doc.StyleSheet.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"

#include <algorithm>

namespace {

// The builder makes its pictures as references into the document's picture cache already:
// such a one is the run's own, never cached again as a picture of its own (it has no bytes
// of its own, so it would be written as an empty file and match every such reference).
std::unique_ptr<TdxOfficeImageReference> CachedImage(TdxDocumentModel& AModel, std::unique_ptr<TdxOfficeImage> AImage) {
  // The cast comes before release(), so exactly one pointer owns the object at the end: on a match
  // the new pointer takes over the same object, and otherwise AImage still holds it and can be
  // moved into the cache.
  if (auto* reference = dynamic_cast<TdxOfficeImageReference*>(AImage.get())) {
    AImage.release();
    return std::unique_ptr<TdxOfficeImageReference>(reference);
  }
  return AModel.CreateImage(std::move(AImage));
}

}  // namespace

// One piece table being filled: its input position, its open fields and its tables.
struct TdxDocContentImporter::TPieceTableInfo {
  // Members are initialised in the order they are declared, not the order of this list. Fields is
  // handed FieldInfoStack, so the stack has to stay declared ahead of it.
  TPieceTableInfo(TdxDocContentImporter& AImporter, TdxPieceTable& APieceTable)
      : PieceTable(APieceTable), Fields(APieceTable, FieldInfoStack), Tables(AImporter, APieceTable),
        Position(&APieceTable) {}

  TdxPieceTable& PieceTable;
  TdxDocFieldsImporter::TFieldInfoStack FieldInfoStack;
  TdxDocFieldsImporter Fields;
  TdxDocTablesImporter Tables;
  TdxInputPosition Position;
};

// Both arguments are kept by reference, so the model and the builder must outlive the importer.
TdxDocContentImporter::TdxDocContentImporter(TdxDocumentModel& AModel, TdxDocContentBuilder& ABuilder)
    : FModel(AModel), FBuilder(ABuilder) {}

// Defined here and not in the header because the stack owns TPieceTableInfo objects through
// unique_ptr, and deleting them needs the complete type, which exists only in this file.
TdxDocContentImporter::~TdxDocContentImporter() = default;

// ---- the sequence ----

void TdxDocContentImporter::ImportDocument() {
  const TdxFileInformationBlock& fib = FBuilder.Fib();
  // A file with no font table leaves FFontManager null. The code below then falls back to the
  // default font name, and ProcessDocObject leaves the font names of the objects as they are.
  if (fib.FFontTableSize > 0)
    FFontManager = std::make_unique<TdxDocFontManager>(FBuilder.TableStreamReader(), fib.FFontTableOffset);
  if (TdxDocumentFontTable* fonts = FindDocumentFontTable(FModel); fonts && FFontManager) FFontManager->AddFontsTo(*fonts);
  TdxDocImportContext context{FBuilder.Factory(), [this](int32_t AIndex) {
                                return FFontManager ? FFontManager->GetFontName(AIndex)
                                                    : std::u16string(TdxDocFontManager::DefaultFontName);
                              }};
  // The lists come first: a paragraph style keeps its list only when the list exists.
  if (FBuilder.ListFormatInfo() && FBuilder.ListFormatOverrideInfo() && FBuilder.DocFileRecords()) {
    // A list helper needs all three parts. When one is absent FListsImportHelper stays null, and
    // the import goes on without lists of its own.
    FListsImportHelper = std::make_unique<TdxDocListsImportHelper>(
        FModel, context, *FBuilder.ListFormatInfo(), *FBuilder.ListFormatOverrideInfo(), *FBuilder.DocFileRecords());
    FListsImportHelper->InitializeAbstractLists();
    FListsImportHelper->InitializeLists();
  }
  if (FBuilder.StyleSheet()) {
    FStylesImportHelper = std::make_unique<TdxDocStylesImportHelper>(FModel, context, *FBuilder.StyleSheet());
    FStylesImportHelper->SetDocunentDefaults();
    FStylesImportHelper->InitializeStyles();
    // This ties lists and styles together, so it has to wait until both have been initialised.
    if (FListsImportHelper) FListsImportHelper->LinkNumberingListStyles(*FStylesImportHelper);
  }

  // The index counts the section marks met so far. With two marks in the text, InsertSection
  // applies properties to sections 0 and 1 and leaves the index at 2, which is the last section.
  // That one has no mark after it, so it gets its properties from the container of the last object
  // below.
  FCurrentSectionIndex = 0;
  const TdxDocObjectCollection& main = FBuilder.Iterator().MainTextDocObjects();
  InsertEmbeddedContent(*FModel.GetPieceTable(), main);
  // The reader brings the last object's container up to date with the last section.
  if (!main.empty() && main.back()->GetPropertyContainer() && FBuilder.DocProperties())
    TdxDocModelBuilder::ApplySectionProperties(FModel, FCurrentSectionIndex, *main.back()->GetPropertyContainer(),
                                               *FBuilder.DocProperties());
  // Headers and footers come after the main text because SetHeadersFooters walks the model's
  // sections, and those are made by InsertSection while the main text is imported.
  if (FBuilder.DocProperties()) {
    TdxDocModelBuilder::SetHeadersFooters(FModel, *FBuilder.DocProperties(), *this);
    TdxDocModelBuilder::SetDocumentSettings(FModel, *FBuilder.DocProperties());
  }
  if (FBuilder.DocVariables()) {
    std::vector<TdxDocumentVariables::TVariable> variables;
    FBuilder.DocVariables()->SetVariables(variables, FModel.DocumentProperties());
    for (auto& [name, value] : variables) FModel.Variables().Add(name, TdxVariant(value));
  }
  // This waits for the headers and footers too, since their stories can add floating objects just
  // as the main text does.
  FModel.NormalizeZOrder();
}

// Fills one piece table from one list of objects. Handlers for text boxes and notes call back into
// this method while the loop of the outer story is still running, so nothing here may assume it is
// the outermost call. An empty list returns before anything is pushed, and the piece table then
// gets none of the repairs in Finish.
void TdxDocContentImporter::InsertEmbeddedContent(TdxPieceTable& APieceTable, const TdxDocObjectCollection& AObjects) {
  if (AObjects.empty()) return;
  TdxDocContentIterator& iterator = FBuilder.Iterator();
  iterator.BeginEmbeddedContent(AObjects);
  // The entry is held through a pointer, so the reference taken next stays valid when a nested
  // story pushes its own entry and the vector moves its elements.
  FImportInfoStack.push_back(std::make_unique<TPieceTableInfo>(*this, APieceTable));
  TPieceTableInfo& info = *FImportInfoStack.back();
  for (const TdxDocObjectPtr& object : AObjects) ProcessDocObject(*object, info);
  // Finish pops the entry that info refers to, so info must not be used after this call.
  Finish(info);
  iterator.EndEmbeddedContent();
}

// Closes a story in a fixed order: tables and fields still open are ended first, then cell merges
// and bookmarks are applied, and then the piece table's last paragraph and tables are repaired.
// The stack entry goes last because AInfo is destroyed with it.
void TdxDocContentImporter::Finish(TPieceTableInfo& AInfo) {
  TdxPieceTable& pieceTable = AInfo.PieceTable;
  // Whether a table was still open is known only at this point, and the answer is kept for the
  // HideLastRun decision below.
  const bool tablesOpen = AInfo.Tables.Finish();
  // A story cut off inside a field (as damaged files are) keeps its text: the open
  // fields end where the story ends.
  while (!AInfo.FieldInfoStack.empty()) AInfo.Fields.ProcessFieldEnd(AInfo.Position, nullptr);
  // The merges were gathered on the importer and not on the story, so the piece table being closed
  // is passed along.
  FCellsHorizontalMerging.Apply(pieceTable);
  FBuilder.Iterator().InsertBookmarks(pieceTable);
  pieceTable.FixLastParagraph();
  pieceTable.FixTables();
  // A story other than the main text that stops inside a table ends in a paragraph that was not
  // part of its text, so that paragraph's run is hidden and made tiny.
  if (tablesOpen && &pieceTable != FModel.GetPieceTable()) TdxDocModelBuilder::HideLastRun(pieceTable);
  // Frames can come from a paragraph or from a style. Nothing here clears
  // FParagraphFramesImported, so once one paragraph frame has been imported, the stories finished
  // later are checked as well.
  if (FParagraphFramesImported || (FStylesImportHelper && FStylesImportHelper->IsContainsParagraphFrame()))
    FixParagraphFramesInTables(pieceTable);
  FImportInfoStack.pop_back();
}

// ---- dispatch ----

TdxDocContentImporter::THandler TdxDocContentImporter::GetHandler(TdxDocObjectType AType) {
  using T = TdxDocObjectType;
  // The handlers downcast with static_cast and no check, so this table is what makes those casts
  // valid. A type mapped to the wrong handler would have its memory read as another class.
  switch (AType) {
    case T::PictureFloatingObject: return &TdxDocContentImporter::InsertPictureFloatingObject;
    case T::TextBoxFloatingObject: return &TdxDocContentImporter::InsertTextBoxFloatingObject;
    case T::InlineImage: return &TdxDocContentImporter::InsertImage;
    case T::TextRun: return &TdxDocContentImporter::InsertText;
    case T::FieldBegin: return &TdxDocContentImporter::ProcessFieldBegin;
    case T::FieldSeparator: return &TdxDocContentImporter::ProcessFieldSeparator;
    case T::FieldEnd: return &TdxDocContentImporter::ProcessFieldEnd;
    case T::AutoNumberedFootnoteReference: return &TdxDocContentImporter::InsertFootNoteReference;
    case T::EndnoteReference: return &TdxDocContentImporter::InsertEndnoteReference;
    case T::NoteNumber: return &TdxDocContentImporter::InsertNoteNumber;
    case T::TableCell: return &TdxDocContentImporter::InsertTableCell;
    case T::TableRow: return &TdxDocContentImporter::InsertTableRow;
    case T::Paragraph: return &TdxDocContentImporter::InsertParagraph;
    case T::Section: return &TdxDocContentImporter::InsertSection;
    case T::ExpectedFieldBegin:
    case T::ExpectedFieldSeparator:
    case T::ExpectedFieldEnd: return &TdxDocContentImporter::InsertExpectedObjectAsText;
    // Hyperlink data and comment references produce nothing in the model.
    default: return nullptr;
  }
}

// Runs one object through its handler. The steps before the call matter: the iterator learns the
// object's place in the file together with the log position before the insertion, and the font
// name is written into the container that the handler is about to read.
void TdxDocContentImporter::ProcessDocObject(IdxDocObject& AObject, TPieceTableInfo& AInfo) {
  const THandler handler = GetHandler(AObject.GetDocObjectType());
  // Types without a handler leave here, before AdvancePosition, so the iterator is not told about
  // them.
  if (!handler) return;
  FBuilder.Iterator().AdvancePosition(AInfo.Position.LogPosition(), AObject.GetPosition(), AObject.GetLength());
  if (FFontManager && AObject.GetPropertyContainer()) FFontManager->SetFontName(*AObject.GetPropertyContainer());
  (this->*handler)(AObject, AInfo);
}

// ---- text and paragraphs ----

void TdxDocContentImporter::InsertText(IdxDocObject& AObject, TPieceTableInfo& AInfo) {
  InsertTextCore(static_cast<TdxDocTextRun&>(AObject).Text(), AObject.GetPropertyContainer(), AInfo);
}

// A field mark of one of the expected types goes in as plain text and does not touch the field
// stack.
void TdxDocContentImporter::InsertExpectedObjectAsText(IdxDocObject& AObject, TPieceTableInfo& AInfo) {
  InsertTextCore(static_cast<TdxExpectedDocObject&>(AObject).Text(), AObject.GetPropertyContainer(), AInfo);
}

void TdxDocContentImporter::InsertTextCore(const std::u16string& AText, TdxDocPropertyContainer* AContainer,
                                           TPieceTableInfo& AInfo) {
  // The position must carry the formatting before the insertion, since the new run is made from
  // it.
  SpecifyCharacterFormatting(AContainer, AInfo.Position);
  const std::u16string text = TdxDocModelBuilder::ConvertText(AText);
  // Conversion can remove everything, for example a text made only of U+001F. Going on would
  // insert no run, and the run registered below would be one from an earlier insertion.
  if (text.empty()) return;
  AInfo.PieceTable.InsertTextCore(AInfo.Position, text, false);
  RegisterDelayedFormatting(AInfo.PieceTable.GetLastInsertedRunInfo().Run(), AContainer);
}

// Prepares the position for the next run. Without character data or a style helper it goes back to
// style 0 with no own formatting in use, so that nothing carries over from the run before.
void TdxDocContentImporter::SpecifyCharacterFormatting(TdxDocPropertyContainer* AContainer,
                                                       TdxInputPosition& APosition) {
  if (!AContainer || !AContainer->FCharacterInfo || !FStylesImportHelper) {
    APosition.CharacterFormatting().ResetUse(TdxCharacterFormattingOptions::GetRootCharacterFormattingOption());
    APosition.SetCharacterStyleIndex(0);
    return;
  }
  const TdxCharacterInfo& info = *AContainer->FCharacterInfo;
  APosition.SetCharacterStyleIndex(
      FStylesImportHelper->GetStyleIndex(info.FFormattingInfo.FStyleIndex, TdxStyleType::CharacterStyle));
  // Inverted toggles are resolved once the paragraph is known; the text starts its own run.
  if (info.FFormattingInfo.ContainsInvertedProperties()) {
    // The position keeps whatever formatting it had. That does not reach the result, because the
    // run is registered for delayed formatting after insertion and gets its resolved properties
    // copied over it.
    FModel.ResetMerging();
    return;
  }
  SetPositionCharacterFormatting(info, APosition);
}

// Expects FStylesImportHelper to be set, which the callers check first. The options say which of
// the values the run states itself and which it inherits.
void TdxDocContentImporter::SetPositionCharacterFormatting(const TdxCharacterInfo& AInfo,
                                                           TdxInputPosition& APosition) const {
  const std::unique_ptr<TdxCharacterFormattingInfo> formatting =
      FStylesImportHelper->GetCharacterFormattingInfo(AInfo.FFormattingInfo);
  APosition.CharacterFormatting().CopyFrom(*formatting, AInfo.FFormattingOptions);
}

// Accepts a null run or container and then registers nothing. Merging is reset in either case, so
// that text inserted next starts a run of its own and cannot join one whose formatting may still
// change.
void TdxDocContentImporter::RegisterDelayedFormatting(TdxTextRunBase* ARun, TdxDocPropertyContainer* AContainer) {
  if (ARun && AContainer && AContainer->FCharacterInfo) FDelayedFormatting.Register(*ARun, *AContainer->FCharacterInfo);
  FModel.ResetMerging();
}

void TdxDocContentImporter::InsertParagraph(IdxDocObject& AObject, TPieceTableInfo& AInfo) {
  TdxDocPropertyContainer* container = AObject.GetPropertyContainer();
  // Taken before the insertion, because inserting the paragraph mark moves the position on to the
  // next paragraph, while the steps below need the one just closed.
  const int32_t index = AInfo.Position.ParagraphIndex();
  if (container && container->FCharacterInfo && FStylesImportHelper) {
    // Here the values are set even when they hold inverted toggles. RegisterMarkFormatting queues
    // such a mark, and it is resolved at the end of SetParagraphProperties.
    SetPositionCharacterFormatting(*container->FCharacterInfo, AInfo.Position);
    AInfo.Position.SetCharacterStyleIndex(FStylesImportHelper->GetStyleIndex(
        container->FCharacterInfo->FFormattingInfo.FStyleIndex, TdxStyleType::CharacterStyle));
  } else {
    AInfo.Position.CharacterFormatting().ResetUse(TdxCharacterFormattingOptions::GetRootCharacterFormattingOption());
  }
  AInfo.PieceTable.InsertParagraphCore(AInfo.Position);
  // The mark is registered before the paragraph properties are set, since SetParagraphProperties
  // empties the queue. The other way round, the mark would wait for a later paragraph.
  RegisterMarkFormatting(AInfo, index, container);
  SetParagraphProperties(AInfo, index, false, container);
}

// A mark's inverted toggles resolve against its paragraph's style, as a run's do: a mark
// "not bold" in a bold heading style is not bold.
void TdxDocContentImporter::RegisterMarkFormatting(TPieceTableInfo& AInfo, int32_t AParagraphIndex,
                                                   TdxDocPropertyContainer* AContainer) {
  // The last run of a finished paragraph is its mark, so this has to follow the insertion of the
  // paragraph.
  const int32_t mark = AInfo.PieceTable.Paragraphs()->GetItemBase(AParagraphIndex)->GetLastRunIndex();
  RegisterDelayedFormatting(AInfo.PieceTable.GetRuns()->GetItem(mark), AContainer);
}

namespace {

// The documents' program shows a frame that has no place down where its paragraph is.
void KeepAFrameWithoutAPlaceDownAtItsParagraph(TdxFrameProperties& AFrame,
                                               const TdxParagraphFrameFormattingOptions& AOptions) {
  using O = TdxUsedParagraphFrameFormattingOption;
  // A height or a vertical alignment given in the file counts as a place, and either one leaves
  // the position type as it was read.
  if (AOptions.GetValue(O::UseY) || AOptions.GetValue(O::UseVerticalPositionAlignment)) return;
  AFrame.SetVerticalPositionType(TdxParagraphFrameVerticalPositionType::Paragraph);
}

}  // namespace

// Applies the read paragraph data to a paragraph already in the piece table, then tells the tables
// importer about it and resolves the queued toggles. Without paragraph data the first part is
// skipped, but the other two still happen.
void TdxDocContentImporter::SetParagraphProperties(TPieceTableInfo& AInfo, int32_t AParagraphIndex,
                                                   bool AIsSectionParagraph, TdxDocPropertyContainer* AContainer) {
  auto& paragraph = static_cast<TdxParagraph&>(*AInfo.PieceTable.Paragraphs()->GetItemBase(AParagraphIndex));
  if (AContainer && AContainer->FParagraphInfo) {
    const TdxParagraphInfo& info = *AContainer->FParagraphInfo;
    paragraph.GetParagraphProperties()->CopyFrom(
        TdxMergedProperties<TdxParagraphFormattingInfo, TdxParagraphFormattingOptions>(info.FFormattingInfo,
                                                                                      info.FFormattingOptions));
    paragraph.SetOwnTabs(info.FTabInfo);
    if (FStylesImportHelper)
      paragraph.SetParagraphStyleIndex(
          FStylesImportHelper->GetStyleIndex(info.FParagraphStyleIndex, TdxStyleType::ParagraphStyle));
    // This follows the style assignment because a list index of 0 makes it look up the list of the
    // paragraph's style.
    TdxDocModelBuilder::ProcessParagraphListInfoIndex(AInfo.PieceTable, AParagraphIndex, info);
    if (AContainer->FFrameInfo && FModel.GetDocumentCapabilities()->ParagraphFramesAllowed()) {
      // The frame properties have to be created before they can be filled. The flag set next makes
      // Finish look for frames inside tables.
      paragraph.CreateFrameProperties();
      FParagraphFramesImported = true;
      paragraph.GetFrameProperties()->CopyFrom(
          TdxMergedProperties<TdxParagraphFrameFormattingInfo, TdxParagraphFrameFormattingOptions>(
              AContainer->FFrameInfo->FFormattingInfo, AContainer->FFrameInfo->FFormattingOptions));
      KeepAFrameWithoutAPlaceDownAtItsParagraph(*paragraph.GetFrameProperties(),
                                                AContainer->FFrameInfo->FFormattingOptions);
    }
  }
  // A section's paragraph is left out, since InsertSection has already told the tables importer
  // through BeforeSectionAdded.
  if (!AIsSectionParagraph) AInfo.Tables.ParagraphAdded(paragraph, AContainer);
  // Toggles are merged against what a run inherits, and that includes the paragraph style.
  // Processing them before the style was set would resolve them against the wrong parent.
  if (!FDelayedFormatting.IsEmpty()) FDelayedFormatting.Process();
}

// Ends a section: the tables importer is told first, then the paragraph is inserted and the
// section is split at it. As in InsertParagraph, the index is read before the position moves.
void TdxDocContentImporter::InsertSection(IdxDocObject& AObject, TPieceTableInfo& AInfo) {
  TdxDocPropertyContainer* container = AObject.GetPropertyContainer();
  const int32_t index = AInfo.Position.ParagraphIndex();
  if (container && container->FCharacterInfo && FStylesImportHelper)
    SetPositionCharacterFormatting(*container->FCharacterInfo, AInfo.Position);
  AInfo.Tables.BeforeSectionAdded();
  FModel.GetPieceTable()->InsertSectionParagraphCore(AInfo.Position);
  FModel.SafeEditor().PerformInsertSectionCore(index);
  RegisterMarkFormatting(AInfo, index, container);
  if (container && container->FParagraphInfo) SetParagraphProperties(AInfo, index, true, container);
  // The properties stored with a section mark describe the section that ends there, so they are
  // applied before the index moves on.
  if (container && FBuilder.DocProperties())
    TdxDocModelBuilder::ApplySectionProperties(FModel, FCurrentSectionIndex, *container, *FBuilder.DocProperties());
  // The index moves even when the mark has no container, which keeps later marks matched to their
  // own sections.
  ++FCurrentSectionIndex;
}

// ---- tables ----

void TdxDocContentImporter::InsertTableCell(IdxDocObject& AObject, TPieceTableInfo& AInfo) {
  // The cell mark is also the last paragraph of the cell. It goes in first, so that the tables
  // importer has received that paragraph through ParagraphAdded when the cell is closed.
  InsertParagraph(AObject, AInfo);
  AInfo.Tables.CellEndReached(AObject.GetPropertyContainer());
}

// A row mark inserts no paragraph. It carries the row's properties and closes the cells gathered
// since the row before it.
void TdxDocContentImporter::InsertTableRow(IdxDocObject& AObject, TPieceTableInfo& AInfo) {
  TdxDocPropertyContainer* container = AObject.GetPropertyContainer();
  if (!container) return;
  if (FStylesImportHelper) {
    TdxDocModelBuilder::PrepareTableRow(*container, *FStylesImportHelper);
  } else {
    // The update guarantees that FTableInfo exists before it is written to. With no styles
    // imported, a style index from the file would refer to nothing, so -1 takes its place.
    container->Update(TdxChangeActionTypes{TdxChangeActionType::Table});
    container->FTableInfo->FTableStyleIndex = -1;
  }
  AInfo.Tables.RowEndReached(*container);
}

void TdxDocContentImporter::AddCellsHorizontalMerging(TdxTableRow& ARow, int32_t AFirstCellIndex, int32_t ACount) {
  // The merge is recorded here and carried out in Finish, once the tables of the story are closed.
  FCellsHorizontalMerging.Add(ARow, AFirstCellIndex, ACount);
}

const IdxDocumentModelUnitConverter& TdxDocContentImporter::GetUnitConverter() const {
  return FModel.UnitConverter();
}

void TdxDocContentImporter::ThrowInvalidFile() { ThrowInvalidDocFile(); }

// ---- fields ----

void TdxDocContentImporter::ProcessFieldBegin(IdxDocObject&, TPieceTableInfo& AInfo) {
  // The fields importer works on the stack of the current story, so a field mark inside a text box
  // or note cannot close a field opened in the text around it.
  AInfo.Fields.ProcessFieldBegin(AInfo.Position);
}

void TdxDocContentImporter::ProcessFieldSeparator(IdxDocObject&, TPieceTableInfo& AInfo) {
  AInfo.Fields.ProcessFieldSeparator(AInfo.Position);
}

void TdxDocContentImporter::ProcessFieldEnd(IdxDocObject& AObject, TPieceTableInfo& AInfo) {
  AInfo.Fields.ProcessFieldEnd(AInfo.Position, AObject.GetPropertyContainer());
}

// ---- pictures and floating objects ----

void TdxDocContentImporter::InsertImage(IdxDocObject& AObject, TPieceTableInfo& AInfo) {
  auto* image = dynamic_cast<TdxDocImage*>(&AObject);
  // A document that does not allow inline pictures skips the object entirely, before its image is
  // taken or anything is inserted.
  if (!image || !image->Image() || !FModel.GetDocumentCapabilities()->InlinePicturesAllowed()) return;
  SpecifyCharacterFormatting(AObject.GetPropertyContainer(), AInfo.Position);
  // TakeImage hands over ownership, so the image moves from the object into the model's cache,
  // unless it is already a reference to a cached one.
  const std::unique_ptr<TdxOfficeImageReference> reference = CachedImage(FModel, image->TakeImage());
  AInfo.PieceTable.AppendImage(AInfo.Position, *reference, false, static_cast<float>(image->ScaleX()),
                               static_cast<float>(image->ScaleY()));
  RegisterDelayedFormatting(AInfo.PieceTable.GetLastInsertedInlinePictureRunInfo().Run(),
                            AObject.GetPropertyContainer());
}

// Inserts the anchor run common to pictures and text boxes and gives it its placement and shape.
// The caller adds the content and the name.
TdxFloatingObjectAnchorRun& TdxDocContentImporter::InsertFloatingObjectAnchor(const TdxDocFloatingObjectBase& AObject,
                                                                              TPieceTableInfo& AInfo) {
  SpecifyCharacterFormatting(AObject.GetPropertyContainer(), AInfo.Position);
  TdxFloatingObjectAnchorRun& run = *AInfo.PieceTable.InsertFloatingObjectAnchorCore(AInfo.Position);
  if (AObject.Formatting()) run.GetFloatingObjectProperties().CopyFrom(*AObject.Formatting());
  AObject.ApplyShapeProperties(run.GetShape());
  return run;
}

void TdxDocContentImporter::InsertPictureFloatingObject(IdxDocObject& AObject, TPieceTableInfo& AInfo) {
  auto& picture = static_cast<TdxDocPictureFloatingObject&>(AObject);
  if (!picture.Image()) return;
  TdxFloatingObjectAnchorRun& run = InsertFloatingObjectAnchor(picture, AInfo);
  const std::unique_ptr<TdxOfficeImageReference> reference = CachedImage(FModel, picture.TakeImage());
  run.SetContent(std::make_unique<TdxPictureFloatingObjectContent>(run, *reference));
  run.SetName(picture.Name());
}

// Inserts the anchor, gives it a new story and then fills that story from the text stored for the
// shape. The content is attached to the run before the text is imported, and the import happens
// through a nested InsertEmbeddedContent.
void TdxDocContentImporter::InsertTextBoxFloatingObject(IdxDocObject& AObject, TPieceTableInfo& AInfo) {
  auto& textBox = static_cast<TdxDocTextBoxFloatingObject&>(AObject);
  TdxFloatingObjectAnchorRun& run = InsertFloatingObjectAnchor(textBox, AInfo);
  RegisterDelayedFormatting(&run, AObject.GetPropertyContainer());
  TdxTextBoxContentType& story = *TdxTextBoxContentType::CreateStory(FModel);
  auto content = std::make_unique<TdxTextBoxFloatingObjectContent>(run, story);
  textBox.ApplyTextBoxProperties(content->TextBoxProperties());
  run.SetContent(std::move(content));
  run.SetName(textBox.Name());
  TdxDocFloatingObjectsIterator& floating = FBuilder.Iterator().FloatingObjectsIterator();
  // Shape ids are looked up in one collection for the main text and in another for headers, so the
  // piece table holding the anchor decides which one is asked.
  const bool inMainDocument = &AInfo.PieceTable == FModel.GetPieceTable();
  const std::vector<uint32_t> own{textBox.ShapeId()};
  TdxDocObjectCollection objects;
  // A shape outside a group uses its own id, while a group collects the texts of its members into
  // one story. A paragraph put between two of them starts where the last object ends: position 40
  // with length 5 gives 45.
  for (const uint32_t shapeId : textBox.GroupTextBoxes().empty() ? own : textBox.GroupTextBoxes()) {
    const auto id = static_cast<int32_t>(shapeId);
    const TdxDocObjectCollection& stored =
        inMainDocument ? floating.GetMainTextBoxObjects(id) : floating.GetHeaderTextBoxObjects(id);
    // Stored texts are compared by address, not by content. If two ids lead to the same
    // collection, its text is imported the first time and skipped after that.
    if (std::find(FImportedTextBoxes.begin(), FImportedTextBoxes.end(), &stored) != FImportedTextBoxes.end()) continue;
    FImportedTextBoxes.push_back(&stored);
    if (stored.empty()) continue;
    // The text of a group's next text box starts a paragraph of its own.
    if (!objects.empty() && objects.back()->GetDocObjectType() != TdxDocObjectType::Paragraph)
      objects.push_back(std::make_shared<TdxDocParagraph>(
          TdxDocObjectInfo{objects.back()->GetPosition() + objects.back()->GetLength(), u""}, nullptr));
    objects.insert(objects.end(), stored.begin(), stored.end());
  }
  InsertEmbeddedContent(static_cast<TdxPieceTable&>(*story.PieceTable()), objects);
}

// ---- notes ----

// A reference makes its note, puts the reference run at the position and then fills
// the note with the objects read for the reference's CP.
void TdxDocContentImporter::InsertFootNoteReference(IdxDocObject& AObject, TPieceTableInfo& AInfo) {
  // The count before Add is the index of the new note: with two notes present, the new one gets
  // index 2, and the reference run is made with that number.
  const int32_t index = FModel.GetFootNotes().GetCount();
  TdxFootNote& note = *FModel.GetFootNotes().Add(FModel);
  InsertNoteRun(AObject, AInfo, [&] { return AInfo.PieceTable.InsertFootNoteRun(AInfo.Position, index); });
  // The note is filled before the next object of the outer story is handled. InsertNoteNumber
  // depends on this when it takes the last note in the collection as the current one.
  InsertEmbeddedContent(static_cast<TdxPieceTable&>(*note.PieceTable()),
                        FBuilder.Iterator().NotesIterator().GetFootNoteObjects(AObject.GetPosition()));
}

void TdxDocContentImporter::InsertEndnoteReference(IdxDocObject& AObject, TPieceTableInfo& AInfo) {
  const int32_t index = FModel.GetEndNotes().GetCount();
  TdxEndNote& note = *FModel.GetEndNotes().Add(FModel);
  InsertNoteRun(AObject, AInfo, [&] { return AInfo.PieceTable.InsertEndNoteRun(AInfo.Position, index); });
  InsertEmbeddedContent(static_cast<TdxPieceTable&>(*note.PieceTable()),
                        FBuilder.Iterator().NotesIterator().GetEndNoteObjects(AObject.GetPosition()));
}

// The number at the start of a note's own text shows the note being filled, the last added.
void TdxDocContentImporter::InsertNoteNumber(IdxDocObject& AObject, TPieceTableInfo& AInfo) {
  // In a piece table that is neither a footnote nor an endnote, or with no notes in the model,
  // nothing is inserted.
  TdxPieceTable& pieceTable = AInfo.PieceTable;
  if (pieceTable.GetIsFootNote() && FModel.GetFootNotes().GetCount() > 0) {
    const int32_t index = FModel.GetFootNotes().GetCount() - 1;
    InsertNoteRun(AObject, AInfo, [&] { return pieceTable.InsertFootNoteRun(AInfo.Position, index); });
  } else if (pieceTable.GetIsEndNote() && FModel.GetEndNotes().GetCount() > 0) {
    const int32_t index = FModel.GetEndNotes().GetCount() - 1;
    InsertNoteRun(AObject, AInfo, [&] { return pieceTable.InsertEndNoteRun(AInfo.Position, index); });
  }
}

// The insertion comes as a callback because it has to run between two steps: the position is
// formatted first, and the run it returns is then registered for delayed formatting.
void TdxDocContentImporter::InsertNoteRun(IdxDocObject& AObject, TPieceTableInfo& AInfo,
                                          const std::function<TdxFootNoteRunBase*()>& AInsert) {
  SpecifyCharacterFormatting(AObject.GetPropertyContainer(), AInfo.Position);
  RegisterDelayedFormatting(AInsert(), AObject.GetPropertyContainer());
}

// ---- headers and footers ----

const TdxDocObjectCollection* TdxDocContentImporter::HeaderFooterObjects(int32_t ASectionIndex, bool AIsHeader,
                                                                         TzaDiveDizuHeaderFooterType AType) const {
  using T = TzaDiveDizuHeaderFooterType;
  // Six note separator stories come first, then six stories per section in this order.
  constexpr int32_t SeparatorStories = 6;
  // Must list the kinds in the same order as the file, because an entry's place in the array
  // becomes part of the story index.
  constexpr std::pair<bool, T> order[] = {{true, T::Even},  {true, T::Odd},   {false, T::Even},
                                          {false, T::Odd},  {true, T::First}, {false, T::First}};
  const auto* kind = std::find(std::begin(order), std::end(order), std::pair<bool, T>{AIsHeader, AType});
  // For the odd footer of section 1 the entry is at place 3, so the story is 6 + 6 * 1 + 3 = 15.
  const auto story = static_cast<size_t>(SeparatorStories + 6 * ASectionIndex + (kind - std::begin(order)));
  const auto& stories = FBuilder.Iterator().DocumentHeadersFooters();
  // A file may hold fewer stories than its sections call for, and those past the end come back as
  // null.
  return story < stories.size() ? stories[story].get() : nullptr;
}

bool TdxDocContentImporter::HasHeaderFooter(int32_t ASectionIndex, bool AIsHeader,
                                            TzaDiveDizuHeaderFooterType AType) const {
  // A story that is present but empty counts as absent, and SetHeadersFooters then links it to the
  // previous section.
  const TdxDocObjectCollection* objects = HeaderFooterObjects(ASectionIndex, AIsHeader, AType);
  return objects && !objects->empty();
}

void TdxDocContentImporter::ImportHeaderFooter(TdxPieceTable& APieceTable, int32_t ASectionIndex, bool AIsHeader,
                                               TzaDiveDizuHeaderFooterType AType) {
  if (const TdxDocObjectCollection* objects = HeaderFooterObjects(ASectionIndex, AIsHeader, AType))
    InsertEmbeddedContent(APieceTable, *objects);
}

// ---- the importer ----

TdxDocImporter::TdxDocImporter(TdxDocumentModel& AModel, std::shared_ptr<TdxDocDocumentImporterOptions> AOptions)
    : TdxDocumentModelImporter(&AModel, AOptions), FModel(AModel), FDocOptions(std::move(AOptions)) {}

void TdxDocImporter::ThrowInvalidFile() { ThrowInvalidDocFile(); }

TdxDocReaderOptions TdxDocImporter::GetReaderOptions() const {
  TdxDocReaderOptions result;
  // Without import options the reader's own defaults apply.
  if (!FDocOptions) return result;
  result.IgnoreDeletedText = FDocOptions->IgnoreDeletedText();
  result.KeepBookmarksForRemovedRanges = FDocOptions->KeepBookmarksForRemovedRanges();
  result.KeepPermissionsForRemovedRanges = FDocOptions->KeepPermissionsForRemovedRanges();
  return result;
}

// In set-content mode: the old content goes first, and a shown document's views and
// background formatter stay away from the model until the new content is whole.
void TdxDocImporter::ImportCore(TdxStream& AStream) {
  FModel.BeginSetContent();
  try {
    // Defaults go in before anything is read, so that whatever the file states is applied on top
    // of them.
    TdxDocModelBuilder::SetDefaultDocumentProperties(FModel);
    TdxDocContentBuilder builder(FModel, GetReaderOptions());
    builder.BuildDocumentContent(AStream);
    // The importer is a temporary that refers to the builder, so it is gone before the builder is
    // destroyed.
    TdxDocContentImporter(FModel, builder).ImportDocument();
  } catch (...) {
    // The model keeps nothing of a file that could not be read, and can load again.
    FModel.ClearDocument();
    // Each BeginSetContent needs one EndSetContent on either path. The normal one sits outside the
    // try block, so a failure inside it does not lead to a second call here.
    FModel.EndSetContent(TdxDocumentModelChangeType::LoadNewDocument, false);
    throw;
  }
  // Kept in a local variable because EndSetContent receives a bare pointer, which must stay valid
  // during the call.
  const auto updateOptions = FDocOptions ? FDocOptions->UpdateField().GetNativeOptions() : nullptr;
  FModel.EndSetContent(TdxDocumentModelChangeType::LoadNewDocument, true, updateOptions.get());
}
