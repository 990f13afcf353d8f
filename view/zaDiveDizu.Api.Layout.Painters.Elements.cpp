/*
 * Presents the laid-out model as a tree of elements: pages hold areas, areas hold columns, and
 * these lead through tables, cells and rows down to boxes. An element keeps a pointer to its model
 * object and to its parent, and builds its child collections when they are first asked for, after
 * which they are kept. Ranges travel the other way, joined from the first and last child, while
 * boxes turn model positions into document positions with the piece table of the nearest container
 * above them. Accept hands an element to the matching method of a visitor. The helper class near
 * the end holds the building steps shared by columns, cells, text boxes and frames.
 */
#include "view/zaDiveDizu.Api.Layout.Painters.Elements.h"

#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphBoxCollection.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Format.h"
#include "view/zaDiveDizu.Api.Layout.Painters.Document.h"
#include "view/zaDiveDizu.Api.Layout.Painters.Visitors.h"

#include <algorithm>

namespace {

// The field is set before AFill runs, so a call that comes back to it during the fill gets the
// partly filled list instead of starting a second build. A list that stays empty is kept as well
// and is not filled again. The field goes on owning the collection; callers get a reference that
// lives as long as the element.
template <class TCollection, class TFill>
TCollection& Lazy(std::unique_ptr<TCollection>& AField, TFill AFill) {
  if (!AField) {
    AField = std::make_unique<TCollection>();
    AFill(*AField);
  }
  return *AField;
}

// The range from AFirst's start to ALast's end.
TzaDiveDizuFixedRange Span(IzaDiveDizuRangedLayoutElement& AFirst, IzaDiveDizuRangedLayoutElement& ALast) {
  // End() counts as the last position inside the range, hence the + 1: a first element starting at
  // 10 and a last one ending at 14 give a length of 5.
  const int32_t start = AFirst.GetRange().Start();
  return {start, ALast.GetRange().End() - start + 1};
}

// Reads just the two outer elements, so the collection has to be in document order. With no
// elements the result is the empty range {0, 0}, which a caller can tell from real content only by
// its length of 0.
template <class TCollection>
TzaDiveDizuFixedRange SpanOf(TCollection& ACollection) {
  if (ACollection.IsEmpty()) return {0, 0};
  return Span(*ACollection.First(), *ACollection.Last());
}

// Marked noreturn so that a function with a return value can consist of this call alone.
[[noreturn]] void ThrowNotImplemented() { throw EPlatformNotImplemented(u"Not implemented"); }

}  // namespace

// Prints start and length, not start and end: five positions from 10 on read "10, 5".
std::u16string TzaDiveDizuFixedRange::ToString() const { return Format(u"%d, %d", {FStart, FLength}); }

// ---- the element bases ----

TdxRect TzaDiveDizuLayoutElementBase::GetRelativeBounds(const IzaDiveDizuLayoutElement& AElement) {
  // Moves the position only and leaves the size alone: bounds at 120, 80 against an element at
  // 100, 50 come out at 20, 30. The element's own bounds come from the cache, those of AElement
  // are asked for at each call.
  const TdxRect bounds = InternalGetBounds();
  const TdxRect origin = AElement.GetBounds();
  return TdxRect::CreateSize(bounds.Left - origin.Left, bounds.Top - origin.Top, bounds.Width(), bounds.Height());
}

// A default rectangle doubles as the mark for bounds not read yet. An element whose real bounds
// equal it is therefore asked again at each call, while any other result is kept and does not
// follow later changes of the model.
TdxRect TzaDiveDizuLayoutElementBase::InternalGetBounds() {
  if (FBounds == TdxRect()) FBounds = GetBounds();
  return FBounds;
}

// The walk begins with the element itself, so a container answers with its own piece table, and
// for nested containers the nearest one wins over the outer ones. It ends at the page, which has
// no parent; null then means that no container was found on the way.
TdxCustomPieceTable* TzaDiveDizuLayoutElementBase::GetContainerPieceTable() {
  for (IzaDiveDizuLayoutElement* element = this; element; element = element->GetParent())
    if (auto* container = dynamic_cast<IdxPieceTableContainer*>(element)) return container->GetPieceTable();
  return nullptr;
}

// CreateRange runs once and its result stays for the life of the element, so the returned
// reference can be held that long. For a container the first call reaches down into its children
// and may build a good part of the tree below it.
const TzaDiveDizuFixedRange& TzaDiveDizuRangedLayoutElementBase::GetRange() {
  if (!FRange) FRange = std::make_unique<TzaDiveDizuFixedRange>(CreateRange());
  return *FRange;
}

// ---- boxes ----

namespace {

// From the start formatter position of AFirst to the end one of ALast, in APieceTable.
TzaDiveDizuFixedRange ModelBoxesRange(const TdxBox& AFirst, const TdxBox& ALast,
                                      const TdxCustomPieceTable& APieceTable) {
  // The start comes from the first box and the end from the last, both in document positions
  // rather than the formatter's own. The end position belongs to the range: a box that starts and
  // ends at 20 has length 1.
  const int32_t start = AFirst.GetDocumentPosition(APieceTable, AFirst.GetStartPos()).LogPosition();
  const int32_t end = ALast.GetDocumentPosition(APieceTable, ALast.GetEndPos()).LogPosition();
  return {start, end - start + 1};
}

}  // namespace

// The box is both ends of the span. The piece table is used without a test, so a box must stand
// below a container when its range is asked for.
TzaDiveDizuFixedRange TzaDiveDizuBox::CreateRange() { return ModelBoxesRange(*FBox, *FBox, *GetContainerPieceTable()); }

// One class serves eleven kinds of box, told apart by GetType() alone, and the table pairs each
// kind with its visitor method. A kind without an entry reaches no visitor method and raises no
// error, so a new kind of text box needs a line here too.
void TzaDiveDizuPlainTextBox::Accept(TzaDiveDizuLayoutVisitor& AVisitor) {
  using T = TzaDiveDizuLayoutType;
  using TVisit = void (TzaDiveDizuLayoutVisitor::*)(TzaDiveDizuPlainTextBox&);
  struct TEntry {
    T Type;
    TVisit Visit;
  };
  static constexpr TEntry Visits[] = {
      {T::PlainTextBox, &TzaDiveDizuLayoutVisitor::VisitPlainTextBox},
      {T::SpecialTextBox, &TzaDiveDizuLayoutVisitor::VisitSpecialTextBox},
      {T::SpaceBox, &TzaDiveDizuLayoutVisitor::VisitSpaceBox},
      {T::ParagraphMarkBox, &TzaDiveDizuLayoutVisitor::VisitParagraphMarkBox},
      {T::SectionBreakBox, &TzaDiveDizuLayoutVisitor::VisitSectionBreakBox},
      {T::LineBreakBox, &TzaDiveDizuLayoutVisitor::VisitLineBreakBox},
      {T::PageBreakBox, &TzaDiveDizuLayoutVisitor::VisitPageBreakBox},
      {T::ColumnBreakBox, &TzaDiveDizuLayoutVisitor::VisitColumnBreakBox},
      {T::HyphenBox, &TzaDiveDizuLayoutVisitor::VisitHyphenBox},
      {T::TabSpaceBox, &TzaDiveDizuLayoutVisitor::VisitTabSpaceBox},
      {T::PageNumberBox, &TzaDiveDizuLayoutVisitor::VisitPageNumberBox},
  };
  for (const TEntry& entry : Visits)
    if (entry.Type == GetType()) return (AVisitor.*entry.Visit)(*this);
}

// A separate flag tells whether the text is known, so a text that is really empty counts as known
// too. An owner can also supply the text in advance, as Separator() does for the box after a list
// number; otherwise the model box is asked, using the container's piece table.
const std::u16string& TzaDiveDizuPlainTextBox::Text() {
  if (!FHasText) SetText(ModelBox().GetText(*GetContainerPieceTable()));
  return FText;
}

void TzaDiveDizuInlinePictureBox::Accept(TzaDiveDizuLayoutVisitor& AVisitor) { AVisitor.VisitInlinePictureBox(*this); }

// The result points into the run, which keeps owning the image. If the box's run is not an inline
// picture run the answer is null, and the next call looks again.
TdxOfficeImageReference* TzaDiveDizuInlinePictureBox::Image() {
  if (!FImage)
    if (auto* run = dynamic_cast<TdxInlinePictureRun*>(ModelBox().GetRun(*GetContainerPieceTable())))
      FImage = &run->GetImage();
  return FImage;
}

void TzaDiveDizuFloatingObjectAnchorBox::Accept(TzaDiveDizuLayoutVisitor& AVisitor) {
  AVisitor.VisitFloatingObjectAnchorBox(*this);
}

