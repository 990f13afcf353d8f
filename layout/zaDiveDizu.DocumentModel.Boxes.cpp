/*
 * Ties layout boxes back to the document they were cut from. A box over formatter positions keeps
 * a run index and an offset, and looks up its run, font, text and log position in the piece table
 * handed to each call. Ascent and descent go through the virtual GetRun and GetFontInfo, so a kind
 * that overrides one of these changes its measurements as well. Exporters and hit-test calculators
 * arrive as the simple interface, and kinds known only to the extended one query for it first. The
 * collections find a box by log position through comparables that call back into
 * GetDocumentPosition, which needs the boxes in document order.
 */
#include "layout/zaDiveDizu.DocumentModel.Boxes.h"

#include "foundation/dxFontHelpers.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include <cmath>

namespace {

// The index is not checked here; GetDocumentPosition tests it against the run count before it asks
// for a run.
TdxRunBase* RunAt(const TdxCustomPieceTable& APieceTable, const TdxFormatterPosition& APos) {
  return APieceTable.Runs()->GetItem(APos.RunIndex());
}

// The font is looked up again on each call and not kept in the box, so the answer follows the
// run's present font index and the model's present cache.
TdxFontInfo& FontOfRun(const TdxCustomPieceTable& APieceTable, TdxRunBase& ARun) {
  TdxFontCache& cache = *APieceTable.DocumentModel()->GetFontCache();
  return *cache.GetItem(ARun.GetFontCacheIndex());
}

// The run's font when it can draw AMark, else the same size and style in the default font.
TdxFontInfo& MarkFont(const TdxCustomPieceTable& APieceTable, TdxRunBase& ARun, char16_t AMark) {
  TdxFontInfo& font = FontOfRun(APieceTable, ARun);
  TdxFontCache& cache = *APieceTable.DocumentModel()->GetFontCache();
  // A true answer keeps the run's own font; only a false one goes on to the substitute.
  if (cache.ShouldUseDefaultFontToDrawInvisibleCharacter(font, AMark)) return font;
  // The default font name is reachable only through TdxSimpleDocumentModel. With another model,
  // without default properties, or for a run that has no text size, the run's font stays in use.
  const auto* model = dynamic_cast<const TdxSimpleDocumentModel*>(APieceTable.DocumentModel());
  if (!model || !model->GetDefaultCharacterProperties()) return font;
  auto* text = dynamic_cast<TdxTextRunBase*>(&ARun);
  if (!text) return font;
  const TdxString& name = model->GetDefaultCharacterProperties()->GetFontName();
  // Only the font name is replaced. Size and style still come from the run, so a bold run gets a
  // bold mark of its own size.
  return *cache.GetItem(
      cache.CalcFontIndex(name, text->GetDoubleFontSize(), font.Style(), TdxCharacterFormattingScript::Normal));
}

// The cast is unchecked, so the piece table must really be a TdxSimplePieceTable. Both positions
// must name the same run.
std::u16string SingleRunText(const TdxCustomPieceTable& APieceTable, const TdxFormatterPosition& AStart,
                             const TdxFormatterPosition& AEnd) {
  return static_cast<const TdxSimplePieceTable&>(APieceTable).GetTextFromSingleRun(AStart, AEnd);
}

template <class T>
TdxReference<TdxBox> NewBox() {
  // The unique_ptr gives up the new box, and the returned reference is then its only holder.
  return TdxReference<TdxBox>(std::make_unique<T>().release());
}

}  // namespace

// ---- interfaces ----

IdxDocumentLayoutExporter& QueryDocumentLayoutExporter(IdxSimpleDocumentLayoutExporter& AExporter) {
  // The extended interface derives virtually from the simple one, and C++ allows no static_cast
  // down from a virtual base, so the cast has to be dynamic.
  auto* exporter = dynamic_cast<IdxDocumentLayoutExporter*>(&AExporter);
  if (!exporter) throw EPlatformInvalidCast();
  return *exporter;
}

