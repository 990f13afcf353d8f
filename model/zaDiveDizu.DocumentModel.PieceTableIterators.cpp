#include "model/zaDiveDizu.DocumentModel.PieceTableIterators.h"

#include <algorithm>
#include <array>

namespace {

template <size_t N>
bool IsIn(const std::array<char16_t, N>& ASet, char16_t ACharacter) {
  return std::find(ASet.begin(), ASet.end(), ACharacter) != ASet.end();
}

constexpr std::array<char16_t, 5> Spaces{u'\x0020', u'\x00A0', u'\x2002', u'\x2003', u'\x2005'};
constexpr std::array<char16_t, 6> Specials{u'\x0009', u'\x000B', u'\x000C', u'\x000D', u'\x000E', u'\x001D'};
constexpr std::array<char16_t, 10> SingleDelimiters{u'\x001F', u'\x00A9', u'\x00AE', u'\x2013', u'\x2014',
                                                    u'\x2018', u'\x201C', u'\x201D', u'\x2026', u'\x2122'};
struct TdxCharRange {
  char16_t First;
  char16_t Last;
};
constexpr std::array<TdxCharRange, 4> DelimiterRanges{{{u'\x0021', u'\x002F'}, {u'\x003A', u'\x0040'},
                                                       {u'\x005B', u'\x0060'}, {u'\x007B', u'\x007E'}}};

}  // namespace

// Base

bool TdxPieceTableIterator::IsStartOfDocument(const TdxDocumentModelPosition& APos) const {
  return APos.LogPosition() == FPieceTable->GetDocumentStartLogPosition();
}

bool TdxPieceTableIterator::IsEndOfDocument(const TdxDocumentModelPosition& APos) const {
  return APos.LogPosition() >= FPieceTable->GetDocumentEndLogPosition();
}

TdxDocumentModelPosition TdxPieceTableIterator::MoveForward(const TdxDocumentModelPosition& APos) {
  TdxDocumentModelPosition result = APos;
  if (!IsEndOfDocument(result)) MoveForwardCore(result);
  return result;
}

TdxDocumentModelPosition TdxPieceTableIterator::MoveBack(const TdxDocumentModelPosition& APos) {
  TdxDocumentModelPosition result = APos;
  if (!IsStartOfDocument(result)) MoveBackCore(result);
  return result;
}

bool TdxPieceTableIterator::IsNewElement(const TdxDocumentModelPosition& APos) {
  const TdxDocumentModelPosition back = MoveBack(APos);
  return MoveForward(back) == APos;
}

void TdxPieceTableIterator::UpdateModelPositionByLogPosition(TdxDocumentModelPosition& APos) const {
  const TdxTextRunCollection& runs = *FPieceTable->GetRuns();
  const int32_t last = runs.GetCount() - 1;
  int32_t runIndex = std::clamp(APos.RunIndex(), 0, last);
  int32_t runStart = APos.RunStartLogPosition();
  // Walk the runs from the current one: a move is one step in nearly every case.
  while (runIndex < last && APos.LogPosition() >= runStart + runs.GetItem(runIndex)->GetLength())
    runStart += runs.GetItem(runIndex++)->GetLength();
  while (runIndex > 0 && APos.LogPosition() < runStart) runStart -= runs.GetItem(--runIndex)->GetLength();
  APos.SetRunIndex(runIndex);
  APos.SetRunStartLogPosition(runStart);
  APos.SetParagraphIndex(runs.GetItem(runIndex)->Paragraph()->GetIndex());
}

// Characters

void TdxCharactersDocumentModelIterator::MoveForwardCore(TdxDocumentModelPosition& APos) {
  APos.SetLogPosition(APos.LogPosition() + 1);
  UpdateModelPositionByLogPosition(APos);
}

void TdxCharactersDocumentModelIterator::MoveBackCore(TdxDocumentModelPosition& APos) {
  APos.SetLogPosition(APos.LogPosition() - 1);
  UpdateModelPositionByLogPosition(APos);
}

// Words

char16_t TdxWordsDocumentModelIteratorBase::GetCharacter(const TdxDocumentModelPosition& APos) {
  TdxDocumentModelPosition pos = APos;
  if (pos.LogPosition() > PieceTable()->GetDocumentEndLogPosition()) {
    pos.SetLogPosition(PieceTable()->GetDocumentEndLogPosition());
    UpdateModelPositionByLogPosition(pos);
  }
  if (pos.RunIndex() != FCachedRunIndex) {
    FCachedRunIndex = pos.RunIndex();
    FCachedRunText = PieceTable()->GetRuns()->GetItem(FCachedRunIndex)->GetNonEmptyText(PieceTable()->TextBuffer());
  }
  if (FCachedRunText.empty()) return 0;
  const auto offset = static_cast<size_t>(std::max(pos.GetRunOffset(), 0));
  return FCachedRunText[std::min(offset, FCachedRunText.size() - 1)];
}

void TdxWordsDocumentModelIteratorBase::SkipForward(TdxPieceTableIterator& AIterator, TdxDocumentModelPosition& APos,
                                                    const TdxCharacterPredicate& APredicate) {
  while (!IsEndOfDocument(APos) && APredicate(GetCharacter(APos))) AIterator.MoveForwardCore(APos);
}

void TdxWordsDocumentModelIteratorBase::SkipBackward(TdxPieceTableIterator& AIterator, TdxDocumentModelPosition& APos,
                                                     const TdxCharacterPredicate& APredicate) {
  while (!IsStartOfDocument(APos) && APredicate(GetCharacter(APos))) AIterator.MoveBackCore(APos);
}