// Finds the object that belongs to this anchor by the run both share. AnchorBox() of the floating
// object goes the opposite way.
TzaDiveDizuLayoutFloatingObject* TzaDiveDizuFloatingObjectAnchorBox::FloatingObjectBox() {
  if (FFloatingObjectBoxFound) return FFloatingObjectBox;
  // The flag says that the search was made, not that it succeeded. Being set before the early
  // return below, it makes a miss final too: later calls return null without searching again.
  FFloatingObjectBoxFound = true;
  TdxFloatingObjectAnchorRun* run =
      static_cast<TdxFloatingObjectAnchorBox&>(ModelBox()).GetFloatingObjectRun(*GetContainerPieceTable());
  TzaDiveDizuLayoutPage* page = GetParentByType<TzaDiveDizuLayoutPage>();
  if (!run || !page) return nullptr;
  const TdxFloatingObjectProperties& properties = run->GetFloatingObjectProperties();
  // The page keeps three lists and the object can be in just one of them. The behind-document
  // setting counts only when no text wraps around the object: wrap None with it set means the
  // background list, without it the foreground list, and any other wrap type means the middle list
  // whatever the setting says.
  TzaDiveDizuLayoutFloatingObjectCollection& objects =
      properties.GetTextWrapType() != TdxFloatingObjectTextWrapType::None ? page->FloatingObjects()
      : properties.GetIsBehindDoc()                                       ? page->BackgroundFloatingObjects()
                                                                          : page->ForegroundFloatingObjects();
  // The runs are compared by address, so the anchor and the object must have been read from the
  // same document model.
  for (int32_t i = 0; i < objects.GetCount() && !FFloatingObjectBox; ++i)
    if (objects.GetItem(i)->AnchorRun() == run) FFloatingObjectBox = objects.GetItem(i);
  return FFloatingObjectBox;
}

// ---- list numbers ----

TdxRect TzaDiveDizuNumberingListMarkBox::GetBounds() const { return FBox->Bounds(); }
void TzaDiveDizuNumberingListMarkBox::Accept(TzaDiveDizuLayoutVisitor& AVisitor) {
  AVisitor.VisitNumberingListMarkBox(*this);
}
std::u16string TzaDiveDizuNumberingListMarkBox::Text() const { return FBox->NumberingListText(); }

// The way to the paragraph leads over the run of the number box. Neither the piece table nor the
// run is tested here, so both must be there before the list index, the level or the separator text
// is asked for.
TdxParagraph* TzaDiveDizuNumberingListMarkBox::Paragraph() {
  return static_cast<TdxParagraph*>(FBox->GetRun(*GetContainerPieceTable())->Paragraph());
}

// A negative field means not read yet. A paragraph that itself reports a negative index is
// therefore asked again at each call.
int32_t TzaDiveDizuNumberingListMarkBox::ListIndex() {
  if (FListIndex < 0) FListIndex = Paragraph()->GetNumberingListIndex();
  return FListIndex;
}

// Cached by the same rule as the list index: the test is for a value below zero because level 0 is
// a valid answer.
int32_t TzaDiveDizuNumberingListMarkBox::ListLevel() {
  if (FListLevel < 0) FListLevel = Paragraph()->GetListLevelIndex();
  return FListLevel;
}

TzaDiveDizuNumberingListWithSeparatorBox::TzaDiveDizuNumberingListWithSeparatorBox(
    IzaDiveDizuLayoutElement* AParent, TdxNumberingListBoxWithSeparator& ABox)
    : TzaDiveDizuNumberingListMarkBox(AParent, ABox) {}

void TzaDiveDizuNumberingListWithSeparatorBox::Accept(TzaDiveDizuLayoutVisitor& AVisitor) {
  AVisitor.VisitNumberingListWithSeparatorBox(*this);
}

// The separator has an element of its own with the number box as its parent. It is built at the
// first call, and the model's separator box must exist by then, since it is used untested.
TzaDiveDizuPlainTextBox& TzaDiveDizuNumberingListWithSeparatorBox::Separator() {
  if (FSeparator) return *FSeparator;
  TdxBox& box = *static_cast<TdxNumberingListBoxWithSeparator&>(ModelBox()).SeparatorBox();
  const auto type = box.IsTabSpaceBox() ? TzaDiveDizuLayoutType::TabSpaceBox : TzaDiveDizuLayoutType::SpaceBox;
  FSeparator = std::make_unique<TzaDiveDizuPlainTextBox>(this, box, type);
  const TdxRect own = box.Bounds();
  const TdxRect list = GetBounds();
  // The horizontal place is the separator's own and the vertical one is taken from the number, so
  // the two stand as one line. A separator at left 50, 12 wide, beside a number at top 200, 18
  // high, becomes a box at 50, 200 of 12 by 18.
  FSeparator->SetBounds(TdxRect::CreateSize(own.Left, list.Top, own.Width(), list.Height()));
  // The text comes from the paragraph's list level and is stored ahead of time, so Text() has no
  // need to fetch it from the model box.
  FSeparator->SetText(Paragraph()->GetListLevelSeparator());
  return *FSeparator;
}

// ---- the lines and marks of a row ----

TzaDiveDizuUnderlineBox::TzaDiveDizuUnderlineBox(TzaDiveDizuLayoutRow& AParent, TdxUnderlineBox& AModelBox)
    : TzaDiveDizuRangedLayoutElementBase(&AParent), FModelBox(&AModelBox) {}

// The anchor indices count the model row's boxes, which hold no floating-object anchors.
TzaDiveDizuFixedRange TzaDiveDizuUnderlineBox::CreateRange() {
  const TdxBoxCollection& boxes = static_cast<TzaDiveDizuLayoutRow*>(GetParent()->GetAsObject())->ModelRow().Boxes();
  // The end anchor index points one past the last underlined box, hence the - 1: start 2 and end 5
  // cover boxes 2, 3 and 4. An underline over no box at all would break this, as the last box
  // would come before the first.
  return ModelBoxesRange(*boxes.GetItem(FModelBox->StartAnchorIndex()),
                         *boxes.GetItem(FModelBox->GetEndAnchorIndex() - 1), *GetContainerPieceTable());
}

void TzaDiveDizuUnderlineBox::Accept(TzaDiveDizuLayoutVisitor& AVisitor) { AVisitor.VisitUnderlineBox(*this); }
void TzaDiveDizuStrikeoutBox::Accept(TzaDiveDizuLayoutVisitor& AVisitor) { AVisitor.VisitStrikeoutBox(*this); }
void TzaDiveDizuErrorBox::Accept(TzaDiveDizuLayoutVisitor& AVisitor) { AVisitor.VisitErrorBox(*this); }

TzaDiveDizuRowSpanBox::TzaDiveDizuRowSpanBox(TzaDiveDizuLayoutRow& AParent)
    : TzaDiveDizuRangedLayoutElementBase(&AParent), FRow(&AParent) {}

// Works out the range from geometry: the span has only its bounds, so the boxes whose left and
// right edges meet its own give the first and last position. An area from 100 to 180 over boxes
// 100 to 140 and 140 to 180 takes its start from the first box and its end from the second.
TzaDiveDizuFixedRange TzaDiveDizuRowSpanBox::CreateRange() {
  const TdxRect bounds = InternalGetBounds();
  TzaDiveDizuBox* first = nullptr;
  TzaDiveDizuBox* last = nullptr;
  TzaDiveDizuBoxCollection& boxes = FRow->Boxes();
  for (int32_t i = 0; i < boxes.GetCount() && !(first && last); ++i) {
    TzaDiveDizuBox& box = *boxes.GetItem(i);
    // Anchor elements are placed at the corner of the box that follows them and would match a left
    // edge by accident, so they must not take part.
    if (box.GetType() == TzaDiveDizuLayoutType::FloatingObjectAnchorBox) continue;
    const TdxRect boxBounds = box.GetBounds();
    if (boxBounds.Left == bounds.Left) first = &box;
    if (boxBounds.Right == bounds.Right) last = &box;
  }
  // The edges must agree exactly. If either one meets no box there is no range to give, and the
  // result is the empty {0, 0}.
  return first && last ? Span(*first, *last) : TzaDiveDizuFixedRange(0, 0);
}

void TzaDiveDizuHighlightAreaBox::Accept(TzaDiveDizuLayoutVisitor& AVisitor) { AVisitor.VisitHighlightAreaBox(*this); }
void TzaDiveDizuFieldHighlightAreaBox::Accept(TzaDiveDizuLayoutVisitor& AVisitor) {
  AVisitor.VisitFieldHighlightAreaBox(*this);
}
void TzaDiveDizuRangePermissionHighlightAreaBox::Accept(TzaDiveDizuLayoutVisitor& AVisitor) {
  AVisitor.VisitRangePermissionHighlightAreaBox(*this);
}
void TzaDiveDizuCommentHighlightAreaBox::Accept(TzaDiveDizuLayoutVisitor& AVisitor) {
  AVisitor.VisitCommentHighlightAreaBox(*this);
}

// The line lies below the baseline of the row and has no height, so top and bottom are equal. A
// row at top 300 with a baseline offset of 14 and a bottom offset of 2 puts it at 316. The two
// ends come from the model box directly.
TdxRect TzaDiveDizuHiddenTextUnderlineBox::GetBounds() const {
  const int32_t y = Row().InternalGetBounds().Top + Row().ModelRow().BaseLineOffset() + FModelBox->BottomOffset();
  return {FModelBox->Start(), y, FModelBox->End(), y};
}

