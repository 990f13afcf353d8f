/*
 * Adds, removes, replaces and selects content in one story. Text, RTF, stream, file and range
 * sources are each wrapped in an inserter and handed to InsertContentCore, which checks the
 * position, clamps it, runs the inserter and works out the range that the new content covers.
 * Plain text and RTF are appended as an ordinary insert at the end position, while document
 * content sets FAppend, which changes how the range is measured. The paragraph calls, Delete and
 * Replace go straight to the piece table. Positions passed in must belong to this story, and
 * resulting ranges are computed only after the model has changed.
 */
#include "api/zaDiveDizu.NativeContentInserters.h"
#include "api/zaDiveDizu.NativeSubDocument.h"

#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Unicode.h"


// ---- inserting ----

TdxNativeSubDocument::TRangeRef TdxNativeSubDocument::InsertContentCore(const IzaDiveDizuDocumentPosition* APos,
                                                                         TdxDocumentContentInserter& AInserter) {
  CheckValid(this);
  const TdxNativeDocumentPosition& position = CheckDocumentPosition(APos);
  // An end position can lie one past the final paragraph mark. Clamping puts the insert at the
  // mark instead: with the mark at 10, a position of 11 inserts at 10.
  const int32_t start = NormalizeLogPosition(position.GetLogPosition());
  // When the inserter reports false the caller still gets a range, empty and at the clamped
  // position, rather than a null reference.
  if (!AInserter.InsertContent(*GetPieceTable(), start)) return CreateZeroLengthRange(start);
  // An append's content is all that follows the former final mark; the anchored
  // position is behind anything else inserted.
  const int32_t rangeStart = AInserter.FAppend ? start + 1 : start;
  // Both values must be read after the insert, because it moves them. Three characters inserted at
  // 4 push the position to 7, which gives start 4 and length 3. For an append with the former mark
  // at 10, the range starts at 11; if the final mark is then at 25, the length is 14 and the new
  // mark stays outside the range.
  const int32_t finish =
      AInserter.FAppend ? DocumentEndLogPosition() : NormalizeLogPosition(position.GetLogPosition());
  const int32_t length = finish - rangeStart;
  return length > 0 ? CreateRange(rangeStart, length) : CreateZeroLengthRange(rangeStart);
}

// FAppend has to be set before InsertContentCore runs, since that method reads it to choose both
// ends of the resulting range. The end position supplied here is clamped there to the final mark.
TdxNativeSubDocument::TRangeRef TdxNativeSubDocument::AppendDocumentContentCore(TdxDocumentContentInserter& AInserter) {
  CheckValid(this);
  AInserter.FAppend = true;
  return InsertContentCore(GetEndPosition().Get(), AInserter);
}

TdxNativeSubDocument::TRangeRef TdxNativeSubDocument::InsertText(const IzaDiveDizuDocumentPosition* APos,
                                                                  const std::u16string& AText) {
  TdxDocumentTextContentInserter inserter(AText);
  return InsertContentCore(APos, inserter);
}

// GetEndPosition makes no validity check of its own, so CheckValid comes first. FAppend is not set
// here: the text goes in at the final mark, which moves behind it, and the range is measured from
// the end position's new place.
TdxNativeSubDocument::TRangeRef TdxNativeSubDocument::AppendText(const std::u16string& AText) {
  CheckValid(this);
  TdxDocumentTextContentInserter inserter(AText);
  // The temporary end position lives until this whole expression is finished, so InsertContentCore
  // can read its moved value after the insert.
  return InsertContentCore(GetEndPosition().Get(), inserter);
}

TdxNativeSubDocument::TRangeRef TdxNativeSubDocument::InsertSingleLineText(const IzaDiveDizuDocumentPosition* APos,
                                                                            const std::u16string& AText) {
  TdxDocumentSingleLineTextContentInserter inserter(AText);
  return InsertContentCore(APos, inserter);
}

TdxNativeSubDocument::TRangeRef TdxNativeSubDocument::AppendSingleLineText(const std::u16string& AText) {
  CheckValid(this);
  TdxDocumentSingleLineTextContentInserter inserter(AText);
  return InsertContentCore(GetEndPosition().Get(), inserter);
}

TdxNativeSubDocument::TRangeRef TdxNativeSubDocument::InsertRtfText(const IzaDiveDizuDocumentPosition* APos,
                                                                     const std::u16string& ARtfText,
                                                                     TzaDiveDizuInsertOptions AInsertOptions) {
  TdxDocumentRtfTextContentInserter inserter(ARtfText, AInsertOptions);
  return InsertContentCore(APos, inserter);
}

TdxNativeSubDocument::TRangeRef TdxNativeSubDocument::AppendRtfText(const std::u16string& ARtfText,
                                                                     TzaDiveDizuInsertOptions AInsertOptions) {
  CheckValid(this);
  TdxDocumentRtfTextContentInserter inserter(ARtfText, AInsertOptions);
  return InsertContentCore(GetEndPosition().Get(), inserter);
}

