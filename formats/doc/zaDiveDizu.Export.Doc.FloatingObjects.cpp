/*
 * Collects the floating objects met while the text is written and turns them into shape addresses,
 * text-box tables and drawing content in the table stream. RegisterFloatingObject gives each
 * anchor a shape identifier, which ties its address, its drawing shape and, for a text box, its
 * later text together. Text boxes take two passes: they are registered in the story of their
 * anchor, and their positions are added when the text-box stories are written. Stories that hold
 * no shapes get a picture inline or the box's text instead. SetState must run before each story,
 * and Finish before ExportFloatingObjectsInfo, as the tables need their last positions.
 */
#include "formats/doc/zaDiveDizu.Export.Doc.FloatingObjects.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "formats/doc/zaDiveDizu.Import.Doc.BinaryIO.h"
#include "formats/doc/zaDiveDizu.Import.Doc.FileInformationBlock.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

namespace {

using TPair = int32_t TdxFileInformationBlock::*;

// Runs AWrite into AWriter and records where it started and how much it wrote.
template <class F>
void WriteStructure(TdxFileInformationBlock& AFib, TPair AOffset, TPair ASize, const TdxBinaryWriter& AWriter,
                    F AWrite) {
  // The pair is set only after AWrite returns. A structure that writes nothing still gets the
  // current position as its offset, with size 0.
  const auto start = static_cast<int32_t>(AWriter.Position());
  AWrite();
  AFib.*AOffset = start;
  AFib.*ASize = static_cast<int32_t>(AWriter.Position()) - start;
}

// True for the header and footer text alone; the text boxes anchored there have a state of their
// own and give false.
bool IsHeaderStory(TdxDocContentState AState) { return AState == TdxDocContentState::HeadersFootersStory; }

// Looks only at the anchors in the box's own story. That is enough, since a box nested deeper sits
// in one that is anchored here; anchored pictures do not count.
bool HoldsTextBox(const TdxTextBoxFloatingObjectContent& ABox) {
  const TdxRunCollection& runs = *static_cast<const TdxSimplePieceTable*>(ABox.TextBox().PieceTable())->Runs();
  for (int32_t i = 0; i < runs.GetCount(); ++i)
    if (const auto* anchor = dynamic_cast<const TdxFloatingObjectAnchorRun*>(runs.GetItem(i));
        anchor && dynamic_cast<const TdxTextBoxFloatingObjectContent*>(&anchor->GetContent()))
      return true;
  return false;
}

}  // namespace

// ---- text-box tables ----

void TdxFileTextBoxIdentifier::Write(const TdxBinaryWriter& AWriter) const {
  // Each identifier takes 22 bytes (4 + 4 + 2 + 4 + 4 + 4), and no count is stored in front, so
  // neither a field's width nor the order may change.
  AWriter.WriteInt32(FReusableInfo.FNextItem);
  AWriter.WriteInt32(FReusableInfo.FReusableChainLength);
  AWriter.WriteInt16(FIsReusable ? 1 : 0);
  AWriter.WriteInt32(-1);
  AWriter.WriteUInt32(FShapeIdentifier);
  AWriter.WriteInt32(0);
}

// All positions come first, then all identifiers. Two boxes give four positions and three
// identifiers once finished, 4 * 4 + 3 * 22 = 82 bytes: each box has one of both,
// FinishCurrentState adds one of both, and FinishDocument adds a last position.
void TdxTextBoxesExporterState::WriteTextBoxesTable(const TdxBinaryWriter& AWriter) const {
  for (const int32_t position : FPositions) AWriter.WriteInt32(position);
  for (const TdxFileTextBoxIdentifier& identifier : FTextBoxesIdentifiers) identifier.Write(AWriter);
}

// FActiveState is set only while the text of the boxes is written. While the anchors are met it is
// null, and registration goes by FState instead.
void TdxTextBoxesExporter::SetState(TdxDocContentState AState) {
  FState = AState;
  switch (AState) {
    case TdxDocContentState::TextBoxes: FActiveState = &FMainDocument; break;
    case TdxDocContentState::HeaderTextBoxes: FActiveState = &FHeaderDocument; break;
    default: FActiveState = nullptr; break;
  }
}