void TzaDiveDizuHiddenTextUnderlineBox::Accept(TzaDiveDizuLayoutVisitor& AVisitor) {
  AVisitor.VisitHiddenTextUnderlineBox(*this);
}

TzaDiveDizuBookmarkBox::TzaDiveDizuBookmarkBox(TzaDiveDizuLayoutRow& AParent,
                                               TdxVisitableDocumentIntervalBox& AModelBox, TzaDiveDizuLayoutType AType)
    : TzaDiveDizuLayoutElementBase(&AParent), FRow(&AParent), FModelBox(&AModelBox), FType(AType) {}

// A mark takes up no room: the result is a single point at the mark's horizontal position and the
// top of its row, with width and height 0.
TdxRect TzaDiveDizuBookmarkBox::GetBounds() const {
  const int32_t x = FModelBox->HorizontalPosition();
  const int32_t y = FRow->InternalGetBounds().Top;
  return {x, y, x, y};
}

// The class covers start and end marks, and whatever is not the start kind goes to the end method.
// The kind is fixed when the element is built in AddMarks, so it has to be right there.
void TzaDiveDizuBookmarkBox::Accept(TzaDiveDizuLayoutVisitor& AVisitor) {
  if (GetType() == TzaDiveDizuLayoutType::BookmarkStartBox)
    AVisitor.VisitBookmarkStartBox(*this);
  else
    AVisitor.VisitBookmarkEndBox(*this);
}

void TzaDiveDizuRangePermissionBox::Accept(TzaDiveDizuLayoutVisitor& AVisitor) {
  if (GetType() == TzaDiveDizuLayoutType::RangePermissionStartBox)
    AVisitor.VisitRangePermissionStartBox(*this);
  else
    AVisitor.VisitRangePermissionEndBox(*this);
}

void TzaDiveDizuCommentBox::Accept(TzaDiveDizuLayoutVisitor& AVisitor) {
  if (GetType() == TzaDiveDizuLayoutType::CommentStartBox)
    AVisitor.VisitCommentStartBox(*this);
  else
    AVisitor.VisitCommentEndBox(*this);
}

// ---- extended boxes ----

namespace {

// A missing model list is the normal case of a row without such lines and leaves the collection
// empty. The elements follow the order of the model list.
template <class TElement, class TCollection, class TModelList>
void AddLines(TCollection& ACollection, TzaDiveDizuLayoutRow& ARow, const TModelList* AModelList) {
  if (!AModelList) return;
  for (int32_t i = 0; i < AModelList->GetCount(); ++i)
    ACollection.Add(std::make_unique<TElement>(ARow, *AModelList->GetItem(i)));
}

// Differs from AddLines in the model list: it holds the areas themselves and not pointers, so it
// is walked by reference.
template <class TElement, class TCollection>
void AddHighlights(TCollection& ACollection, TzaDiveDizuLayoutRow& ARow, const TdxHighlightAreaCollection* AModelList) {
  if (!AModelList) return;
  for (const TdxHighlightArea& area : *AModelList) ACollection.Add(std::make_unique<TElement>(ARow, area));
}

// The start kind for start marks, the end kind for the others.
template <class TElement, class TCollection>
void AddMarks(TCollection& ACollection, TzaDiveDizuLayoutRow& ARow,
              const TdxVisitableDocumentIntervalBoxCollection* AModelList, TzaDiveDizuLayoutType AStart,
              TzaDiveDizuLayoutType AEnd) {
  if (!AModelList) return;
  // The class of the model box separates start from end marks. Range permissions pass through the
  // same test as bookmarks, so their start marks also have to be TdxBookmarkStartBox objects or
  // descendants of it, or they come out as end marks.
  for (const auto& box : *AModelList)
    ACollection.Add(
        std::make_unique<TElement>(ARow, *box, dynamic_cast<TdxBookmarkStartBox*>(box.get()) ? AStart : AEnd));
}

}  // namespace

TdxRow& TzaDiveDizuRowExtendedBoxes::ModelRow() const { return FParent->ModelRow(); }

// This getter and the similar ones below each read a separate list of the model row, and only when
// called. Reading the underlines of a row thus does not build its strikeouts, errors or
// highlights.
TzaDiveDizuUnderlineBoxCollection& TzaDiveDizuRowExtendedBoxes::Underlines() {
  return Lazy(FUnderlines, [&](auto& AList) {
    AddLines<TzaDiveDizuUnderlineBox>(AList, *FParent, ModelRow().GetInnerUnderlines());
  });
}

TzaDiveDizuStrikeoutBoxCollection& TzaDiveDizuRowExtendedBoxes::Strikeouts() {
  return Lazy(FStrikeouts, [&](auto& AList) {
    AddLines<TzaDiveDizuStrikeoutBox>(AList, *FParent, ModelRow().GetInnerStrikeouts());
  });
}

TzaDiveDizuErrorBoxCollection& TzaDiveDizuRowExtendedBoxes::Errors() {
  return Lazy(FErrors,
              [&](auto& AList) { AddLines<TzaDiveDizuErrorBox>(AList, *FParent, ModelRow().GetInnerErrors()); });
}

TzaDiveDizuHighlightAreaCollection& TzaDiveDizuRowExtendedBoxes::HighlightAreas() {
  return Lazy(FHighlightAreas, [&](auto& AList) {
    AddHighlights<TzaDiveDizuHighlightAreaBox>(AList, *FParent, ModelRow().GetInnerHighlightAreas());
  });
}

TzaDiveDizuFieldHighlightAreaCollection& TzaDiveDizuRowExtendedBoxes::FieldHighlightAreas() {
  return Lazy(FFieldHighlightAreas, [&](auto& AList) {
    AddHighlights<TzaDiveDizuFieldHighlightAreaBox>(AList, *FParent, ModelRow().GetInnerFieldHighlightAreas());
  });
}

TzaDiveDizuRangePermissionHighlightAreaCollection& TzaDiveDizuRowExtendedBoxes::RangePermissionHighlightAreas() {
  return Lazy(FRangePermissionHighlightAreas, [&](auto& AList) {
    AddHighlights<TzaDiveDizuRangePermissionHighlightAreaBox>(AList, *FParent,
                                                              ModelRow().GetInnerRangePermissionHighlightAreas());
  });
}

TzaDiveDizuCommentHighlightAreaCollection& TzaDiveDizuRowExtendedBoxes::CommentHighlightAreas() {
  return Lazy(FCommentHighlightAreas, [&](auto& AList) {
    // The model row hands out this list by reference, unlike the other highlight lists, so its
    // address is passed on and the null test in AddHighlights does not come into play.
    AddHighlights<TzaDiveDizuCommentHighlightAreaBox>(AList, *FParent, &ModelRow().GetCommentHighlightAreas());
  });
}

TzaDiveDizuBookmarkBoxCollection& TzaDiveDizuRowExtendedBoxes::BookmarkBoxes() {
  return Lazy(FBookmarkBoxes, [&](auto& AList) {
    AddMarks<TzaDiveDizuBookmarkBox>(AList, *FParent, ModelRow().GetInnerBookmarkBoxes(),
                                     TzaDiveDizuLayoutType::BookmarkStartBox, TzaDiveDizuLayoutType::BookmarkEndBox);
  });
}

TzaDiveDizuRangePermissionBoxCollection& TzaDiveDizuRowExtendedBoxes::RangePermissionBoxes() {
  return Lazy(FRangePermissionBoxes, [&](auto& AList) {
    AddMarks<TzaDiveDizuRangePermissionBox>(AList, *FParent, ModelRow().GetInnerRangePermissionBoxes(),
                                            TzaDiveDizuLayoutType::RangePermissionStartBox,
                                            TzaDiveDizuLayoutType::RangePermissionEndBox);
  });
}

TzaDiveDizuCommentBoxCollection& TzaDiveDizuRowExtendedBoxes::CommentBoxes() {
  return Lazy(FCommentBoxes, [](auto&) {});
}

TzaDiveDizuHiddenTextUnderlineBoxCollection& TzaDiveDizuRowExtendedBoxes::HiddenTextUnderlineBoxes() {
  return Lazy(FHiddenTextUnderlineBoxes, [&](auto& AList) {
    const TdxHiddenTextUnderlineBoxCollection* boxes = ModelRow().GetInnerHiddenTextBoxes();
    if (!boxes) return;
    for (const auto& box : *boxes) AList.Add(std::make_unique<TzaDiveDizuHiddenTextUnderlineBox>(*FParent, *box));
  });
}

// ---- tables ----

