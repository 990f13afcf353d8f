#pragma once

// Footnote and endnote references: the one-character runs whose shown text layout
// computes (a number counted per position), the formatting that computes it, and
// the inserters and undo items that put such runs into a story and link a note to
// the run that refers to it.

#include "model/zaDiveDizu.DocumentModel.History.Simple.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Core.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// What a layout-dependent run's formatting reads from the paragraph formatter that
// measures the run.
class IdxLayoutDependentTextFormatter {
public:
  virtual ~IdxLayoutDependentTextFormatter() = default;
  // The value the named counter of the layout being built gives ALogPosition
  // (TdxCounter.Increment); the layout sits above the model, so it answers this.
  virtual int32_t IncrementCounter(const TdxString& AId, int32_t ALogPosition) = 0;
  // The story being formatted.
  virtual TdxPieceTable& PieceTable() = 0;
  // The log position of the run being formatted, and the offset within it.
  virtual int32_t RunLogPosition() = 0;
  virtual int32_t OffsetInRun() = 0;
  // The section that holds the paragraph being formatted.
  virtual TdxSection& Section() = 0;
  // The number of the page being laid out, as its section's restarts count it.
  virtual int32_t PageOrdinal() = 0;
};

// The formatting a layout-dependent run keeps to turn its number into text.
class TdxFieldResultFormatting {
public:
  TdxFieldResultFormatting(std::optional<TdxString> ANumericFormatting, std::vector<TdxString> AGeneralFormatting)
      : FGeneralFormatting(std::move(AGeneralFormatting)), FNumericFormatting(std::move(ANumericFormatting)) {}
  virtual ~TdxFieldResultFormatting() = default;

  virtual bool GetRecalculateOnSecondaryFormatting() const = 0;
  virtual const std::vector<TdxString>& GetGeneralFormatting() const { return FGeneralFormatting; }
  const std::optional<TdxString>& NumericFormatting() const { return FNumericFormatting; }
  virtual std::unique_ptr<TdxFieldResultFormatting> Clone() const = 0;
  TdxString GetValue(IdxLayoutDependentTextFormatter& AFormatter, TdxDocumentModel& ADocumentModel);

protected:
  // The number to show.
  virtual int32_t GetValueCore(IdxLayoutDependentTextFormatter& AFormatter, TdxDocumentModel& ADocumentModel) = 0;
  // The text of a number under the explicit "\#" and "\*" switches; none when no
  // switch formats it (the base knows no formatter).
  virtual std::optional<TdxString> ApplyExplicitFormatting(TdxDocumentModel& ADocumentModel, int32_t AValue);
  // The text of a number no explicit switch formats.
  virtual TdxString ApplyImplicitFormatting(IdxLayoutDependentTextFormatter& AFormatter, const TdxString& AText,
                                            int32_t AValue);

private:
  std::vector<TdxString> FGeneralFormatting;
  std::optional<TdxString> FNumericFormatting;
};

// What differs between footnotes and endnotes.
struct TdxFootNoteKind {
  using TNote = TdxFootNote;
  static constexpr const char16_t* CounterId = u"_counter_footnotes";
  static TdxFootNoteCollection& Notes(TdxDocumentModel& AModel) { return AModel.GetFootNotes(); }
  static TdxSectionFootNote& Properties(TdxSection& ASection) { return ASection.FootNote(); }
};
struct TdxEndNoteKind {
  using TNote = TdxEndNote;
  static constexpr const char16_t* CounterId = u"_counter_endnotes";
  static TdxEndNoteCollection& Notes(TdxDocumentModel& AModel) { return AModel.GetEndNotes(); }
  static TdxSectionFootNote& Properties(TdxSection& ASection) { return ASection.EndNote(); }
};

// A note reference's number: the layout's counter at the reference's position,
// written in the section's note numbering format.
class TdxFootNoteNumberResultFormattingBase : public TdxFieldResultFormatting {
public:
  TdxFootNoteNumberResultFormattingBase() : TdxFieldResultFormatting(std::nullopt, {}) {}
  bool GetRecalculateOnSecondaryFormatting() const override { return false; }

protected:
  int32_t GetValueCore(IdxLayoutDependentTextFormatter& AFormatter, TdxDocumentModel& ADocumentModel) override;
  TdxString ApplyImplicitFormatting(IdxLayoutDependentTextFormatter& AFormatter, const TdxString& AText,
                                    int32_t AValue) override;
  // Inside a note's own text: where the note's reference stands.
  virtual int32_t DoGetLogPosition(TdxPieceTable& APieceTable) const = 0;
  virtual TdxString GetCounterId() const = 0;
  virtual TdxSectionFootNote& GetFootNoteProperties(TdxSection& ASection) const = 0;
};