int32_t TdxTextBoxesExporter::RegisterTextBoxFloatingObject(TdxTextBoxFloatingObjectContent& AContent,
                                                            uint32_t AShapeIdentifier) {
  // The anchor's story decides where the box belongs: one anchored in the main document has its
  // text in the TextBoxes story, one in a header or footer in the HeaderTextBoxes story.
  TdxTextBoxesExporterState* state = FState == TdxDocContentState::MainDocument ? &FMainDocument
                                     : IsHeaderStory(FState)                    ? &FHeaderDocument
                                                                                : nullptr;
  // Raises in any other story, and also when the shape identifier is already registered, so two
  // boxes can never share one.
  if (!state || !state->FTextBoxes.emplace(AShapeIdentifier, &AContent).second)
    TzaDiveDizuExceptions::ThrowInternalException();
  // The result counts from 1 within its own state: the first box of the main document gets 1, and
  // so does the first box of the headers.
  return static_cast<int32_t>(state->FTextBoxes.size());
}

TdxTextBoxesExporterState& TdxTextBoxesExporter::ActiveState() const {
  // Entries can be added or finished only in the two text-box states; in any other the call
  // raises.
  if (!FActiveState) TzaDiveDizuExceptions::ThrowInternalException();
  return *FActiveState;
}

void TdxTextBoxesExporter::AddTextBoxTableEntry(int32_t ACharacterPosition, uint32_t AShapeIdentifier,
                                                bool AIsLastInChain) {
  // The positions, the identifiers and the break descriptors grow in step, one entry a box,
  // because the tables match them by index. Boxes must therefore be added in the order in which
  // their text is written.
  TdxTextBoxesExporterState& state = ActiveState();
  state.FPositions.push_back(ACharacterPosition);
  state.FTextBoxesIdentifiers.emplace_back(AShapeIdentifier, AIsLastInChain);
  state.FBreakDescriptors.AddEntry(ACharacterPosition);
}

const TdxTextBoxesExporterState::TTextBoxes* TdxTextBoxesExporter::GetCurrentTextBoxes() const {
  // Null means that no text-box story is being written, which differs from an empty map, a
  // text-box story without boxes.
  return FActiveState ? &FActiveState->FTextBoxes : nullptr;
}

bool TdxTextBoxesExporter::ShouldInsertEmptyParagraph() const {
  return FActiveState && !FActiveState->FTextBoxes.empty();
}

// Adds a closing entry with shape identifier 0, which belongs to no box. Call it after the last
// box of the story and before the state changes, since it works on the active state.
void TdxTextBoxesExporter::FinishCurrentState(int32_t ACharacterPosition) {
  TdxTextBoxesExporterState& state = ActiveState();
  state.FPositions.push_back(ACharacterPosition);
  state.FTextBoxesIdentifiers.emplace_back(0, true);
  state.FBreakDescriptors.Finish(ACharacterPosition);
}

void TdxTextBoxesExporter::FinishDocument(int32_t ALastCharacterPosition) {
  for (TdxTextBoxesExporterState* state : {&FMainDocument, &FHeaderDocument}) {
    // A state that never got an entry stays empty, so its text table is written with size 0. The
    // others get one more position without an identifier, which makes the positions one longer
    // than the identifiers.
    if (state->FPositions.empty()) continue;
    state->FPositions.push_back(ALastCharacterPosition);
    state->FBreakDescriptors.AddLastPosition(ALastCharacterPosition);
  }
}