TzaDiveDizuLayoutTable::TzaDiveDizuLayoutTable(IzaDiveDizuLayoutElement* AParent, TdxTableViewInfo& ATable)
    : TzaDiveDizuRangedLayoutElementBase(AParent), FTable(&ATable) {
  using H = TzaDiveDizuDocumentLayoutHelper;
  // The borders are read once, here, in the order left, right, top, bottom, and their widths are
  // turned into layout units on the way. A border changed later in the model does not show in an
  // existing element.
  const TdxTable& table = ATable.Table();
  const TdxCustomDocumentModel& model = *table.GetDocumentModel();
  FBorders = {H::CreateBorder(model, table.GetActualLeftBorder()), H::CreateBorder(model, table.GetActualRightBorder()),
              H::CreateBorder(model, table.GetActualTopBorder()),
              H::CreateBorder(model, table.GetActualBottomBorder())};
}

// Spans from the left-top corner of the first cell to the right-bottom corner of the last one,
// which relies on the cells being stored in table order. A first cell at 10, 20 and a last one
// ending at 210, 120 give a table of 200 by 100. A table without cells has empty bounds.
TdxRect TzaDiveDizuLayoutTable::GetBounds() const {
  const TdxTableCellViewInfoCollection& cells = FTable->Cells();
  if (cells.IsEmpty()) return {};
  const TdxRect first = cells.First()->GetBounds();
  const TdxRect last = cells.Last()->GetBounds();
  return TdxRect::CreateSize(first.Left, first.Top, last.Right - first.Left, last.Bottom - first.Top);
}

void TzaDiveDizuLayoutTable::Accept(TzaDiveDizuLayoutVisitor& AVisitor) { AVisitor.VisitTable(*this); }

TzaDiveDizuLayoutTableRowCollection& TzaDiveDizuLayoutTable::TableRows() {
  return Lazy(FTableRows, [&](auto& AList) {
    for (int32_t i = 0; i < FTable->GetRowCount(); ++i)
      AList.Add(std::make_unique<TzaDiveDizuLayoutTableRow>(*this, *FTable->Rows().GetItem(i)));
  });
}

TzaDiveDizuFixedRange TzaDiveDizuLayoutTable::CreateRange() { return SpanOf(TableRows()); }

TdxRect TzaDiveDizuLayoutTableRow::GetBounds() const { return FModelTableRow->GetBounds(); }
void TzaDiveDizuLayoutTableRow::Accept(TzaDiveDizuLayoutVisitor& AVisitor) { AVisitor.VisitTableRow(*this); }

TzaDiveDizuLayoutTableCellCollection& TzaDiveDizuLayoutTableRow::TableCells() {
  return Lazy(FTableCells, [&](auto& AList) {
    const TdxTableCellViewInfoCollection& cells = FModelTableRow->Cells();
    // The cell list of a model row can also name cells that belong to another row. Each cell is
    // taken up only by the row it reports as its own, so it appears once in the tree.
    for (int32_t i = 0; i < cells.GetCount(); ++i)
      if (cells.GetItem(i)->GetTableRow() == FModelTableRow)
        AList.Add(std::make_unique<TzaDiveDizuLayoutTableCell>(*this, *cells.GetItem(i)));
  });
}

TzaDiveDizuFixedRange TzaDiveDizuLayoutTableRow::CreateRange() { return SpanOf(TableCells()); }

TzaDiveDizuLayoutTableCell::TzaDiveDizuLayoutTableCell(TzaDiveDizuLayoutTableRow& AParent, TdxTableCellViewInfo& ACell)
    : TzaDiveDizuRangedLayoutElementBase(&AParent), FTableCell(&ACell) {
  using H = TzaDiveDizuDocumentLayoutHelper;
  const TdxCustomDocumentModel& model = *ACell.Cell().GetDocumentModel();
  FBorders = {H::CreateBorder(model, ACell.GetLeftBorder()), H::CreateBorder(model, ACell.GetRightBorder()),
              H::CreateBorder(model, ACell.GetTopBorder()), H::CreateBorder(model, ACell.GetActualBottomCellBorder())};
}

TdxRect TzaDiveDizuLayoutTableCell::GetBounds() const { return FTableCell->GetBounds(); }
void TzaDiveDizuLayoutTableCell::Accept(TzaDiveDizuLayoutVisitor& AVisitor) { AVisitor.VisitTableCell(*this); }

// The model returns rows of the table's column that lie in this cell, and the test below sorts
// them by table. A row whose cell belongs to a different table view, such as one nested in this
// cell, is left out here and is found through NestedTables() instead.
TzaDiveDizuLayoutRowCollection& TzaDiveDizuLayoutTableCell::Rows() {
  return Lazy(FRows, [&](auto& AList) {
    const TdxTableViewInfo& table = FTableCell->TableViewInfo();
    for (TdxRow* row : FTableCell->GetRows(*table.Column()))
      if (row->GetCellViewInfo() && &row->GetCellViewInfo()->TableViewInfo() == &table)
        AList.Add(std::make_unique<TzaDiveDizuLayoutRow>(this, *row));
  });
}

// The false is needed: a table inside a cell has a parent cell, and asking for top-level tables
// only would drop it.
TzaDiveDizuLayoutTableCollection& TzaDiveDizuLayoutTableCell::NestedTables() {
  if (!FNestedTables)
    FNestedTables =
        TzaDiveDizuDocumentLayoutHelper::CreateLayoutTableCollection(this, &FTableCell->InnerTables(), false);
  return *FNestedTables;
}

// Taken from the paragraphs of the cell and not from its rows, so the range covers the whole cell
// in the document and no row elements have to be built for it. A first paragraph at 40 and a last
// one ending at 55 give start 40 and length 16.
TzaDiveDizuFixedRange TzaDiveDizuLayoutTableCell::CreateRange() {
  const TdxTableCell& cell = FTableCell->Cell();
  const TdxSimplePieceTable& pieceTable = *cell.GetPieceTable();
  const int32_t start = pieceTable.GetParagraphs()->GetItem(cell.StartParagraphIndex())->GetLogPosition();
  const int32_t end = pieceTable.GetParagraphs()->GetItem(cell.EndParagraphIndex())->GetEndLogPosition();
  return {start, end - start + 1};
}

// ---- rows and columns ----

namespace {

// Turns the model row's boxes into elements, each kind calling back its own export.
class TzaDiveDizuLayoutRowExporter final : public IdxDocumentLayoutExporter {
public:
  TzaDiveDizuLayoutRowExporter(TzaDiveDizuLayoutRow& ARow, TzaDiveDizuBoxCollection& ABoxes)
      : FRow(&ARow), FBoxes(&ABoxes) {}

  void ExportRow(TdxRow& ARow) override {
    // Floating-object anchors are looked up in the box list of the paragraph. If that list is not
    // available or holds no anchor, the pointer is cleared and the row is exported without the
    // extra search for each box.
    auto* paragraph = dynamic_cast<TdxSimpleParagraph*>(ARow.Paragraph());
    auto* paragraphBoxes = paragraph ? dynamic_cast<TdxParagraphBoxCollection*>(&paragraph->BoxCollection()) : nullptr;
    if (paragraphBoxes && !paragraphBoxes->ContainsFloatingObjectAnchorBox()) paragraphBoxes = nullptr;
    for (int32_t i = 0; i < ARow.Boxes().GetCount(); ++i) {
      TdxBox& box = *ARow.Boxes().GetItem(i);
      // The row may hold the anchors too; they export nothing and come with the box after them.
      if (paragraphBoxes && !dynamic_cast<TdxFloatingObjectAnchorBox*>(&box)) ExportAnchorBoxes(*paragraphBoxes, box);
      // The box calls back the export method of its kind, which appends one element. Anchors were
      // added just before, so the collection keeps the order of the paragraph.
      box.ExportTo(*this);
    }
  }
  void ExportTextBox(TdxTextBox& ABox) override { AddText(ABox, TzaDiveDizuLayoutType::PlainTextBox); }
  void ExportSpecialTextBox(TdxSpecialTextBox& ABox) override { AddText(ABox, TzaDiveDizuLayoutType::SpecialTextBox); }
  // Any layout-dependent text is published as a page number box; the contents of its run are not
  // examined.
  void ExportLayoutDependentTextBox(TdxLayoutDependentTextBox& ABox) override {
    AddText(ABox, TzaDiveDizuLayoutType::PageNumberBox);
  }
  void ExportHyphenBox(TdxHyphenBox& ABox) override { AddText(ABox, TzaDiveDizuLayoutType::HyphenBox); }
  void ExportSpaceBox(TdxBox& ABox) override { AddText(ABox, TzaDiveDizuLayoutType::SpaceBox); }
  void ExportTabSpaceBox(TdxTabSpaceBox& ABox) override { AddText(ABox, TzaDiveDizuLayoutType::TabSpaceBox); }
  void ExportNumberingListBox(TdxNumberingListBox& ABox) override {
    AddText(ABox, TzaDiveDizuLayoutType::NumberingListMarkBox);
  }
  void ExportLineBreakBox(TdxLineBreakBox& ABox) override { AddText(ABox, TzaDiveDizuLayoutType::LineBreakBox); }
  void ExportPageBreakBox(TdxPageBreakBox& ABox) override { AddText(ABox, TzaDiveDizuLayoutType::PageBreakBox); }
  void ExportColumnBreakBox(TdxColumnBreakBox& ABox) override { AddText(ABox, TzaDiveDizuLayoutType::ColumnBreakBox); }
  void ExportParagraphMarkBox(TdxParagraphMarkBox& ABox) override {
    AddText(ABox, TzaDiveDizuLayoutType::ParagraphMarkBox);
  }
  void ExportSectionMarkBox(TdxSectionMarkBox& ABox) override { AddText(ABox, TzaDiveDizuLayoutType::SectionBreakBox); }
  // Pictures have a class of their own because they give access to an image, which a text box does
  // not.
  void ExportInlinePictureBox(TdxInlinePictureBox& ABox) override {
    FBoxes->Add(std::make_unique<TzaDiveDizuInlinePictureBox>(FRow, ABox));
  }