// Common path of the stream and file overloads. With AAppend set, APos is never looked at, which
// is why the append callers can pass null for it.
TdxNativeSubDocument::TRangeRef TdxNativeSubDocument::InsertStreamContent(
    const IzaDiveDizuDocumentPosition* APos, TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat,
    const std::u16string& ASourceUri, TzaDiveDizuInsertOptions AInsertOptions, bool AAppend) {
  TdxDocumentStreamContentInserter inserter(AStream, AFormat, ASourceUri, AInsertOptions);
  return AAppend ? AppendDocumentContentCore(inserter) : InsertContentCore(APos, inserter);
}

// The file is read whole first; a missing one fails there with the platform's file error.
TdxNativeSubDocument::TRangeRef TdxNativeSubDocument::InsertFileContent(const IzaDiveDizuDocumentPosition* APos,
                                                                         const std::string& AFileName,
                                                                         TzaDiveDizuDocumentFormat AFormat,
                                                                         bool AAppend) {
  const std::u16string uri = Utf8ToUtf16(AFileName);
  // The temporary file stream is gone once this statement ends; the inserter works on the copy in
  // memory.
  TdxMemoryStream stream(TdxFileStream(AFileName, TdxFileStream::TMode::OpenRead).ReadToEnd());
  // Detection runs only for Undefined, so a format named by the caller is used unchanged. The file
  // name, converted to UTF-16, serves both here and as the source URI of the insert.
  if (AFormat == TzaDiveDizuDocumentFormat::Undefined) AFormat = GetDocumentModel()->AutodetectDocumentFormat(uri, true);
  return InsertStreamContent(APos, stream, AFormat, uri, TzaDiveDizuInsertOptions::MatchDestinationFormatting, AAppend);
}

TdxNativeSubDocument::TRangeRef TdxNativeSubDocument::InsertDocumentContent(const IzaDiveDizuDocumentPosition* APos,
                                                                             TdxStream& AStream,
                                                                             TzaDiveDizuDocumentFormat AFormat,
                                                                             const std::u16string& ASourceUri,
                                                                             TzaDiveDizuInsertOptions AInsertOptions) {
  return InsertStreamContent(APos, AStream, AFormat, ASourceUri, AInsertOptions, false);
}

TdxNativeSubDocument::TRangeRef TdxNativeSubDocument::AppendDocumentContent(TdxStream& AStream,
                                                                             TzaDiveDizuDocumentFormat AFormat,
                                                                             const std::u16string& ASourceUri,
                                                                             TzaDiveDizuInsertOptions AInsertOptions) {
  return InsertStreamContent(nullptr, AStream, AFormat, ASourceUri, AInsertOptions, true);
}

TdxNativeSubDocument::TRangeRef TdxNativeSubDocument::InsertDocumentContent(const IzaDiveDizuDocumentPosition* APos,
                                                                             const std::string& AFileName,
                                                                             TzaDiveDizuDocumentFormat AFormat) {
  return InsertFileContent(APos, AFileName, AFormat, false);
}

TdxNativeSubDocument::TRangeRef TdxNativeSubDocument::AppendDocumentContent(const std::string& AFileName,
                                                                             TzaDiveDizuDocumentFormat AFormat) {
  return InsertFileContent(nullptr, AFileName, AFormat, true);
}

TdxNativeSubDocument::TRangeRef TdxNativeSubDocument::InsertDocumentContent(const IzaDiveDizuDocumentPosition* APos,
                                                                             const IzaDiveDizuDocumentRange* ARange,
                                                                             TzaDiveDizuInsertOptions AInsertOptions) {
  // The cast drops const only so that the range can be held as a reference by the inserter.
  // CheckDocumentRange is not applied to ARange here; just the target position is checked against
  // this story.
  TdxDocumentRangeContentInserter inserter(MakeApiRef(const_cast<IzaDiveDizuDocumentRange*>(ARange)), AInsertOptions);
  return InsertContentCore(APos, inserter);
}

TdxNativeSubDocument::TRangeRef TdxNativeSubDocument::AppendDocumentContent(const IzaDiveDizuDocumentRange* ARange,
                                                                             TzaDiveDizuInsertOptions AInsertOptions) {
  TdxDocumentRangeContentInserter inserter(MakeApiRef(const_cast<IzaDiveDizuDocumentRange*>(ARange)), AInsertOptions);
  return AppendDocumentContentCore(inserter);
}

// ---- paragraphs ----