void TdxTextBoxesExporter::ExportTextBoxesTables(TdxFileInformationBlock& AFib, const TdxBinaryWriter& AWriter) const {
  using F = TdxFileInformationBlock;
  struct TTables {
    const TdxTextBoxesExporterState* State;
    TPair TextOffset, TextSize, BreaksOffset, BreaksSize;
  };
  const TTables tables[] = {
      {&FMainDocument, &F::FMainDocumentTextBoxesTextOffset, &F::FMainDocumentTextBoxesTextSize,
       &F::FMainTextBoxBreakTableOffset, &F::FMainTextBoxBreakTableSize},
      {&FHeaderDocument, &F::FHeaderTextBoxesTextOffset, &F::FHeaderTextBoxesTextSize,
       &F::FHeadersFootersTextBoxBreakTableOffset, &F::FHeadersFootersTextBoxBreakTableSize},
  };
  // Both stories are written whether or not they have boxes, so all four pairs get an offset,
  // unlike the shape address tables, which are left out when empty.
  for (const TTables& table : tables) {
    WriteStructure(AFib, table.TextOffset, table.TextSize, AWriter,
                   [&] { table.State->WriteTextBoxesTable(AWriter); });
    WriteStructure(AFib, table.BreaksOffset, table.BreaksSize, AWriter,
                   [&] { table.State->FBreakDescriptors.Write(AWriter); });
  }
}

// ---- shape addresses ----

uint32_t TdxFileShapeAddressesExporter::GetNextShapeIdentifier() const {
  // The number follows from how many addresses are stored, so asking twice without storing one in
  // between gives the same identifier. The main document and the headers count apart, each from
  // its own first number.
  if (FState == TdxDocContentState::MainDocument)
    return FirstMainDocumentShapeIdentifier + static_cast<uint32_t>(FMainDocumentAddresses.GetAddressesCount());
  return FirstHeaderShapeIdentifier + static_cast<uint32_t>(FHeaderAddresses.GetAddressesCount());
}

TdxFileShapeAddress TdxFileShapeAddressesExporter::CreateFileShapeAddress(
    const TdxFloatingObjectAnchorRun& ARun, uint32_t AShapeIdentifier, const TdxDocumentModelUnitConverter& AUnitConverter) {
  const TdxFloatingObjectProperties& properties = ARun.GetFloatingObjectProperties();
  TdxFileShapeAddress result;
  // Properties with a "use" flag are copied only when the model sets them; otherwise the record
  // keeps its own initial value.
  result.FShapeIdentifier = AShapeIdentifier;
  if (properties.GetUseLocked()) result.FAnchorLock = properties.GetLocked();
  if (properties.GetUseHorizontalPositionType()) result.FHorizontalPositionType = properties.GetHorizontalPositionType();
  if (properties.GetUseVerticalPositionType()) result.FVerticalPositionType = properties.GetVerticalPositionType();
  if (properties.GetUseTextWrapSide()) result.FTextWrapSide = properties.GetTextWrapSide();
  const TdxFloatingObjectTextWrapType wrap = properties.GetTextWrapType();
  // Only None is translated. Every other wrap type is written as its number in the model's
  // enumeration, so renumbering that would change the file.
  result.FTextWrapType =
      wrap == TdxFloatingObjectTextWrapType::None ? TdxFileShapeAddress::NoWrap : static_cast<uint8_t>(wrap);
  result.FIsBehindDoc = properties.GetIsBehindDoc();
  result.FUseIsBehindDoc = properties.GetUseIsBehindDoc();
  const int32_t x = properties.GetOffsetX();
  const int32_t y = properties.GetOffsetY();
  result.FLeft = AUnitConverter.ModelUnitsToTwips(x);
  result.FTop = AUnitConverter.ModelUnitsToTwips(y);
  // The edges are summed in model units and then converted, so any rounding happens once: offset
  // 100 and width 300 convert 400, not 100 and 300 apart.
  result.FRight = AUnitConverter.ModelUnitsToTwips(x + properties.GetActualWidth());
  result.FBottom = AUnitConverter.ModelUnitsToTwips(y + properties.GetActualHeight());
  return result;
}

void TdxFileShapeAddressesExporter::ExportFloatingObjectProperties(const TdxFloatingObjectAnchorRun& ARun,
                                                                   int32_t ACharacterPosition,
                                                                   uint32_t AShapeIdentifier) {
  // An anchor in a story without shapes is passed over silently, as there is no table for it.
  TdxFileShapeAddressTable* table = FState == TdxDocContentState::MainDocument ? &FMainDocumentAddresses
                                    : IsHeaderStory(FState)                    ? &FHeaderAddresses
                                                                               : nullptr;
  if (table) table->AddEntry(ACharacterPosition, CreateFileShapeAddress(ARun, AShapeIdentifier, FUnitConverter));
}