bool TdxWordsDocumentModelIterator::IsSpace(char16_t ACharacter) { return IsIn(Spaces, ACharacter); }

bool TdxWordsDocumentModelIterator::IsSpecial(char16_t ACharacter) { return IsIn(Specials, ACharacter); }

bool TdxWordsDocumentModelIterator::IsWordsDelimiter(char16_t ACharacter) {
  for (const TdxCharRange& range : DelimiterRanges)
    if (range.First <= ACharacter && ACharacter <= range.Last) return true;
  return IsIn(SingleDelimiters, ACharacter);
}

bool TdxWordsDocumentModelIterator::IsNotNonWordsSymbols(char16_t ACharacter) {
  return !IsSpace(ACharacter) && !IsSpecial(ACharacter) && !IsWordsDelimiter(ACharacter);
}

bool TdxWordsDocumentModelIterator::IsAtWord(const TdxDocumentModelPosition& APos) {
  return IsNotNonWordsSymbols(GetCharacter(APos));
}

bool TdxWordsDocumentModelIterator::IsInsideWord(const TdxDocumentModelPosition& APos) {
  return IsAtWord(APos) && !IsNewElement(APos);
}

void TdxWordsDocumentModelIterator::MoveForwardCore(TdxDocumentModelPosition& APos) {
  TdxCharactersDocumentModelIterator characters(PieceTable());
  const char16_t character = GetCharacter(APos);
  if (IsSpecial(character)) {
    characters.MoveForwardCore(APos);
    return;
  }
  SkipForward(characters, APos, IsWordsDelimiter(character) ? &IsWordsDelimiter : &IsNotNonWordsSymbols);
  SkipForward(characters, APos, &IsSpace);
}

void TdxWordsDocumentModelIterator::MoveBackCore(TdxDocumentModelPosition& APos) {
  TdxCharactersDocumentModelIterator characters(PieceTable());
  characters.MoveBackCore(APos);
  if (IsSpecial(GetCharacter(APos))) return;
  SkipBackward(characters, APos, &IsSpace);
  const char16_t character = GetCharacter(APos);
  if (IsSpecial(character)) {
    if (!IsStartOfDocument(APos)) characters.MoveForwardCore(APos);
    return;
  }
  const auto predicate = IsWordsDelimiter(character) ? &IsWordsDelimiter : &IsNotNonWordsSymbols;
  SkipBackward(characters, APos, predicate);
  // At the document start the first character belongs to the run skipped over.
  if (!(IsStartOfDocument(APos) && predicate(GetCharacter(APos)))) characters.MoveForwardCore(APos);
}

// Visible words

TdxVisibleWordsIterator::TdxVisibleWordsIterator(TdxSimplePieceTable* APieceTable)
    : TdxWordsDocumentModelIterator(APieceTable), FFilter(APieceTable->VisibleTextFilter()) {}

bool TdxVisibleWordsIterator::IsRunVisible(const TdxDocumentModelPosition& APos) const {
  return !FFilter || FFilter->IsRunVisible(APos.RunIndex());
}

void TdxVisibleWordsIterator::SkipForward(TdxPieceTableIterator& AIterator, TdxDocumentModelPosition& APos,
                                          const TdxCharacterPredicate& APredicate) {
  while (!IsEndOfDocument(APos) && (APredicate(GetCharacter(APos)) || !IsRunVisible(APos))) AIterator.MoveForwardCore(APos);
}

void TdxVisibleWordsIterator::SkipBackward(TdxPieceTableIterator& AIterator, TdxDocumentModelPosition& APos,
                                           const TdxCharacterPredicate& APredicate) {
  while (!IsStartOfDocument(APos) && (APredicate(GetCharacter(APos)) || !IsRunVisible(APos))) AIterator.MoveBackCore(APos);
}

// Paragraphs

void TdxParagraphsDocumentModelIterator::MoveBackCore(TdxDocumentModelPosition& APos) {
  const TdxParagraphBase* paragraph = PieceTable()->GetParagraphs()->GetItem(APos.ParagraphIndex());
  if (APos.LogPosition() == paragraph->GetLogPosition() && APos.ParagraphIndex() > 0)
    paragraph = PieceTable()->GetParagraphs()->GetItem(APos.ParagraphIndex() - 1);
  APos.SetParagraphIndex(paragraph->GetIndex());
  APos.SetLogPosition(paragraph->GetLogPosition());
  APos.SetRunStartLogPosition(paragraph->GetLogPosition());
  APos.SetRunIndex(paragraph->GetFirstRunIndex());
}

void TdxParagraphsDocumentModelIterator::MoveForwardCore(TdxDocumentModelPosition& APos) {
  const int32_t count = PieceTable()->GetParagraphCount();
  if (APos.ParagraphIndex() >= count) return;
  APos.SetParagraphIndex(APos.ParagraphIndex() + 1);
  if (APos.ParagraphIndex() >= count) {
    const TdxParagraphBase* last = PieceTable()->GetParagraphs()->GetItem(count - 1);
    APos.SetLogPosition(last->GetEndLogPosition() + 1);
    APos.SetRunIndex(last->GetLastRunIndex() + 1);
  } else {
    const TdxParagraphBase* paragraph = PieceTable()->GetParagraphs()->GetItem(APos.ParagraphIndex());
    APos.SetLogPosition(paragraph->GetLogPosition());
    APos.SetRunIndex(paragraph->GetFirstRunIndex());
  }
  APos.SetRunStartLogPosition(APos.LogPosition());
}