IdxBoxHitTestCalculator& QueryBoxHitTestCalculator(IdxBoxHitTestCustomCalculator& ACalculator) {
  auto* calculator = dynamic_cast<IdxBoxHitTestCalculator*>(&ACalculator);
  if (!calculator) throw EPlatformInvalidCast();
  return *calculator;
}

// ---- box information ----

TdxFontInfo& TdxBoxInfo::GetFontInfo(const TdxCustomPieceTable& APieceTable) const {
  return FontOfRun(APieceTable, *GetRun(APieceTable));
}

TdxRunBase* TdxBoxInfo::GetRun(const TdxCustomPieceTable& APieceTable) const { return RunAt(APieceTable, FStartPos); }

// SetBox must have been called first: the box pointer starts as null and is used here without a
// test.
TdxFontInfo& TdxNumberingListBoxInfo::GetFontInfo(const TdxCustomPieceTable& APieceTable) const {
  return Box()->GetFontInfo(APieceTable);
}

// ---- bases ----

void TdxBoxBase::MoveVertically(int32_t ADeltaY) {
  // Both edges move by the same amount, so the height is kept: 100 to 120 moved by 15 becomes 115
  // to 135.
  FBounds.Top += ADeltaY;
  FBounds.Bottom += ADeltaY;
}

TdxFontInfo& TdxBoxBase::GetFontInfo(const TdxCustomPieceTable& APieceTable) const {
  return FontOfRun(APieceTable, *GetRun(APieceTable));
}

TdxReference<TdxBox> TdxBox::CreateBox() const { throw EPlatformAbstractError(); }

// GetFontInfo is virtual: a mark box is measured in the font MarkFont picks, and a list number in
// its own font.
int32_t TdxBox::CalcDescent(const TdxCustomPieceTable& APieceTable) const { return GetFontInfo(APieceTable).Descent(); }

int32_t TdxBox::CalcAscentAndFree(const TdxCustomPieceTable& APieceTable) const {
  return GetFontInfo(APieceTable).AscentAndFree();
}

int32_t TdxBox::CalcBaseDescent(const TdxCustomPieceTable& APieceTable) const {
  return GetFontInfo(APieceTable).GetBaseDescent(*APieceTable.DocumentModel());
}

int32_t TdxBox::CalcBaseAscentAndFree(const TdxCustomPieceTable& APieceTable) const {
  return GetFontInfo(APieceTable).GetBaseAscentAndFree(*APieceTable.DocumentModel());
}

TdxDocumentModelPosition TdxBox::GetDocumentPosition(const TdxCustomPieceTable& APieceTable,
                                                     const TdxFormatterPosition& APos) const {
  // Between a removal and the layout reset, boxes past the change may name runs that are gone:
  // they lie after every position still in the document.
  const int32_t runCount = APieceTable.Runs()->GetCount();
  // Both indices are tested because APos may be the end of the box, while GetRun below goes by the
  // start.
  if (APos.RunIndex() >= runCount || GetStartPos().RunIndex() >= runCount)
    return TdxDocumentModelPosition::MaxValue();
  // The paragraph is that of the box's own run, so APos must lie in the same paragraph.
  const TdxParagraphBase& paragraph = *GetRun(APieceTable)->Paragraph();
  int32_t logPosition = APos.Offset();
  // Example: the paragraph starts at 100 with runs of lengths 4, 3 and 10, and APos is offset 2 in
  // the third. The sum is 2 + 4 + 3 + 100 = 109, and the run starts at 109 - 2 = 107.
  for (int32_t i = paragraph.GetFirstRunIndex(); i < APos.RunIndex(); ++i)
    logPosition += APieceTable.Runs()->GetItem(i)->GetLength();
  logPosition += paragraph.GetLogPosition();
  TdxDocumentModelPosition result(const_cast<TdxCustomPieceTable*>(&APieceTable));
  result.SetLogPosition(logPosition);
  result.SetParagraphIndex(paragraph.GetIndex());
  result.SetRunIndex(APos.RunIndex());
  result.SetRunStartLogPosition(logPosition - APos.Offset());
  return result;
}