void TdxFileShapeAddressesExporter::ExportFileShapeAddresses(TdxFileInformationBlock& AFib,
                                                             const TdxBinaryWriter& AWriter) const {
  using F = TdxFileInformationBlock;
  // Without shapes nothing is written and the pair keeps the value it had.
  if (FMainDocumentAddresses.GetAddressesCount() > 0)
    WriteStructure(AFib, &F::FMainDocumentFileShapeTableOffset, &F::FMainDocumentFileShapeTableSize, AWriter,
                   [&] { FMainDocumentAddresses.Write(AWriter); });
  if (FHeaderAddresses.GetAddressesCount() > 0)
    WriteStructure(AFib, &F::FHeadersFootersFileShapeTableOffset, &F::FHeadersFootersFileShapeTableSize, AWriter,
                   [&] { FHeaderAddresses.Write(AWriter); });
}

void TdxFileShapeAddressesExporter::Finish(int32_t ALastCharacterPosition) {
  FMainDocumentAddresses.Finish(ALastCharacterPosition);
  FHeaderAddresses.Finish(ALastCharacterPosition);
}

// ---- floating objects ----

TdxDocFloatingObjectsExporter::TdxDocFloatingObjectsExporter(const TdxDocumentModelUnitConverter& AUnitConverter,
                                                             TdxAlphaColor APageBackColor)
    : FUnitConverter(AUnitConverter),
      FArtContent(std::make_unique<TdxOfficeArtContent>()),
      FShapeAddressesExporter(std::make_unique<TdxFileShapeAddressesExporter>(AUnitConverter)),
      FTextBoxesExporter(std::make_unique<TdxTextBoxesExporter>()) {
  FArtContent->SetPageBackColor(APageBackColor);
}

TdxDocFloatingObjectsExporter::~TdxDocFloatingObjectsExporter() = default;

// All three must agree on the story: the identifier, the address table, the text-box list and the
// drawing are each chosen by their own copy of the state. Setting one alone would register a shape
// in two different places.
void TdxDocFloatingObjectsExporter::SetState(TdxDocContentState AState) {
  FState = AState;
  FShapeAddressesExporter->SetState(AState);
  FTextBoxesExporter->SetState(AState);
}

bool TdxDocFloatingObjectsExporter::StoryHoldsShapes(TdxDocContentState AState) {
  return AState == TdxDocContentState::MainDocument || IsHeaderStory(AState);
}

TdxDocAnchorExport TdxDocFloatingObjectsExporter::GetAnchorExport(TdxDocContentState AState,
                                                                  const TdxFloatingObjectAnchorRun& ARun) {
  // The story is tested before the content, so in the main document and the headers every anchor
  // counts as a shape, whatever it holds. The content matters only where an inline substitute is
  // needed.
  if (StoryHoldsShapes(AState)) return TdxDocAnchorExport::Shape;
  TdxCustomObjectContent& content = ARun.GetContent();
  if (dynamic_cast<TdxPictureFloatingObjectContent*>(&content)) return TdxDocAnchorExport::InlinePicture;
  if (dynamic_cast<TdxTextBoxFloatingObjectContent*>(&content)) return TdxDocAnchorExport::InlineText;
  return TdxDocAnchorExport::Nothing;
}