// The paragraph is found again from the clamped log position: the position's own
// indexes are stale after a content replacement, which moves no anchor.
TdxApiRef<IzaDiveDizuParagraph> TdxNativeSubDocument::InsertParagraph(const IzaDiveDizuDocumentPosition* APos,
                                                                      TzaDiveDizuInsertOptions AInsertOptions) {
  CheckValid(this);
  const TdxNativeDocumentPosition& position = CheckDocumentPosition(APos);
  const int32_t logPosition = NormalizeLogPosition(position.GetLogPosition());
  // The index is taken before the split. A position in paragraph 2 splits it into 2 and 3, so the
  // paragraph reported as created is index + 1, the part after the new mark.
  const int32_t index = GetPieceTable()->FindParagraphIndex(logPosition);
  GetPieceTable()->InsertParagraph(logPosition);
  TdxSimpleParagraph& created = *GetPieceTable()->GetParagraphs()->GetItem(index + 1);
  // The new paragraph can turn out to be a list item. KeepSourceFormatting takes the numbering off
  // again; with other options it stays in the list.
  if (created.IsInList() && AInsertOptions == TzaDiveDizuInsertOptions::KeepSourceFormatting)
    GetPieceTable()->RemoveNumberingFromParagraph(created);
  return FParagraphs->GetItem(index + 1);
}

TdxApiRef<IzaDiveDizuParagraph> TdxNativeSubDocument::AppendParagraph() {
  CheckValid(this);
  // The end position is clamped to the final mark, so the paragraph returned is the story's last
  // one. MatchDestinationFormatting leaves its list numbering in place.
  return InsertParagraph(GetEndPosition().Get(), TzaDiveDizuInsertOptions::MatchDestinationFormatting);
}

TdxApiRef<IzaDiveDizuParagraph> TdxNativeSubDocument::GetParagraph(const IzaDiveDizuDocumentPosition* APos) {
  CheckValid(this);
  const TdxNativeDocumentPosition& position = CheckDocumentPosition(APos);
  // The log position is used unclamped here, unlike in InsertParagraph. A negative index means
  // that no paragraph was found and gives an empty reference.
  const int32_t index = GetPieceTable()->FindParagraphIndex(position.GetLogPosition());
  return index < 0 ? TdxApiRef<IzaDiveDizuParagraph>() : FParagraphs->GetItem(index);
}

TdxApiRef<IzaDiveDizuParagraphCollection> TdxNativeSubDocument::GetParagraphs(const IzaDiveDizuDocumentRange* ARange) {
  CheckValid(this);
  const TdxParagraphRange paragraphs = CalculateParagraphsRange(ARange);
  TdxReference<TdxNativeParagraphCollection> result(new TdxNativeParagraphCollection(this));
  // FEnd is inclusive, and CalculateParagraphsRange never returns an end before the start, so the
  // collection holds at least one paragraph.
  for (int32_t i = paragraphs.FStart; i <= paragraphs.FEnd; ++i) result->Add(FParagraphs->GetItem(i));
  return TdxApiRef<IzaDiveDizuParagraphCollection>(result.Get());
}

// ---- deleting and replacing ----

void TdxNativeSubDocument::Delete(const IzaDiveDizuDocumentRange* ARange) {
  CheckValid(this);
  const TdxNativeDocumentRange& range = CheckDocumentRange(ARange);
  const int32_t start = range.GetNormalizedStart()->GetLogPosition();
  const int32_t end = range.GetNormalizedEnd()->GetLogPosition();
  int32_t length = end - start;
  // The final paragraph mark cannot be deleted, so whatever reaches beyond its position is cut off
  // and reported through the flag instead. With the mark at 10, a range from 4 to 11 has length 7
  // and excess 1, and becomes a deletion of 6 from 4 with lastParagraph true. A range holding just
  // the mark shrinks to 0 and deletes nothing.
  const int32_t excess = end - DocumentEndLogPosition();
  const bool lastParagraph = excess > 0;
  if (lastParagraph) length -= excess;
  if (length > 0) GetPieceTable()->DeleteContent(start, length, lastParagraph);
}

int32_t TdxNativeSubDocument::Replace(const IzaDiveDizuDocumentRange* ARange, const std::u16string& AText) {
  CheckValid(this);
  const TdxNativeDocumentRange& range = CheckDocumentRange(ARange);
  const int32_t start = range.GetStart()->GetLogPosition();
  int32_t length = range.GetEnd()->GetLogPosition() - start;
  // A range that reaches the end of the story includes the final paragraph mark, which has to
  // survive the replacement, so it is taken out of the length.
  if (range.GetEnd()->CompareTo(GetRange()->GetEnd().Get()) == 0) --length;
  const int32_t oldEnd = DocumentEndLogPosition();
  GetPieceTable()->ReplaceText(start, length, AText);
  // The result is the net change in length, not the number of characters written: putting 5
  // characters in place of 3 returns 2, and 1 in place of 3 returns -2.
  return DocumentEndLogPosition() - oldEnd;
}

void TdxNativeSubDocument::SelectAll() {
  CheckValid(this);
  TdxDocumentModel& model = *GetDocumentModel();
  InUpdate(model, [&] {
    TdxSelection& selection = *model.GetSelection();
    selection.ClearMultiSelection();
    selection.SetStart(0);
    // The selection's end is exclusive, so one more than the last log position is needed to take
    // in the final mark.
    selection.SetEnd(DocumentEndLogPosition() + 1);
  });
}