  // ExportRow is the entry used to fill a row's boxes. Simple rows and the two visibility
  // questions below have no meaning for that job, so a call to them throws instead of returning a
  // made-up answer.
  void ExportSimpleRow(TdxSimpleRow&) override { ThrowNotImplemented(); }
  bool IsAnchorVisible(const TdxTableCellVerticalAnchor&) override { throw TdxNotImplementedException(); }
  bool IsTableRowVisible(const TdxTableRowViewInfoBase&) override { throw TdxNotImplementedException(); }

  // None of the kinds from here on becomes a box element of the row, and a call to them leaves the
  // collection as it is. Underlines, strikeouts, errors and bookmark marks are reached through the
  // extended boxes of the row, tables and line numbers through their own elements.
  void ExportUnderlineBox(TdxSimpleRow&, TdxUnderlineBox&) override {}
  void ExportStrikeoutBox(TdxSimpleRow&, TdxUnderlineBox&) override {}
  void ExportErrorBox(TdxErrorBox&) override {}
  void ExportSeparatorBox(TdxSeparatorBox&) override {}
  void ExportPage(TdxPage&) override {}
  void ExportPageArea(TdxPageArea&) override {}
  void ExportColumn(TdxColumn&) override {}
  void ExportLineNumberBox(TdxLineNumberBox&) override {}
  void ExportBookmarkStartBox(TdxBookmarkStartBox&) override {}
  void ExportBookmarkEndBox(TdxBookmarkEndBox&) override {}
  void ExportCustomMarkBox(TdxCustomMarkBox&) override {}
  void ExportFloatingObjectBox(TdxFloatingObjectBox&) override {}
  void ExportParagraphFrameBox(TdxParagraphFrameBox&) override {}
  void ExportTableBorderCorner(TdxCornerViewInfoBase&, int32_t, int32_t) override {}
  void ExportTableBorder(TdxTableBorderViewInfoBase&, const TdxRect&) override {}
  void ExportTableCell(TdxTableCellViewInfo&) override {}
  void ExportTableRow(TdxTableRowViewInfoBase&) override {}

private:
  // The anchors right before ABox in the paragraph, in paragraph order, at ABox's corner.
  void ExportAnchorBoxes(const TdxParagraphBoxCollection& AParagraphBoxes, const TdxBox& ABox) {
    const int32_t index = FindParagraphBoxIndex(AParagraphBoxes, ABox);
    // Steps back over the anchors that stand directly before the box: with the box at index 5 and
    // anchors at 3 and 4, first becomes 3 and the loop below adds 3, then 4. If the box was not
    // found, index is -1 and neither loop does anything.
    int32_t first = index;
    while (first > 0 && dynamic_cast<TdxFloatingObjectAnchorBox*>(AParagraphBoxes.GetItem(first - 1))) --first;
    for (int32_t i = first; i < index; ++i) {
      auto& anchor = static_cast<TdxFloatingObjectAnchorBox&>(*AParagraphBoxes.GetItem(i));
      // The anchor keeps its own size but takes the position of the box after it. Several anchors
      // in front of the same box therefore share one corner.
      const TdxRect bounds =
          TdxRect::CreateSize(ABox.Bounds().Left, ABox.Bounds().Top, anchor.Bounds().Width(), anchor.Bounds().Height());
      FBoxes->Add(std::make_unique<TzaDiveDizuFloatingObjectAnchorBox>(FRow, anchor, bounds));
    }
  }
  // The row's boxes come in paragraph order: the search goes on from the last one found.
  int32_t FindParagraphBoxIndex(const TdxParagraphBoxCollection& AParagraphBoxes, const TdxBox& ABox) {
    // Starts at the last hit and not behind it, which is enough because the boxes of a row never
    // go backwards in the paragraph. It also keeps the work for a row to about one pass over the
    // paragraph's boxes.
    for (int32_t i = FParagraphBoxIndex; i < AParagraphBoxes.GetCount(); ++i) {
      const TdxBox& item = *AParagraphBoxes.GetItem(i);
      // The box in the row may be a different object from the one in the paragraph, so equal start
      // and end positions count as a match too.
      if (&item == &ABox || (item.GetStartPos() == ABox.GetStartPos() && item.GetEndPos() == ABox.GetEndPos()))
        return FParagraphBoxIndex = i;
    }
    // A miss leaves the remembered index where it was, so the search for the next box starts from
    // the same place.
    return -1;
  }

  void AddText(TdxBox& ABox, TzaDiveDizuLayoutType AType) {
    FBoxes->Add(std::make_unique<TzaDiveDizuPlainTextBox>(FRow, ABox, AType));
  }

  TzaDiveDizuLayoutRow* FRow;
  TzaDiveDizuBoxCollection* FBoxes;
  int32_t FParagraphBoxIndex = 0;
};

}  // namespace

TzaDiveDizuLayoutRow::TzaDiveDizuLayoutRow(IzaDiveDizuLayoutElement* AParent, TdxRow& ARow)
    : TzaDiveDizuRangedLayoutElementBase(AParent),
      FRow(&ARow),
      FExtendedBoxes(std::make_unique<TzaDiveDizuRowExtendedBoxes>(*this)) {
  // The list number is kept beside the boxes of the row and not among them. A row without a number
  // leaves the field null, so callers have to test it.
  TdxNumberingListBox* number = ARow.NumberingListBox();
  if (!number) return;
  // The kind with a separator is also a TdxNumberingListBox, so it has to be recognised first;
  // otherwise it would be wrapped as a plain number and its separator would be lost.
  if (auto* withSeparator = dynamic_cast<TdxNumberingListBoxWithSeparator*>(number))
    FNumberingListBox = std::make_unique<TzaDiveDizuNumberingListWithSeparatorBox>(this, *withSeparator);
  else
    FNumberingListBox = std::make_unique<TzaDiveDizuNumberingListMarkBox>(this, *number);
}

TzaDiveDizuLayoutRow::~TzaDiveDizuLayoutRow() = default;

void TzaDiveDizuLayoutRow::Accept(TzaDiveDizuLayoutVisitor& AVisitor) { AVisitor.VisitRow(*this); }

TzaDiveDizuBoxCollection& TzaDiveDizuLayoutRow::Boxes() {
  return Lazy(FBoxes, [&](auto& AList) {
    // Each row gets a new exporter, whose paragraph search starts at 0. Rows can thus be read in
    // any order, including the second or third row of a paragraph.
    TzaDiveDizuLayoutRowExporter exporter(*this, AList);
    exporter.ExportRow(*FRow.Get());
  });
}

// Anchor elements count as boxes here, so a row that begins with an anchor starts at the anchor's
// position and not at that of the first visible box.
TzaDiveDizuFixedRange TzaDiveDizuLayoutRow::CreateRange() { return SpanOf(Boxes()); }

TzaDiveDizuLineNumberBox::TzaDiveDizuLineNumberBox(TzaDiveDizuLayoutColumn& AParent, TdxLineNumberBox& AModelBox)
    : TzaDiveDizuLayoutElementBase(&AParent), FColumn(&AParent), FModelBox(&AModelBox) {}

void TzaDiveDizuLineNumberBox::Accept(TzaDiveDizuLayoutVisitor& AVisitor) { AVisitor.VisitLineNumberBox(*this); }
std::u16string TzaDiveDizuLineNumberBox::Text() { return FModelBox->GetText(*GetContainerPieceTable()); }

// Looks for the element that wraps the model row of this number. Rows() leaves out rows inside
// table cells, so a number that belongs to such a row gets null and is searched for again at the
// next call.
TzaDiveDizuLayoutRow* TzaDiveDizuLineNumberBox::Row() {
  if (FRow) return FRow;
  TzaDiveDizuLayoutRowCollection& rows = FColumn->Rows();
  for (int32_t i = 0; i < rows.GetCount() && !FRow; ++i)
    if (&rows.GetItem(i)->ModelRow() == FModelBox->Row()) FRow = rows.GetItem(i);
  return FRow;
}

void TzaDiveDizuLayoutColumn::Accept(TzaDiveDizuLayoutVisitor& AVisitor) { AVisitor.VisitColumn(*this); }