// The boxes are walked with a stack of their own, not by recursion: a file may nest them
// deeper than the call stack reaches, and each run is visited once.
std::u16string TdxDocFloatingObjectsExporter::GetInlineText(const TdxTextBoxFloatingObjectContent& AContent) {
  // Run is the next run to visit, so a box resumes behind the anchor that interrupted it. The
  // field level is kept per box, because a nested box has fields of its own.
  struct TBox {
    const TdxSimplePieceTable* Story;
    int32_t Run = 0;
    int32_t FieldCodeLevel = 0;
  };
  const auto storyOf = [](const TdxTextBoxFloatingObjectContent& ABox) {
    return static_cast<const TdxSimplePieceTable*>(ABox.TextBox().PieceTable());
  };
  std::vector<TBox> boxes{{storyOf(AContent)}};
  std::u16string result;
  // A break asked for here is added only once more text follows, and not at the start or next to
  // another break. So "a", a nested box "b" and then "c" give three lines, while an empty nested
  // box between "a" and "c" gives two.
  bool breakPending = false;
  const auto append = [&](std::u16string_view AText) {
    if (AText.empty()) return;
    if (breakPending && !result.empty() && result.back() != u'\u000B' && AText.front() != u'\u000B')
      result += u'\u000B';
    breakPending = false;
    result += AText;
  };
  while (!boxes.empty()) {
    TBox& box = boxes.back();
    const TdxRunCollection& runs = *box.Story->Runs();
    if (box.Run >= runs.GetCount()) {
      boxes.pop_back();
      breakPending = true;
      continue;
    }
    // The index moves on before a nested box is pushed. The push may move the vector's elements
    // and leave the box reference dangling, so nothing may use it after that in this round.
    const TdxRunBase* run = runs.GetItem(box.Run++);
    // Text counts only at level 0, so a field's code is dropped and its result kept. A level
    // rather than a flag is needed because a code can itself contain fields.
    if (dynamic_cast<const TdxFieldCodeStartRun*>(run)) {
      ++box.FieldCodeLevel;
    } else if (dynamic_cast<const TdxFieldCodeEndRun*>(run)) {
      --box.FieldCodeLevel;
    } else if (dynamic_cast<const TdxParagraphRun*>(run)) {
      // The story's last paragraph mark adds no break, so a box with one paragraph gives its text
      // alone. The marks before it each give one, which keeps empty paragraphs as empty lines.
      if (box.Run < runs.GetCount()) append(u"\u000B");
    } else if (const auto* anchor = dynamic_cast<const TdxFloatingObjectAnchorRun*>(run)) {
      // A box anchored in the box: its text on lines of its own where its anchor stands.
      if (const auto* nested = dynamic_cast<const TdxTextBoxFloatingObjectContent*>(&anchor->GetContent());
          nested && box.FieldCodeLevel == 0) {
        breakPending = true;
        boxes.push_back({storyOf(*nested)});
      }
    } else if (const auto* text = dynamic_cast<const TdxTextRun*>(run);
               text && box.FieldCodeLevel == 0 && !dynamic_cast<const TdxFieldResultEndRun*>(run)) {
      // The run that ends a field's result is kept out by the test above, so its character does
      // not end up in the text.
      append(text->GetPlainText(box.Story->TextBuffer()));
    }
  }
  return result;
}

// Text beside the anchor in its paragraph stays on lines apart from the box's.
std::u16string TdxDocFloatingObjectsExporter::GetInlineText(const TdxFloatingObjectAnchorRun& AAnchor) {
  // The cast is unchecked: call this only for an anchor whose content is a text box, which is when
  // GetAnchorExport answers InlineText.
  std::u16string result = GetInlineText(static_cast<const TdxTextBoxFloatingObjectContent&>(AAnchor.GetContent()));
  if (result.empty()) return result;
  const TdxSimpleParagraph& paragraph = *AAnchor.GetParagraph();
  const TdxRunCollection& runs = *static_cast<const TdxSimplePieceTable&>(*AAnchor.GetPieceTable()).Runs();
  // Finds the anchor's place among the paragraph's runs; the search stops at the last run at the
  // latest.
  int32_t index = paragraph.GetFirstRunIndex();
  while (index < paragraph.GetLastRunIndex() && runs.GetItem(index) != &AAnchor) ++index;
  if (index > paragraph.GetFirstRunIndex()) result.insert(result.begin(), u'\u000B');
  // The last run is the paragraph mark and does not count as text. With runs 4 to 7 and the anchor
  // at 5, run 4 asks for a break before and run 6 for one after; with the anchor at 6 only the one
  // before is added.
  if (index + 1 < paragraph.GetLastRunIndex()) result += u'\u000B';
  return result;
}