// One default position shared by all boxes without positions; their setters ignore the value, so
// it stays as constructed.
const TdxFormatterPosition TdxNoPositionBox::FPos;

TdxDocumentModelPosition TdxSinglePositionBox::GetFirstPosition(const TdxCustomPieceTable& APieceTable) const {
  return GetDocumentPosition(APieceTable, FPos);
}

TdxDocumentModelPosition TdxSinglePositionBox::GetLastPosition(const TdxCustomPieceTable& APieceTable) const {
  return GetDocumentPosition(APieceTable, FPos);
}

TdxRunBase* TdxSinglePositionBox::GetRun(const TdxCustomPieceTable& APieceTable) const {
  return RunAt(APieceTable, FPos);
}

std::u16string TdxSinglePositionBox::GetText(const TdxCustomPieceTable& ATable) const {
  return SingleRunText(ATable, FPos, FPos);
}

TdxDocumentModelPosition TdxMultiPositionBox::GetFirstPosition(const TdxCustomPieceTable& APieceTable) const {
  return GetDocumentPosition(APieceTable, FStartPos);
}

// This is the position of the last character itself, not one past it; the comparables rely on
// that.
TdxDocumentModelPosition TdxMultiPositionBox::GetLastPosition(const TdxCustomPieceTable& APieceTable) const {
  return GetDocumentPosition(APieceTable, FEndPos);
}

TdxRunBase* TdxMultiPositionBox::GetRun(const TdxCustomPieceTable& APieceTable) const {
  return RunAt(APieceTable, FStartPos);
}

std::u16string TdxMultiPositionBox::GetText(const TdxCustomPieceTable& ATable) const {
  return SingleRunText(ATable, FStartPos, FEndPos);
}

TdxFontInfo& TdxSingleCharacterMarkBox::GetFontInfo(const TdxCustomPieceTable& APieceTable) const {
  return MarkFont(APieceTable, *GetRun(APieceTable), GetMarkCharacter());
}

TdxFontInfo& TdxCharacterMarkBox::GetFontInfo(const TdxCustomPieceTable& APieceTable) const {
  return MarkFont(APieceTable, *GetRun(APieceTable), GetMarkCharacter());
}

// ---- kinds ----

TdxReference<TdxBox> TdxTextBox::CreateBox() const { return NewBox<TdxTextBox>(); }
// Each kind needs its own override: without this one, a special text box would inherit the
// override of TdxTextBox and create a plain text box.
TdxReference<TdxBox> TdxSpecialTextBox::CreateBox() const { return NewBox<TdxSpecialTextBox>(); }
TdxReference<TdxBox> TdxHyphenBox::CreateBox() const { return NewBox<TdxHyphenBox>(); }
TdxReference<TdxBox> TdxLayoutDependentTextBox::CreateBox() const { return NewBox<TdxLayoutDependentTextBox>(); }
TdxReference<TdxBox> TdxCharacterBox::CreateBox() const { return NewBox<TdxCharacterBox>(); }
TdxReference<TdxBox> TdxSpaceBoxa::CreateBox() const { return NewBox<TdxSpaceBoxa>(); }
TdxReference<TdxBox> TdxSingleSpaceBox::CreateBox() const { return NewBox<TdxSingleSpaceBox>(); }
TdxReference<TdxBox> TdxLineBreakBox::CreateBox() const { return NewBox<TdxLineBreakBox>(); }
TdxReference<TdxBox> TdxParagraphMarkBox::CreateBox() const { return NewBox<TdxParagraphMarkBox>(); }
TdxReference<TdxBox> TdxSeparatorBox::CreateBox() const { return NewBox<TdxSeparatorBox>(); }
TdxReference<TdxBox> TdxTabSpaceBox::CreateBox() const { return NewBox<TdxTabSpaceBox>(); }
TdxReference<TdxBox> TdxInlinePictureBox::CreateBox() const { return NewBox<TdxInlinePictureBox>(); }
TdxReference<TdxBox> TdxSectionMarkBox::CreateBox() const { return NewBox<TdxSectionMarkBox>(); }
TdxReference<TdxBox> TdxPageBreakBox::CreateBox() const { return NewBox<TdxPageBreakBox>(); }
TdxReference<TdxBox> TdxColumnBreakBox::CreateBox() const { return NewBox<TdxColumnBreakBox>(); }
TdxReference<TdxBox> TdxNumberingListBox::CreateBox() const { return NewBox<TdxNumberingListBox>(); }
// The new box starts without a separator; the caller has to set one.
TdxReference<TdxBox> TdxNumberingListBoxWithSeparator::CreateBox() const {
  return NewBox<TdxNumberingListBoxWithSeparator>();
}
TdxReference<TdxBox> TdxFloatingObjectAnchorBox::CreateBox() const { return NewBox<TdxFloatingObjectAnchorBox>(); }
// The only constructor shown needs a run, a text and a row, so NewBox could not build this kind.
TdxReference<TdxBox> TdxLineNumberBox::CreateBox() const { throw EPlatformNotImplemented(u"Not implemented"); }