TzaDiveDizuLayoutRowCollection& TzaDiveDizuLayoutColumn::Rows() {
  if (!FRows) FRows = TzaDiveDizuDocumentLayoutHelper::CreateLayoutRowCollection(this, *FColumn);
  return *FRows;
}

// Only tables that stand in no cell are listed; the nested ones are reached through NestedTables()
// of the cells, so no table is visited twice.
TzaDiveDizuLayoutTableCollection& TzaDiveDizuLayoutColumn::Tables() {
  if (!FTables)
    FTables = TzaDiveDizuDocumentLayoutHelper::CreateLayoutTableCollection(this, FColumn->GetInnerTables(), true);
  return *FTables;
}

TzaDiveDizuLineNumberBoxCollection& TzaDiveDizuLayoutColumn::LineNumbers() {
  return Lazy(FLineNumbers, [&](auto& AList) {
    // Line numbers are stored with the page area, for all of its columns together. A column with
    // any other kind of parent has none and keeps an empty list.
    auto* area = dynamic_cast<TzaDiveDizuLayoutPageArea*>(GetParent());
    if (!area) return;
    const TdxLineNumberBoxCollection& numbers = area->GetModelLineNumberBoxes();
    const TdxRowCollection& rows = FColumn->GetRows();
    // The outer loop runs over the rows so that the numbers come out in row order, whatever their
    // order in the area. The break allows one number for each row, and numbers of other columns
    // find no row here and are passed over.
    for (int32_t r = 0; r < rows.GetCount(); ++r)
      for (int32_t i = 0; i < numbers.GetCount(); ++i)
        if (numbers.GetItem(i)->Row() == rows.GetItem(r)) {
          AList.Add(std::make_unique<TzaDiveDizuLineNumberBox>(*this, *numbers.GetItem(i)));
          break;
        }
  });
}

TzaDiveDizuParagraphFrameBoxCollection& TzaDiveDizuLayoutColumn::GetParagraphFrames() {
  if (!FParagraphFrames)
    FParagraphFrames = TzaDiveDizuDocumentLayoutHelper::CreateParagraphFrameBoxCollection(*this, *FColumn);
  return *FParagraphFrames;
}

// Rows() does not contain the rows inside tables, so a column that opens or closes with a table
// gets its true ends only when the tables are counted in as well.
TzaDiveDizuFixedRange TzaDiveDizuLayoutColumn::CreateRange() {
  return TzaDiveDizuDocumentLayoutHelper::GetRangeForTablesAndRowsContainer(Rows(), Tables());
}

// ---- areas ----

TzaDiveDizuLayoutPageAreaBase::TzaDiveDizuLayoutPageAreaBase(TzaDiveDizuLayoutPage& AParent, TdxPageArea& AArea)
    : TzaDiveDizuRangedLayoutElementBase(&AParent), FModelArea(&AArea) {}

TzaDiveDizuLayoutColumnCollection& TzaDiveDizuLayoutPageAreaBase::Columns() {
  return Lazy(FColumns, [&](auto& AList) {
    const TdxColumnCollection& columns = FModelArea->Columns();
    for (int32_t i = 0; i < columns.GetCount(); ++i)
      AList.Add(std::make_unique<TzaDiveDizuLayoutColumn>(this, *columns.GetItem(i)));
  });
}

TzaDiveDizuFixedRange TzaDiveDizuLayoutPageAreaBase::CreateRange() { return SpanOf(Columns()); }

void TzaDiveDizuLayoutPageArea::Accept(TzaDiveDizuLayoutVisitor& AVisitor) { AVisitor.VisitPageArea(*this); }
// The cast needs no test, since the area constructors accept nothing but a page as the parent.
IzaDiveDizuDocument* TzaDiveDizuLayoutPageArea::GetDocument() {
  return static_cast<TzaDiveDizuLayoutPage*>(GetParent()->GetAsObject())->GetDocument();
}
void TzaDiveDizuLayoutHeader::Accept(TzaDiveDizuLayoutVisitor& AVisitor) { AVisitor.VisitHeader(*this); }
void TzaDiveDizuLayoutFooter::Accept(TzaDiveDizuLayoutVisitor& AVisitor) { AVisitor.VisitFooter(*this); }

TdxRect TzaDiveDizuLayoutComment::GetBounds() const { ThrowNotImplemented(); }
void TzaDiveDizuLayoutComment::Accept(TzaDiveDizuLayoutVisitor& AVisitor) { AVisitor.VisitComment(*this); }
TdxCustomPieceTable* TzaDiveDizuLayoutComment::GetPieceTable() { ThrowNotImplemented(); }
TzaDiveDizuFixedRange TzaDiveDizuLayoutComment::CreateRange() { ThrowNotImplemented(); }

// ---- floating objects ----

TzaDiveDizuLayoutFloatingObject::TzaDiveDizuLayoutFloatingObject(TzaDiveDizuLayoutPage& AParent,
                                                                 TdxFloatingObjectBox& AFloatingObject)
    : TzaDiveDizuLayoutElementBase(&AParent), FFloatingObject(&AFloatingObject) {}

// Null when the run of the object is not an anchor run, in which case the cast is tried again at
// the next call. The object does not own the run.
TdxFloatingObjectAnchorRun* TzaDiveDizuLayoutFloatingObject::AnchorRun() {
  if (!FAnchorRun) FAnchorRun = dynamic_cast<TdxFloatingObjectAnchorRun*>(FFloatingObject->GetFloatingObjectRun());
  return FAnchorRun;
}

// Leads from the object back to its anchor: the position of the run is worked out first, then the
// page is searched for an anchor element that shows it. The result is kept after the first call
// even if it is null.
TzaDiveDizuFloatingObjectAnchorBox* TzaDiveDizuLayoutFloatingObject::AnchorBox() {
  if (FAnchorBoxFound) return FAnchorBox;
  FAnchorBoxFound = true;
  TdxFloatingObjectAnchorRun* run = AnchorRun();
  auto* page = static_cast<TzaDiveDizuLayoutPage*>(GetParent()->GetAsObject());
  // Without a document there is no piece table to search in. The flag is already set at this
  // point, so the null stays for the life of the element.
  if (!run || !page->GetDocument()) return nullptr;
  const int32_t position = FFloatingObject->PieceTable()->GetRunLogPosition(run);
  FAnchorBox = TzaDiveDizuDocumentLayout::GetElementFromPage<TzaDiveDizuFloatingObjectAnchorBox>(
      position, page->GetDocument()->GetPieceTable(), *page);
  return FAnchorBox;
}

// The cast to float comes before the division, so fractions of a degree are kept. The anchor run
// is used without a test here and in RotationInDegrees(), so both need an object that has one.
float TzaDiveDizuLayoutFloatingObject::RotationAngle() {
  return static_cast<float>(AnchorRun()->FloatingObject().Shape().GetRotation()) / UnitsPerDegree;
}

// Takes the angle from the unit converter of the model through RotationInDegrees() and not from
// RotationAngle(). The corners come in the fixed order given by RotatedCorners, whatever the
// angle.
std::array<TdxPoint, 4> TzaDiveDizuLayoutFloatingObject::Coordinates() {
  return RotatedCorners(InternalGetBounds(), RotationInDegrees());
}

// Uses the same angle as Coordinates(), so the content turns together with the outline of the
// object.
std::array<TdxPoint, 4> TzaDiveDizuLayoutFloatingObject::ContentCoordinates() {
  return RotatedCorners(ContentBounds(), RotationInDegrees());
}

float TzaDiveDizuLayoutFloatingObject::RotationInDegrees() {
  const TdxCustomDocumentModel& model = *FFloatingObject->PieceTable()->DocumentModel();
  return model.UnitConverter().ModelUnitsToDegreeF(AnchorRun()->FloatingObject().Shape().GetRotation());
}

void TzaDiveDizuLayoutTextBox::Accept(TzaDiveDizuLayoutVisitor& AVisitor) { AVisitor.VisitTextBox(*this); }

// This is the piece table of the text inside the box, not the one its anchor stands in. It is null
// if the run is missing or its content is not a text box.
TdxCustomPieceTable* TzaDiveDizuLayoutTextBox::GetPieceTable() {
  TdxFloatingObjectAnchorRun* run = AnchorRun();
  auto* content = run ? dynamic_cast<TdxTextBoxFloatingObjectContent*>(&run->GetContent()) : nullptr;
  return content ? content->TextBox().PieceTable() : nullptr;
}

// A floating object derives from the element base that has no range, so the text box keeps its own
// range and repeats the build-once rule of the ranged elements.
const TzaDiveDizuFixedRange& TzaDiveDizuLayoutTextBox::GetRange() {
  if (!FRange)
    FRange = std::make_unique<TzaDiveDizuFixedRange>(
        TzaDiveDizuDocumentLayoutHelper::GetRangeForTablesAndRowsContainer(Rows(), Tables()));
  return *FRange;
}

void TzaDiveDizuLayoutFloatingPicture::Accept(TzaDiveDizuLayoutVisitor& AVisitor) {
  AVisitor.VisitFloatingPicture(*this);
}

