// The numbering operations of the full story: putting paragraphs into lists and
// taking them out, and what a split does to the numbering of the two halves.

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.History.Paragraph.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"

namespace {

// Adding and removing use history items with the same three fields, so one body serves both. The
// fields must be set before AddAndExecute, which records the item and carries it out at once.
template <class TItem>
void AddListItem(TdxPieceTable& APieceTable, int32_t AParagraphIndex, int32_t ANumberingListIndex,
                 int32_t AListLevelIndex) {
  APieceTable.InTransaction([&] {
    auto item = std::make_unique<TItem>(&APieceTable);
    item->FParagraphIndex = AParagraphIndex;
    item->FNumberingListIndex = ANumberingListIndex;
    item->FListLevelIndex = AListLevelIndex;
    TzaDiveDizuHistoryItem::AddAndExecute(std::move(item));
  });
}

// A paragraph's last run is its mark, so this is the run that holds the formatting of the
// paragraph mark.
TdxTextRunBase& MarkRun(const TdxPieceTable& APieceTable, const TdxSimpleParagraph& AParagraph) {
  return static_cast<TdxTextRunBase&>(*APieceTable.GetRuns()->GetItem(AParagraph.GetLastRunIndex()));
}

}  // namespace

// Besides a real list, two negative indexes are in use: -1 gives the paragraph no list of its own,
// so its style decides, and -2 takes it out of the list its style would give.
void TdxPieceTable::AddParagraphToList(int32_t AParagraphIndex, int32_t ANumberingListIndex, int32_t AListLevelIndex) {
  AddListItem<TdxAddParagraphToListHistoryItem>(*this, AParagraphIndex, ANumberingListIndex, AListLevelIndex);
}

void TdxPieceTable::RemoveParagraphFromList(int32_t AParagraphIndex) {
  AddListItem<TdxRemoveParagraphFromListHistoryItem>(*this, AParagraphIndex, -1, 0);
}

void TdxPieceTable::AddNumberingListToParagraph(TdxSimpleParagraph& AParagraph, int32_t ANumberingListIndex,
                                                int32_t AListLevelIndex) {
  InUpdate(*GetDocumentModel(), [&] { AddParagraphToList(AParagraph.GetIndex(), ANumberingListIndex, AListLevelIndex); });
  // The layout is invalidated once the update is over, when the numbering has already changed.
  GetDocumentModel()->InvalidateDocumentLayout();
}

void TdxPieceTable::CheckInList(const TdxSimpleParagraph& AParagraph) const {
  if (!AParagraph.IsInList()) TzaDiveDizuExceptions::ThrowArgumentException(u"paragraph", u"TdxParagraph");
}

void TdxPieceTable::RemoveNumberingFromParagraph(TdxSimpleParagraph& AParagraph) {
  CheckInList(AParagraph);
  InUpdate(*GetDocumentModel(), [&] {
    InTransaction([&] {
      // A list set on the paragraph itself can simply be removed. A list that comes from the style
      // cannot, so -2 is written on the paragraph to stand over the style.
      if (AParagraph.IsInNonStyleList()) {
        RemoveParagraphFromList(AParagraph.GetIndex());
        return;
      }
      // Numbered through its style: the indent the style's list gave is kept as the
      // paragraph's own, so the text stays where it was.
      if (AParagraph.GetOwnNumberingListIndex() == -1) AParagraph.SetLeftIndent(AParagraph.GetLeftIndent());
      AddNumberingListToParagraph(AParagraph, -2, 0);
    });
  });
  GetDocumentModel()->InvalidateDocumentLayout();
}

// The indent is worked out from the list level, so it must be written while the paragraph is still
// in the list; after the removal there would be no level to read.
void TdxPieceTable::DeleteNumerationFromParagraph(TdxSimpleParagraph& AParagraph) {
  CheckInList(AParagraph);
  WriteParagraphLeftIndent(AParagraph);
  RemoveNumberingFromParagraph(AParagraph);
}

void TdxPieceTable::WriteParagraphLeftIndent(TdxSimpleParagraph& AParagraph) {
  const TdxNumberingList& list = *GetParagraphNumberingList(AParagraph);
  const TdxAbstractListLevel& level = list.GetLevels().GetItem(AParagraph.GetListLevelIndex());
  // The level's original indent is taken off the paragraph's: 720 less 360 leaves 360. A hanging
  // paragraph of a multilevel list loses its first line indent instead. A result below zero, such
  // as 300 less 360, becomes 0. The first line indent is cleared last because this calculation
  // still reads it.
  int32_t leftIndent = AParagraph.GetLeftIndent() - level.GetListLevelProperties().GetOriginalLeftIndent();
  if (TdxNumberingListHelper::GetListType(list.AbstractNumberingList()) == TzaDiveDizuNumberingType::MultiLevel &&
      AParagraph.GetFirstLineIndentType() == TzaDiveDizuParagraphFirstLineIndent::Hanging)
    leftIndent = AParagraph.GetLeftIndent() - AParagraph.GetFirstLineIndent();
  AParagraph.SetLeftIndent(std::max(leftIndent, 0));
  AParagraph.SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent::None);
  AParagraph.SetFirstLineIndent(0);
}