void TdxLayoutDependentTextBox::ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) {
  QueryDocumentLayoutExporter(AExporter).ExportLayoutDependentTextBox(*this);
}

// The tight bounds are a second absolute rectangle that the base does not know; left out, they
// would stay at the old height.
void TdxCharacterBox::MoveVertically(int32_t ADeltaY) {
  TdxMultiPositionBox::MoveVertically(ADeltaY);
  FTightBounds.Top += ADeltaY;
  FTightBounds.Bottom += ADeltaY;
}

// Copies field by field, so a field added to this class or its bases must be added here too. The
// copy has its own rectangles and can be moved without touching the original.
TdxReference<TdxCharacterBox> TdxCharacterBox::Clone() const {
  TdxReference<TdxCharacterBox> result(std::make_unique<TdxCharacterBox>().release());
  result->FTightBounds = FTightBounds;
  result->FStartPos = FStartPos;
  result->FEndPos = FEndPos;
  result->FBounds = FBounds;
  return result;
}

// The tight bounds are declared in TdxCharacterMarkBox, but the inherited move shifts FBounds
// only, so they are moved here. The minimum width is a length and stays.
void TdxSpaceBoxa::MoveVertically(int32_t ADeltaY) {
  TdxCharacterMarkBox::MoveVertically(ADeltaY);
  FTightBounds.Top += ADeltaY;
  FTightBounds.Bottom += ADeltaY;
}

void TdxTabSpaceBox::ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) {
  QueryDocumentLayoutExporter(AExporter).ExportTabSpaceBox(*this);
}

TdxHitTestManagerPtr TdxTabSpaceBox::CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) {
  return QueryBoxHitTestCalculator(ACalculator).CreateTabSpaceBoxHitTestManager(*this);
}

void TdxSectionMarkBox::ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) {
  QueryDocumentLayoutExporter(AExporter).ExportSectionMarkBox(*this);
}

TdxHitTestManagerPtr TdxSectionMarkBox::CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) {
  return QueryBoxHitTestCalculator(ACalculator).CreateSectionMarkBoxHitTestManager(*this);
}

void TdxPageBreakBox::ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) {
  QueryDocumentLayoutExporter(AExporter).ExportPageBreakBox(*this);
}

TdxHitTestManagerPtr TdxPageBreakBox::CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) {
  return QueryBoxHitTestCalculator(ACalculator).CreatePageBreakBoxHitTestManager(*this);
}

void TdxColumnBreakBox::ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) {
  QueryDocumentLayoutExporter(AExporter).ExportColumnBreakBox(*this);
}

TdxHitTestManagerPtr TdxColumnBreakBox::CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) {
  return QueryBoxHitTestCalculator(ACalculator).CreateColumnBreakBoxHitTestManager(*this);
}