// The image belongs to the content of the run. An object without a run or with content other than
// a picture gives null and is looked up again next time.
TdxOfficeImageReference* TzaDiveDizuLayoutFloatingPicture::Image() {
  if (!FImage && AnchorRun())
    if (TdxPictureFloatingObjectContent* content = AnchorRun()->GetPictureContent()) FImage = &content->Image();
  return FImage;
}

// ---- own layouts and frames ----

namespace {

// Text boxes and frames carry a small document layout of their own. This goes to the first area of
// its first page and gives null as soon as a step has nothing to offer: no layout, no page or no
// area.
TdxPageArea* FirstArea(const TdxDocumentLayout* ALayout) {
  if (!ALayout || ALayout->Pages().IsEmpty() || ALayout->Pages().First()->Areas().IsEmpty()) return nullptr;
  return ALayout->Pages().First()->Areas().First();
}

}  // namespace

// Only the first column of the first area is read, so the area must have at least one. With
// nothing laid out the column stays null, and the three getters below then answer with empty
// collections.
TzaDiveDizuLaidOutContent::TzaDiveDizuLaidOutContent(const TdxDocumentLayout* ALayout) : FColumn(nullptr) {
  if (const TdxPageArea* area = FirstArea(ALayout)) FColumn = area->Columns().First();
}

TzaDiveDizuLaidOutContent::~TzaDiveDizuLaidOutContent() = default;

// This object is no element itself, so the owner is passed in to become the parent of the rows. It
// counts only in the call that builds the list; later calls return the same rows, so the caller
// should always be the same element.
TzaDiveDizuLayoutRowCollection& TzaDiveDizuLaidOutContent::Rows(IzaDiveDizuLayoutElement* AOwner) {
  if (!FRows)
    FRows = FColumn ? TzaDiveDizuDocumentLayoutHelper::CreateLayoutRowCollection(AOwner, *FColumn)
                    : std::make_unique<TzaDiveDizuLayoutRowCollection>();
  return *FRows;
}

// Needs no separate branch for a missing column as Rows() does, because the helper accepts a null
// table list and returns an empty collection.
TzaDiveDizuLayoutTableCollection& TzaDiveDizuLaidOutContent::Tables(IzaDiveDizuLayoutElement* AOwner) {
  if (!FTables)
    FTables = TzaDiveDizuDocumentLayoutHelper::CreateLayoutTableCollection(
        AOwner, FColumn ? FColumn->GetInnerTables() : nullptr, true);
  return *FTables;
}

TzaDiveDizuParagraphFrameBoxCollection& TzaDiveDizuLaidOutContent::ParagraphFrames(IzaDiveDizuLayoutElement* AOwner) {
  if (!FParagraphFrames)
    FParagraphFrames = FColumn ? TzaDiveDizuDocumentLayoutHelper::CreateParagraphFrameBoxCollection(*AOwner, *FColumn)
                               : std::make_unique<TzaDiveDizuParagraphFrameBoxCollection>();
  return *FParagraphFrames;
}

TzaDiveDizuLayoutFrame::TzaDiveDizuLayoutFrame(TzaDiveDizuLayoutPage& AParent, TdxParagraphFrameBox& AModelBox)
    : TzaDiveDizuRangedLayoutElementBase(&AParent), FModelBox(&AModelBox), FContent(AModelBox.DocumentLayout()) {}

TdxRect TzaDiveDizuLayoutFrame::GetBounds() const { return FModelBox->Bounds(); }
void TzaDiveDizuLayoutFrame::Accept(TzaDiveDizuLayoutVisitor& AVisitor) { AVisitor.VisitFrame(*this); }
TdxCustomPieceTable* TzaDiveDizuLayoutFrame::GetPieceTable() { return FModelBox->PieceTable(); }

TzaDiveDizuFixedRange TzaDiveDizuLayoutFrame::CreateRange() {
  return TzaDiveDizuDocumentLayoutHelper::GetRangeForTablesAndRowsContainer(Rows(), Tables());
}

TzaDiveDizuParagraphFrameBox::TzaDiveDizuParagraphFrameBox(IzaDiveDizuLayoutElement* AParent,
                                                           TdxParagraphFrameBox& AModelBox,
                                                           IzaDiveDizuLayoutElement* ADrawingParent)
    : TzaDiveDizuLayoutElementBase(AParent), FModelBox(&AModelBox), FDrawingParent(ADrawingParent) {
  using H = TzaDiveDizuDocumentLayoutHelper;
  // Borders and background come from the paragraph and are read once, at construction. The element
  // keeps two links upwards: the parent it is listed under and the drawing parent, which can be a
  // table cell further down.
  const TdxSimpleParagraph& paragraph = AModelBox.GetParagraph();
  const TdxCustomDocumentModel& model = *AModelBox.PieceTable()->DocumentModel();
  FBorders = {H::CreateBorder(model, paragraph.GetLeftBorder()), H::CreateBorder(model, paragraph.GetRightBorder()),
              H::CreateBorder(model, paragraph.GetTopBorder()), H::CreateBorder(model, paragraph.GetBottomBorder())};
  FBackColor = paragraph.GetBackColor();
}

TdxRect TzaDiveDizuParagraphFrameBox::GetBounds() const { return FModelBox->Bounds(); }
void TzaDiveDizuParagraphFrameBox::Accept(TzaDiveDizuLayoutVisitor& AVisitor) {
  AVisitor.VisitParagraphFrameBox(*this);
}

// ---- the page ----

TzaDiveDizuLayoutPage::TzaDiveDizuLayoutPage(TdxPage& APage, IzaDiveDizuDocument* ADocument,
                                             IzaDiveDizuDocumentLayoutProvider* AProvider)
    : TzaDiveDizuLayoutElementBase(nullptr), FPage(&APage), FDocument(ADocument), FProvider(AProvider) {}

TzaDiveDizuLayoutPage::~TzaDiveDizuLayoutPage() = default;

void TzaDiveDizuLayoutPage::Accept(TzaDiveDizuLayoutVisitor& AVisitor) { AVisitor.VisitPage(*this); }

TzaDiveDizuLayoutPageAreaCollection& TzaDiveDizuLayoutPage::PageAreas() {
  return Lazy(FPageAreas, [&](auto& AList) {
    const TdxPageAreaCollection& areas = FPage->Areas();
    for (int32_t i = 0; i < areas.GetCount(); ++i)
      AList.Add(std::make_unique<TzaDiveDizuLayoutPageArea>(*this, *areas.GetItem(i)));
  });
}

// Null for a page without a header, so callers have to test the result. The element is built once
// and belongs to the page; Footer() follows the same rule.
TzaDiveDizuLayoutHeader* TzaDiveDizuLayoutPage::Header() {
  if (!FHeader && FPage->Header()) FHeader = std::make_unique<TzaDiveDizuLayoutHeader>(*this, *FPage->Header());
  return FHeader.get();
}

TzaDiveDizuLayoutFooter* TzaDiveDizuLayoutPage::Footer() {
  if (!FFooter && FPage->Footer()) FFooter = std::make_unique<TzaDiveDizuLayoutFooter>(*this, *FPage->Footer());
  return FFooter.get();
}

TzaDiveDizuLayoutCommentCollection& TzaDiveDizuLayoutPage::Comments() {
  return Lazy(FComments, [](auto&) {});
}

TzaDiveDizuLayoutFloatingObjectCollection& TzaDiveDizuLayoutPage::FloatingObjectsOf(
    std::unique_ptr<TzaDiveDizuLayoutFloatingObjectCollection>& ACollection, TdxFloatingObjectBoxList* AModelList) {
  return Lazy(ACollection, [&](auto& AList) {
    // ACollection is one of the three cache fields of the page, so each layer is built and kept by
    // itself. A page without a model list for the layer gets an empty collection.
    if (!AModelList) return;
    for (int32_t i = 0; i < AModelList->GetCount(); ++i) {
      TdxFloatingObjectBox& box = *AModelList->GetItem(i);
      // An object that has a layout of its own contains text and becomes a text box; the rest are
      // taken as pictures.
      if (box.DocumentLayout())
        AList.Add(std::make_unique<TzaDiveDizuLayoutTextBox>(*this, box));
      else
        AList.Add(std::make_unique<TzaDiveDizuLayoutFloatingPicture>(*this, box));
    }
  });
}

// The split into three lists has to stay in step with FloatingObjectBox(), which picks exactly one
// of them from the wrap settings and does not look in the others.
TzaDiveDizuLayoutFloatingObjectCollection& TzaDiveDizuLayoutPage::BackgroundFloatingObjects() {
  return FloatingObjectsOf(FBackgroundFloatingObjects, FPage->GetInnerBackgroundFloatingObjects());
}

TzaDiveDizuLayoutFloatingObjectCollection& TzaDiveDizuLayoutPage::FloatingObjects() {
  return FloatingObjectsOf(FFloatingObjects, FPage->GetInnerFloatingObjects());
}