// Values the model does not set stay empty in the result, so that the shape's writer can tell them
// from values set to zero. A rotation of 0 also counts as not set.
TdxOfficeArtShapeSource TdxDocFloatingObjectsExporter::CreateShapeSource(
    const TdxFloatingObjectAnchorRun& ARun, const TdxDocumentModelUnitConverter& AUnitConverter) {
  const TdxFloatingObjectProperties& properties = ARun.GetFloatingObjectProperties();
  const TdxShape& shape = ARun.GetShape();
  TdxOfficeArtShapeSource result;
  result.Name = ARun.Name();
  if (shape.GetRotation() != 0) result.Rotation = AUnitConverter.ModelUnitsToDegree(shape.GetRotation());
  if (shape.GetUseFillColor()) result.FillColor = shape.GetFillColor();
  if (shape.GetUseOutlineColor()) result.OutlineColor = shape.GetOutlineColor();
  if (shape.GetUseOutlineWidth()) result.OutlineWidth = AUnitConverter.ModelUnitsToEmu(shape.GetOutlineWidth());
  // Keeps a margin or distance explicitly set to 0 apart from one that is not set: the first gives
  // 0, the second no value.
  const auto emu = [&](bool AUse, int32_t AValue) {
    return AUse ? std::optional<int32_t>(AUnitConverter.ModelUnitsToEmu(AValue)) : std::nullopt;
  };
  if (const auto* textBox = dynamic_cast<const TdxTextBoxFloatingObjectContent*>(&ARun.GetContent())) {
    const TdxTextBoxProperties& box = textBox->TextBoxProperties();
    result.TextLeft = emu(box.GetUseLeftMargin(), box.GetLeftMargin());
    result.TextTop = emu(box.GetUseTopMargin(), box.GetTopMargin());
    result.TextRight = emu(box.GetUseRightMargin(), box.GetRightMargin());
    result.TextBottom = emu(box.GetUseBottomMargin(), box.GetBottomMargin());
    if (box.GetUseResizeShapeToFitText()) result.ResizeShapeToFitText = box.GetResizeShapeToFitText();
    // The text of the boxes anchored in it goes into its own (a DOC nests none), where it
    // would be cut at the box's foot: the box grows to show it all, as theirs showed it.
    if (HoldsTextBox(*textBox)) result.ResizeShapeToFitText = true;
  }
  result.WrapLeft = emu(properties.GetUseLeftDistance(), properties.GetLeftDistance());
  result.WrapTop = emu(properties.GetUseTopDistance(), properties.GetTopDistance());
  result.WrapRight = emu(properties.GetUseRightDistance(), properties.GetRightDistance());
  result.WrapBottom = emu(properties.GetUseBottomDistance(), properties.GetBottomDistance());
  result.IsBehindDoc = properties.GetIsBehindDoc();
  if (properties.GetUseLayoutInTableCell()) result.LayoutInTableCell = properties.GetLayoutInTableCell();
  if (properties.GetUseRelativeWidth())
    result.RelativeWidth = {static_cast<uint8_t>(properties.GetRelativeWidth().FFrom), properties.GetRelativeWidth().FWidth};
  if (properties.GetUseRelativeHeight())
    result.RelativeHeight = {static_cast<uint8_t>(properties.GetRelativeHeight().FFrom),
                             properties.GetRelativeHeight().FHeight};
  // A percentage offset is relative to the position type in force, set or not: the file's
  // own default for an unwritten one is another.
  const int32_t percentX = properties.GetPercentOffsetX();
  const int32_t percentY = properties.GetPercentOffsetY();
  // Type and alignment travel as a pair, so setting either one also writes the value in force of
  // the other. A percentage offset alone is enough to write both.
  if (properties.GetUseHorizontalPositionType() || properties.GetUseHorizontalPositionAlignment() || percentX != 0)
    result.HorizontalPosition = {properties.GetHorizontalPositionType(), properties.GetHorizontalPositionAlignment()};
  if (properties.GetUseVerticalPositionType() || properties.GetUseVerticalPositionAlignment() || percentY != 0)
    result.VerticalPosition = {properties.GetVerticalPositionType(), properties.GetVerticalPositionAlignment()};
  result.PercentOffsetX = percentX;
  result.PercentOffsetY = percentY;
  return result;
}