// There is no return statement, so the throwing call must never come back. The comparables ask for
// first and last positions, so a number box inside a searched collection would end the search with
// this error.
TdxFormatterPosition TdxNumberingListBox::GetFirstFormatterPosition() const {
  TzaDiveDizuExceptions::ThrowInternalException();
}

TdxDocumentModelPosition TdxNumberingListBox::GetFirstPosition(const TdxCustomPieceTable&) const {
  TzaDiveDizuExceptions::ThrowInternalException();
}

TdxFormatterPosition TdxNumberingListBox::GetLastFormatterPosition() const {
  TzaDiveDizuExceptions::ThrowInternalException();
}

TdxDocumentModelPosition TdxNumberingListBox::GetLastPosition(const TdxCustomPieceTable&) const {
  TzaDiveDizuExceptions::ThrowInternalException();
}

// Closes the remaining way to a document position; GetStartPos and GetEndPos still return the
// borrowed values.
TdxDocumentModelPosition TdxNumberingListBox::GetDocumentPosition(const TdxCustomPieceTable&,
                                                                  const TdxFormatterPosition&) const {
  TzaDiveDizuExceptions::ThrowInternalException();
}

void TdxNumberingListBox::ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) {
  QueryDocumentLayoutExporter(AExporter).ExportNumberingListBox(*this);
}

TdxHitTestManagerPtr TdxNumberingListBox::CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) {
  return QueryBoxHitTestCalculator(ACalculator).CreateNumberingListBoxHitTestManager(*this);
}

// The separator keeps positions of its own, which must shift together with the number's when runs
// are inserted or removed before them.
void TdxNumberingListBoxWithSeparator::OffsetRunIndices(int32_t ADelta) {
  TdxNumberingListBox::OffsetRunIndices(ADelta);
  if (FSeparatorBox) FSeparatorBox->OffsetRunIndices(ADelta);
}

// Setting the same box again changes nothing. Null leaves the number without a separator, which
// OffsetRunIndices allows for.
void TdxNumberingListBoxWithSeparator::SetSeparatorBox(TdxBox* AValue) {
  if (FSeparatorBox.Get() != AValue) FSeparatorBox = TdxReference<TdxBox>(AValue);
}

// Ignores the piece table and the zero positions, so the inherited GetFontInfo uses the font of
// this run. The pointer is plain and does not keep the run alive.
TdxRunBase* TdxLineNumberBox::GetRun(const TdxCustomPieceTable&) const {
  return FRun;
}

void TdxLineNumberBox::ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) {
  QueryDocumentLayoutExporter(AExporter).ExportLineNumberBox(*this);
}

// Null when the run at the position is not an anchor run; the next call then looks again. Once
// found, the run is kept even if the position shifts, until SetFloatingObjectRun replaces it.
TdxFloatingObjectAnchorRun* TdxFloatingObjectAnchorBox::GetFloatingObjectRun(const TdxCustomPieceTable& APieceTable) {
  if (!FAnchorRun) FAnchorRun = dynamic_cast<TdxFloatingObjectAnchorRun*>(GetRun(APieceTable));
  return FAnchorRun;
}

// The reference is held as TdxBoxBase because the header only declares TdxFloatingObjectBox. The
// unchecked cast holds since SetFloatingObjectBox is the only writer of the field.
TdxFloatingObjectBox* TdxFloatingObjectAnchorBox::FloatingObjectBox() const {
  return static_cast<TdxFloatingObjectBox*>(FFloatingObjectBox.Get());
}

void TdxFloatingObjectAnchorBox::SetFloatingObjectBox(TdxFloatingObjectBox* AValue) {
  if (FFloatingObjectBox.Get() != AValue) FFloatingObjectBox = TdxReference<TdxBoxBase>(AValue);
}

// Only the bottoms move: 50 to 80 grown by 10 becomes 50 to 90. As the ascent is the height of
// FBounds, it grows by the same amount.
void TdxFloatingObjectAnchorBox::IncreaseHeight(int32_t ADelta) {
  for (TdxRect* rect : {&FBounds, &FActualBounds, &FActualSizeBounds, &FContentBounds, &FShapeBounds})
    rect->Bottom += ADelta;
}