TzaDiveDizuLayoutFloatingObjectCollection& TzaDiveDizuLayoutPage::ForegroundFloatingObjects() {
  return FloatingObjectsOf(FForegroundFloatingObjects, FPage->GetInnerForegroundFloatingObjects());
}

TzaDiveDizuLayoutFrameCollection& TzaDiveDizuLayoutPage::Frames() {
  return Lazy(FFrames, [&](auto& AList) {
    const TdxParagraphFrameBoxList* frames = FPage->GetInnerParagraphFrames();
    // The null test is part of the loop condition, so a page without frames ends up with an empty
    // list.
    for (int32_t i = 0; frames && i < frames->GetCount(); ++i)
      AList.Add(std::make_unique<TzaDiveDizuLayoutFrame>(*this, *frames->GetItem(i)));
  });
}

// Counts the page areas alone. Header, footer, floating objects and frames are left out, so the
// range describes the main text shown on the page.
const TzaDiveDizuFixedRange& TzaDiveDizuLayoutPage::MainContentRange() {
  if (!FMainContentRange) FMainContentRange = std::make_unique<TzaDiveDizuFixedRange>(SpanOf(PageAreas()));
  return *FMainContentRange;
}

// ---- the shared building routines ----

std::unique_ptr<TzaDiveDizuLayoutRowCollection> TzaDiveDizuDocumentLayoutHelper::CreateLayoutRowCollection(
    IzaDiveDizuLayoutElement* AParent, const TdxColumn& AColumn) {
  auto result = std::make_unique<TzaDiveDizuLayoutRowCollection>();
  const TdxRowCollection& rows = AColumn.GetRows();
  // Rows in table cells are also in the column's list, but they belong under their cell. Taking
  // them in here would show them twice, once below the column and once below the table.
  for (int32_t i = 0; i < rows.GetCount(); ++i)
    if (!rows.GetItem(i)->IsTableCellRow())
      result->Add(std::make_unique<TzaDiveDizuLayoutRow>(AParent, *rows.GetItem(i)));
  return result;
}

std::unique_ptr<TzaDiveDizuLayoutTableCollection> TzaDiveDizuDocumentLayoutHelper::CreateLayoutTableCollection(
    IzaDiveDizuLayoutElement* AParent, const TdxTableViewInfoCollection* ATables, bool ATopLevelOnly) {
  auto result = std::make_unique<TzaDiveDizuLayoutTableCollection>();
  if (!ATables) return result;
  for (int32_t i = 0; i < ATables->GetCount(); ++i) {
    TdxTableViewInfo& table = *ATables->GetItem(i);
    // A column's list can contain nested tables next to the outer ones, and a parent cell gives
    // the nested ones away. With ATopLevelOnly set they are dropped; without it the list is taken
    // over whole, as cells need for their inner tables.
    if (!ATopLevelOnly || !table.ParentTableCellViewInfo())
      result->Add(std::make_unique<TzaDiveDizuLayoutTable>(AParent, table));
  }
  return result;
}

namespace {

// Walks a container for the row that shows a frame's first row, and answers that row's parent.
class TdxParagraphFrameDrawingParentSearcher final : public TzaDiveDizuLayoutVisitor {
public:
  explicit TdxParagraphFrameDrawingParentSearcher(const TdxParagraphFrameBox& AParagraphFrame)
      : FParagraphFrame(&AParagraphFrame) {}
  IzaDiveDizuLayoutElement* Result() const { return FResult; }

  // This override and the next ones stop going down once a result is there. Before that they call
  // the base method, which does the walk into the children.
  void VisitColumn(TzaDiveDizuLayoutColumn& AColumn) override {
    if (!FResult) TzaDiveDizuLayoutVisitor::VisitColumn(AColumn);
  }
  void VisitTable(TzaDiveDizuLayoutTable& ATable) override {
    if (!FResult) TzaDiveDizuLayoutVisitor::VisitTable(ATable);
  }
  void VisitTableRow(TzaDiveDizuLayoutTableRow& ARow) override {
    if (!FResult) TzaDiveDizuLayoutVisitor::VisitTableRow(ARow);
  }
  void VisitTableCell(TzaDiveDizuLayoutTableCell& ACell) override {
    if (!FResult) TzaDiveDizuLayoutVisitor::VisitTableCell(ACell);
  }
  void VisitTextBox(TzaDiveDizuLayoutTextBox& ATextBox) override {
    if (!FResult) TzaDiveDizuLayoutVisitor::VisitTextBox(ATextBox);
  }
  void VisitRow(TzaDiveDizuLayoutRow& ARow) override {
    // The answer is the parent of the row and not the row: for a row in a table that is the cell,
    // which is where the frame has to be drawn. The base method is not called, since nothing
    // inside a row matters to the search.
    if (!FResult && IsFirstRow(ARow.ModelRow())) FResult = ARow.GetParent();
  }
  // Must stay empty. The search runs while the container's frame collection is being built, and
  // the field for it is set only afterwards, so a walk that asked for the frames here would start
  // the same build again without end.
  void VisitParagraphFrameBoxes(IzaDiveDizuParagraphFrameContainer&, IzaDiveDizuLayoutElement*) override {}

private:
  // The layout keeps the first row only for framed paragraphs; a shaded one is known by
  // its paragraph.
  bool IsFirstRow(const TdxRow& ARow) const {
    if (const TdxRow* first = FParagraphFrame->FirstRow()) return &ARow == first;
    // Any row of the paragraph passes this test. As the walk stops at its first result, the first
    // such row it meets decides.
    return ARow.Paragraph() == &FParagraphFrame->GetParagraph();
  }

  const TdxParagraphFrameBox* FParagraphFrame;
  IzaDiveDizuLayoutElement* FResult = nullptr;
};

}  // namespace

std::unique_ptr<TzaDiveDizuParagraphFrameBoxCollection>
TzaDiveDizuDocumentLayoutHelper::CreateParagraphFrameBoxCollection(IzaDiveDizuLayoutElement& AContainer,
                                                                   const TdxColumn& AColumn) {
  auto result = std::make_unique<TzaDiveDizuParagraphFrameBoxCollection>();
  const TdxParagraphFrameBoxCollection* frames = AColumn.GetInnerParagraphFrames();
  for (int32_t i = 0; frames && i < frames->GetCount(); ++i) {
    TdxParagraphFrameBox& frame = *frames->GetItem(i);
    IzaDiveDizuLayoutElement* drawingParent = &AContainer;
    // A frame outside a table is drawn by the container itself. For one in a cell the container is
    // searched for the row the frame begins with. The searcher keeps its result, so each frame
    // needs a new one.
    if (frame.IsInCell()) {
      TdxParagraphFrameDrawingParentSearcher searcher(frame);
      searcher.Visit(AContainer);
      drawingParent = searcher.Result();
    }
    // A frame in a cell whose row was not found has no place to be drawn and is left out. In the
    // other cases it is listed under the container, even if a cell is its drawing parent.
    if (drawingParent) result->Add(std::make_unique<TzaDiveDizuParagraphFrameBox>(&AContainer, frame, drawingParent));
  }
  return result;
}

int32_t TzaDiveDizuDocumentLayoutHelper::CalculateLayoutBorderThickness(const TdxCustomDocumentModel& ADocumentModel,
                                                                        int32_t AWidth) {
  // Zero means no border and has to stay zero, so it is answered before the minimum of 1 applies.
  // Any other width gets at least 1, so a thin line that would convert to 0 layout units stays
  // visible.
  if (AWidth == 0) return 0;
  return std::max(1, ADocumentModel.ToDocumentLayoutUnitConverter().ToLayoutUnits(AWidth));
}

TzaDiveDizuLayoutBorder TzaDiveDizuDocumentLayoutHelper::CreateBorder(const TdxCustomDocumentModel& ADocumentModel,
                                                                      const TdxBorderInfo& ABorder) {
  return {ABorder.GetColor(), ABorder.GetStyle(), CalculateLayoutBorderThickness(ADocumentModel, ABorder.GetWidth())};
}

TzaDiveDizuFixedRange TzaDiveDizuDocumentLayoutHelper::GetRangeForTablesAndRowsContainer(
    TzaDiveDizuLayoutRowCollection& ARows, TzaDiveDizuLayoutTableCollection& ATables) {
  // Without rows the tables alone decide, and if both lists are empty the result is {0, 0}.
  if (ARows.IsEmpty()) return SpanOf(ATables);
  int32_t start = ARows.First()->GetRange().Start();
  // Here the end is one past the last position, start plus length, so the final subtraction needs
  // no + 1, unlike in Span.
  int32_t end = ARows.Last()->GetRange().Start() + ARows.Last()->GetRange().Length();
  if (!ATables.IsEmpty()) {
    // A table may stand before the first row or after the last one, so both ends are compared.
    // Rows from 10 up to 30 and a table at 0 with length 10 give start 0, end 30 and so a length
    // of 30.
    start = std::min(start, ATables.First()->GetRange().Start());
    end = std::max(end, ATables.Last()->GetRange().Start() + ATables.Last()->GetRange().Length());
  }
  return {start, end - start};
}