template <class TKind>
class TdxNoteNumberResultFormatting final : public TdxFootNoteNumberResultFormattingBase {
public:
  // The shared prototype every inserted reference clones.
  static const TdxNoteNumberResultFormatting& Instance() {
    static const TdxNoteNumberResultFormatting FInstance;
    return FInstance;
  }
  std::unique_ptr<TdxFieldResultFormatting> Clone() const override {
    return std::make_unique<TdxNoteNumberResultFormatting>(*this);
  }

protected:
  int32_t DoGetLogPosition(TdxPieceTable& APieceTable) const override {
    const TdxRunBase* reference = static_cast<typename TKind::TNote*>(APieceTable.ContentType())->ReferenceRun();
    return reference->GetPieceTable()->GetRunLogPosition(reference);
  }
  TdxString GetCounterId() const override { return TKind::CounterId; }
  TdxSectionFootNote& GetFootNoteProperties(TdxSection& ASection) const override {
    return TKind::Properties(ASection);
  }
};
using TdxFootNoteNumberResultFormatting = TdxNoteNumberResultFormatting<TdxFootNoteKind>;
using TdxEndNoteNumberResultFormatting = TdxNoteNumberResultFormatting<TdxEndNoteKind>;

// A one-character run, stored as "#", whose shown text layout computes. It is never
// split nor joined, so typed text beside it always gets a run of its own.
class TdxLayoutDependentTextRun : public TdxTextRun {
public:
  using TdxTextRun::TdxTextRun;

  TdxFieldResultFormatting* FieldResultFormatting() const { return FFieldResultFormatting.get(); }
  void SetFieldResultFormatting(std::unique_ptr<TdxFieldResultFormatting> AValue) {
    FFieldResultFormatting = std::move(AValue);
  }
  bool CanJoinWith(const TdxTextRunBase*) const override { return false; }
  bool IsLayoutDependent() const override { return true; }
  TdxRowProcessingFlags GetRowProcessingFlags() const override {
    return TdxTextRun::GetRowProcessingFlags() |
           TdxRowProcessingFlags{TdxRowProcessingFlag::ProcessLayoutDependentText};
  }
  std::unique_ptr<TdxTextRunBase> CreateRun(TdxParagraphBase* AParagraph, int32_t AStartIndex,
                                            int32_t ALength) const override;
  void CopyContentCore(TdxCustomDocumentModelCopyManager& ACopyManager) override;

private:
  std::unique_ptr<TdxFieldResultFormatting> FFieldResultFormatting;
};

class TdxFootNoteRunBase : public TdxLayoutDependentTextRun {
public:
  using TdxLayoutDependentTextRun::TdxLayoutDependentTextRun;

  // -1 for a reference inside a note's own text, which shows that note's number.
  int32_t NoteIndex() const { return FNoteIndex; }
  void SetNoteIndex(int32_t AValue) { FNoteIndex = AValue; }
  virtual TdxString GetCounterId() const = 0;
  virtual TdxFootNoteBase* GetNote() const = 0;
  void CopyContentCore(TdxCustomDocumentModelCopyManager& ACopyManager) override;

protected:
  virtual void InsertFootNoteEndNoteRun(TdxPieceTable& ATarget, int32_t AParagraphIndex, int32_t ANoteIndex,
                                        int32_t ALogPosition) const = 0;
  // A new note of this kind at the end of ATarget's notes, holding a copy of ASource's
  // text; answers its index.
  virtual int32_t CopyNote(const TdxFootNoteBase& ASource, TdxDocumentModel& ATarget) const = 0;
  static void CopyNoteText(const TdxFootNoteBase& ASource, TdxFootNoteBase& ATarget);

private:
  // The note this reference stands for: inside a note's own text, that note.
  const TdxFootNoteBase& SourceNote() const;

  int32_t FNoteIndex = -1;
};

template <class TKind>
class TdxNoteRun : public TdxFootNoteRunBase {
public:
  using TdxFootNoteRunBase::TdxFootNoteRunBase;
  TdxString GetCounterId() const override { return TKind::CounterId; }
  TdxFootNoteBase* GetNote() const override {
    return TKind::Notes(*static_cast<TdxPieceTable*>(GetPieceTable())->GetDocumentModel()).GetItem(NoteIndex());
  }

protected:
  int32_t CopyNote(const TdxFootNoteBase& ASource, TdxDocumentModel& ATarget) const override {
    auto& notes = TKind::Notes(ATarget);
    const int32_t result = notes.GetCount();
    CopyNoteText(ASource, *notes.Add(ATarget));
    return result;
  }
};

class TdxFootNoteRun final : public TdxNoteRun<TdxFootNoteKind> {
public:
  using TdxNoteRun::TdxNoteRun;

protected:
  void InsertFootNoteEndNoteRun(TdxPieceTable& ATarget, int32_t AParagraphIndex, int32_t ANoteIndex,
                                int32_t ALogPosition) const override {
    ATarget.InsertFootNoteRun(AParagraphIndex, ALogPosition, ANoteIndex);
  }
};

class TdxEndNoteRun final : public TdxNoteRun<TdxEndNoteKind> {
public:
  using TdxNoteRun::TdxNoteRun;

protected:
  void InsertFootNoteEndNoteRun(TdxPieceTable& ATarget, int32_t AParagraphIndex, int32_t ANoteIndex,
                                int32_t ALogPosition) const override {
    ATarget.InsertEndNoteRun(AParagraphIndex, ALogPosition, ANoteIndex);
  }
};