void TdxDocFloatingObjectsExporter::RegisterFloatingObject(TdxFloatingObjectAnchorRun& ARun,
                                                           int32_t ACharacterPosition) {
  // The identifier has to be taken before the address is stored, since storing it moves the next
  // number on. The address, the drawing shape and the text box then all use this one value.
  const uint32_t shapeIdentifier = FShapeAddressesExporter->GetNextShapeIdentifier();
  FShapeAddressesExporter->ExportFloatingObjectProperties(ARun, ACharacterPosition, shapeIdentifier);
  TdxCustomObjectContent& content = ARun.GetContent();
  if (auto* picture = dynamic_cast<TdxPictureFloatingObjectContent*>(&content)) {
    TdxFontCache& fonts = *ARun.GetPieceTable()->DocumentModel()->GetFontCache();
    FArtContent->InsertPictureFloatingObject(PictureToWrite(picture->Image(), fonts), FState, shapeIdentifier,
                                             CreateShapeSource(ARun, FUnitConverter));
  } else if (auto* textBox = dynamic_cast<TdxTextBoxFloatingObjectContent*>(&content)) {
    // The box is registered first because the drawing shape needs its number to refer to the text
    // that is written later.
    const int32_t textIdentifier = FTextBoxesExporter->RegisterTextBoxFloatingObject(*textBox, shapeIdentifier);
    FArtContent->InsertTextBoxFloatingObject(FState, shapeIdentifier, textIdentifier,
                                             CreateShapeSource(ARun, FUnitConverter));
  }
}

void TdxDocFloatingObjectsExporter::ExportOfficeArtContent(TdxFileInformationBlock& AFib,
                                                           const TdxBinaryWriter& AWriter,
                                                           const TdxBinaryWriter& AEmbeddedWriter) {
  TdxOfficeArtFileDrawingGroupRecord& block = FArtContent->DrawingContainer().FFileDrawingBlock;
  // The counts are taken from the address tables just before writing, so every anchor must be
  // registered by then. They are set here because the drawing block is written as part of the
  // content below.
  block.FHeaderPicturesCount = FShapeAddressesExporter->HeaderAddresses().GetAddressesCount();
  block.FMainDocumentPicturesCount = FShapeAddressesExporter->MainDocumentAddresses().GetAddressesCount();
  FArtContent->GetMainDocumentDrawing().FDrawingContainer->SetBackgroundShapeProperties();
  using F = TdxFileInformationBlock;
  // The size covers only what goes through AWriter; whatever the content puts through
  // AEmbeddedWriter is not part of it.
  WriteStructure(AFib, &F::FDrawingObjectTableOffset, &F::FDrawingObjectTableSize, AWriter,
                 [&] { FArtContent->Write(AWriter, AEmbeddedWriter); });
}

void TdxDocFloatingObjectsExporter::ExportFloatingObjectsInfo(TdxFileInformationBlock& AFib,
                                                              const TdxBinaryWriter& AWriter,
                                                              const TdxBinaryWriter& AEmbeddedWriter) {
  FShapeAddressesExporter->ExportFileShapeAddresses(AFib, AWriter);
  FTextBoxesExporter->ExportTextBoxesTables(AFib, AWriter);
  ExportOfficeArtContent(AFib, AWriter, AEmbeddedWriter);
}

// Gives both sets of tables the same last position. Call it once, after all stories are written: a
// second call would append another position to the text-box tables.
void TdxDocFloatingObjectsExporter::Finish(int32_t ALastCharacterPosition) {
  FShapeAddressesExporter->Finish(ALastCharacterPosition);
  FTextBoxesExporter->FinishDocument(ALastCharacterPosition);
}