// ---- collections ----

int32_t TdxCustomBoxCollection::BinarySearchBoxIndex(const TdxCustomPieceTable& APieceTable,
                                                     int32_t ALogPosition) const {
  return BinarySearchBoxes(*this, TdxBoxLogPositionComparable(APieceTable, ALogPosition));
}

// Compares formatter positions directly, so no piece table is needed and no run lengths are
// summed.
int32_t TdxCustomBoxCollection::BinarySearchBoxIndex(const TdxFormatterPosition& APos) const {
  return BinarySearchBoxes(*this, TdxBoxAndFormatterPositionComparable(APos));
}

// The binary search may land on either of two boxes that hold the position, so a hit is followed
// by steps back while the previous box still reaches it. With boxes 2 and 3 both holding 7 and a
// hit on 3, the result is 2.
int32_t TdxCustomBoxCollection::FindFirstBoxIndex(const TdxCustomPieceTable& APieceTable, int32_t ALogPosition) const {
  int32_t index = BinarySearchBoxIndex(APieceTable, ALogPosition);
  // Past the last box, or in an empty list, the insertion index is the count. The complement is
  // negative even for index 0: ~0 is -1 and ~4 is -5.
  if (index >= GetCount()) return ~index;
  // The search does not report whether it hit; a box that starts after the position shows that the
  // index is only the insertion point.
  if (GetItem(index)->GetFirstPosition(APieceTable).LogPosition() > ALogPosition) return ~index;
  while (index > 0 && GetItem(index - 1)->GetLastPosition(APieceTable).LogPosition() >= ALogPosition) --index;
  return index;
}

// The list stores TdxBoxBase, which has no ExportTo, so each item must be a TdxBox for this cast
// to hold.
void TdxCustomBoxCollection::ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) const {
  for (int32_t i = 0; i < GetCount(); ++i) static_cast<TdxBox*>(GetItem(i))->ExportTo(AExporter);
}

// Const covers the list, not its items. The virtual call lets kinds with extra rectangles move
// those too.
void TdxCustomBoxCollection::MoveVertically(int32_t ADeltaY) const {
  for (int32_t i = 0; i < GetCount(); ++i) GetItem(i)->MoveVertically(ADeltaY);
}

TdxBox* TdxBoxCollection::BinarySearchBox(const TdxCustomPieceTable& APieceTable, int32_t ALogPosition) const {
  const int32_t index = BinarySearchBoxIndex(APieceTable, ALogPosition);
  // A position in a gap or before the first box yields the next box, not null, so a caller that
  // needs an exact hit must check the box's own range.
  return index < GetCount() ? GetItem(index) : nullptr;
}

// The clip rectangle moves with the line, otherwise the line would be cut at its old place.
void TdxUnderlineBox::MoveVertically(int32_t ADeltaY) {
  for (TdxRect* rect : {&FUnderlineBounds, &FClipBounds}) {
    rect->Top += ADeltaY;
    rect->Bottom += ADeltaY;
  }
}

// ---- comparables ----

int32_t TdxBoxLogPositionComparable::BoxStartAndLogPositionCompare(const TdxBoxBase& ABox) const {
  // Zero only when the box starts exactly at the position, unlike BoxAndLogPositionCompare, which
  // accepts the whole range.
  return ABox.GetFirstPosition(FPieceTable).LogPosition() - FLogPosition;
}

int32_t TdxBoxLogPositionComparable::BoxAndLogPositionCompare(const TdxBoxBase& ABox) const {
  // For a box from 10 to 14, position 9 gives 1, 10 to 14 give 0 and 15 gives -1. A box whose run
  // is gone reports the maximum position, so it compares as lying after and the search turns to
  // earlier boxes.
  if (FLogPosition < ABox.GetFirstPosition(FPieceTable).LogPosition()) return 1;
  return FLogPosition > ABox.GetLastPosition(FPieceTable).LogPosition() ? -1 : 0;
}