// ---- undo items ----

class TdxLayoutDependentTextRunInsertedHistoryItem : public TdxTextRunInsertedHistoryItem {
public:
  using TdxTextRunInsertedHistoryItem::TdxTextRunInsertedHistoryItem;
  void SetFieldResultFormatting(const TdxFieldResultFormatting& AValue) { FFieldResultFormatting = AValue.Clone(); }

protected:
  std::unique_ptr<TdxTextRun> CreateTextRun(TdxParagraphBase* AParagraph) override;
  virtual std::unique_ptr<TdxLayoutDependentTextRun> CreateTextRunCore(TdxParagraphBase* AParagraph) const;

private:
  std::unique_ptr<TdxFieldResultFormatting> FFieldResultFormatting;
};

// A reference in the referring text links its note to the new run; undoing the
// insertion unlinks it, so the note no longer counts as referenced.
class TdxFootNoteRunInsertedHistoryItemBase : public TdxLayoutDependentTextRunInsertedHistoryItem {
public:
  using TdxLayoutDependentTextRunInsertedHistoryItem::TdxLayoutDependentTextRunInsertedHistoryItem;
  int32_t FNoteIndex = -1;

protected:
  std::unique_ptr<TdxTextRun> CreateTextRun(TdxParagraphBase* AParagraph) override;
  void UndoCore() override;
  // Null for an index below 0.
  virtual TdxFootNoteBase* GetNote(int32_t AIndex) const = 0;

private:
  // The note this item links: none for a reference inside a note's own text.
  TdxFootNoteBase* LinkedNote() const;
};

template <class TKind, class TRun>
class TdxNoteRunInsertedHistoryItem final : public TdxFootNoteRunInsertedHistoryItemBase {
public:
  using TdxFootNoteRunInsertedHistoryItemBase::TdxFootNoteRunInsertedHistoryItemBase;

protected:
  std::unique_ptr<TdxLayoutDependentTextRun> CreateTextRunCore(TdxParagraphBase* AParagraph) const override {
    return std::make_unique<TRun>(AParagraph, FStartIndex, FNewLength);
  }
  TdxFootNoteBase* GetNote(int32_t AIndex) const override {
    if (AIndex < 0) return nullptr;
    return TKind::Notes(*static_cast<TdxPieceTable*>(GetPieceTable())->GetDocumentModel()).GetItem(AIndex);
  }
};
using TdxFootNoteRunInsertedHistoryItem = TdxNoteRunInsertedHistoryItem<TdxFootNoteKind, TdxFootNoteRun>;
using TdxEndNoteRunInsertedHistoryItem = TdxNoteRunInsertedHistoryItem<TdxEndNoteKind, TdxEndNoteRun>;

// ---- inserters ----

class TdxLayoutDependentTextInserter : public TdxObjectInserter {
public:
  explicit TdxLayoutDependentTextInserter(TdxSimplePieceTable* APieceTable) : TdxObjectInserter(APieceTable) {
    FTextLength = 1;
  }
  void SetFieldResultFormatting(std::unique_ptr<TdxFieldResultFormatting> AValue) {
    FFieldResultFormatting = std::move(AValue);
  }
  void PerformInsert(TdxSimpleParagraph& AParagraph, int32_t ARunIndex, int32_t ALogPosition,
                     bool AForceVisible) override;

protected:
  virtual std::unique_ptr<TdxLayoutDependentTextRunInsertedHistoryItem> CreateRunInsertedHistoryItem() const {
    return std::make_unique<TdxLayoutDependentTextRunInsertedHistoryItem>(FPieceTable);
  }
  virtual void AssignHistoryItemProperties(TdxLayoutDependentTextRunInsertedHistoryItem& AItem) const;

private:
  std::unique_ptr<TdxFieldResultFormatting> FFieldResultFormatting;
};

class TdxFootNoteRunInserterBase : public TdxLayoutDependentTextInserter {
public:
  using TdxLayoutDependentTextInserter::TdxLayoutDependentTextInserter;
  int32_t NoteIndex() const { return FNoteIndex; }
  void SetNoteIndex(int32_t AValue) { FNoteIndex = AValue; }

protected:
  void AssignHistoryItemProperties(TdxLayoutDependentTextRunInsertedHistoryItem& AItem) const override;

private:
  int32_t FNoteIndex = -1;
};

template <class TItem>
class TdxNoteRunInserter final : public TdxFootNoteRunInserterBase {
public:
  using TdxFootNoteRunInserterBase::TdxFootNoteRunInserterBase;

protected:
  std::unique_ptr<TdxLayoutDependentTextRunInsertedHistoryItem> CreateRunInsertedHistoryItem() const override {
    return std::make_unique<TItem>(FPieceTable);
  }
};
using TdxFootNoteRunInserter = TdxNoteRunInserter<TdxFootNoteRunInsertedHistoryItem>;
using TdxEndNoteRunInserter = TdxNoteRunInserter<TdxEndNoteRunInsertedHistoryItem>;