void TdxPieceTable::DeleteNumerationFromParagraphAndChangeParagraphStyle(TdxSimpleParagraph& AParagraph,
                                                                         int32_t AParagraphStyleIndex) {
  AParagraph.ResetRunsCharacterFormatting();
  // The style is set before the list test, because the new style decides whether the paragraph is
  // still numbered.
  AParagraph.SetParagraphStyleIndex(AParagraphStyleIndex);
  if (AParagraph.IsInList()) RemoveNumberingFromParagraph(AParagraph);
  // Only a paragraph marked -2 goes on. It is set back to -1 so that it follows its new style, and
  // its own indents are dropped, among them the one RemoveNumberingFromParagraph may just have
  // written.
  if (AParagraph.GetOwnNumberingListIndex() != -2) return;
  // Undoable, like every other step here.
  AddParagraphToList(AParagraph.GetIndex(), -1, AParagraph.GetOwnListLevelIndex());
  AParagraph.GetParagraphProperties()->ResetUse(
      {TzaDiveDizuUsedParagraphFormattingOption::UseLeftIndent, TzaDiveDizuUsedParagraphFormattingOption::UseFirstLineIndent});
}

void TdxPieceTable::ApplyNumberingToInsertedParagraph(int32_t AParagraphIndex) {
  TdxSimpleParagraph& next = *GetParagraphs()->GetItem(AParagraphIndex + 1);
  TdxSimpleParagraph& inserted = *GetParagraphs()->GetItem(AParagraphIndex);
  if (!next.IsInList()) {
    // The paragraph behind was taken out of its style's list, so the inserted one is too;
    // otherwise it would get a number from the same style.
    if (next.GetOwnNumberingListIndex() == -2) AddParagraphToList(AParagraphIndex, -2, next.GetOwnListLevelIndex());
    return;
  }
  AddParagraphToList(AParagraphIndex, next.GetOwnNumberingListIndex(), next.GetOwnListLevelIndex());
  // If either half has text the list goes on. The mark's formatting is copied as well, because the
  // look of a number is partly taken from the mark, as GetNumerationCharacterProperties shows.
  if (!next.GetIsEmpty() || !inserted.GetIsEmpty()) {
    CopyCharacterPropertiesToParagraphMark(next, inserted);
    return;
  }
  // Enter in an empty list item ends the list there.
  if (next.IsInNonStyleList()) {
    const int32_t defaultStyle = TdxParagraphStyleCollection::DefaultItemIndex();
    DeleteNumerationFromParagraphAndChangeParagraphStyle(next, defaultStyle);
    DeleteNumerationFromParagraphAndChangeParagraphStyle(inserted, defaultStyle);
    return;
  }
  RemoveParagraphFromList(AParagraphIndex + 1);
  RemoveParagraphFromList(AParagraphIndex);
}

bool TdxPieceTable::IsNumberingListLevelIndexValid(const TdxSimpleParagraph& AParagraph, int32_t ANumberingListIndex,
                                                   int32_t AListLevelIndex) const {
  if (AListLevelIndex < 0) return false;
  // A negative index is resolved through the paragraph's style. With no list there either, only -2
  // is valid, since it needs no list. Otherwise the level must exist in the list: with nine
  // levels, 0 to 8 pass and 9 fails.
  const int32_t listIndex =
      ANumberingListIndex >= 0 ? ANumberingListIndex : AParagraph.GetParagraphStyle()->GetNumberingListIndex();
  if (listIndex < 0) return ANumberingListIndex == -2;
  const TdxNumberingListCollection& lists = NumberingListsOf(*DocumentModel()).GetNumberingLists();
  return lists.IsIndexValid(listIndex) && AListLevelIndex < lists.GetItem(listIndex)->GetLevels().Count();
}

void TdxPieceTable::ApplyListLevelIndexToParagraph(TdxSimpleParagraph&, int32_t) {
  throw EPlatformNotImplemented(u"Not implemented");
}

void TdxPieceTable::CopyCharacterPropertiesToParagraphMark(const TdxSimpleParagraph& ASourceParagraph,
                                                           TdxSimpleParagraph& ATargetParagraph) {
  const TdxTextRunBase& source = MarkRun(*this, ASourceParagraph);
  TdxTextRunBase& target = MarkRun(*this, ATargetParagraph);
  // The style and the mark's own properties are both needed for an equal look. The other runs of
  // the target paragraph are left alone.
  target.SetCharacterStyleIndex(source.CharacterStyleIndex());
  target.GetCharacterProperties()->CopyFrom(source.CharacterProperties().GetInfo());
}
