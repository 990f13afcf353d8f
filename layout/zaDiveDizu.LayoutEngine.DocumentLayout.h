#pragma once

// The laid-out document: pages made of areas, columns and rows, the floating-object
// box, the detail rows of characters, and the layout positions that find the page,
// area, column, table cell, row, box and character of a log position.

#include "layout/zaDiveDizu.DocumentModel.Boxes.h"
#include "layout/zaDiveDizu.LayoutEngine.Counters.h"
#include "platform/Platform.MulticastEvent.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class TdxCustomDocumentModel;
class TdxDocumentLayoutUnitConverter;
// Kept out of this header: the platform's graphics types clash with the model's.
struct TdxMatrix;

class TdxSection;
class TdxCustomParagraph;
class TdxSimpleParagraph;
class TdxParagraphFrameBoxCollection;
class TdxDocumentLayout;
class TdxTableViewInfo;
class TdxTableViewInfoCollection;
class TdxTableCellViewInfo;
class TdxDocumentLayout;
class TdxTextBoxContentType;

// ---- rows -------------------------------------------------------------------------

using TdxRowProcessingFlags = TdxEnumSet<TdxRowProcessingFlag, 10>;

// The lists drawn over or under a row's text, each made on first use.
class TdxSimpleRowExtendedBoxes {
public:
  virtual ~TdxSimpleRowExtendedBoxes() = default;
  std::unique_ptr<TdxUnderlineBoxCollection> FUnderlines;
  std::unique_ptr<TdxUnderlineBoxCollection> FStrikeouts;
  std::unique_ptr<TdxErrorBoxCollection> FErrors;
  std::unique_ptr<TdxHighlightAreaCollection> FHighlightAreas;
  std::unique_ptr<TdxHiddenTextUnderlineBoxCollection> FHiddenTextBoxes;
  std::unique_ptr<TdxSpecialTextBoxCollection> FSpecialTextBoxes;
  std::unique_ptr<TdxRowBoxRangeCollection> FBoxRanges;
};

class TdxRowExtendedBoxes : public TdxSimpleRowExtendedBoxes {
public:
  std::unique_ptr<TdxVisitableDocumentIntervalBoxCollection> FBookmarkBoxes;
  std::unique_ptr<TdxVisitableDocumentIntervalBoxCollection> FCommentBoxes;
  std::unique_ptr<TdxHighlightAreaCollection> FCommentHighlightAreas;
  std::unique_ptr<TdxCustomMarkBoxCollection> FCustomMarkBoxes;
  std::unique_ptr<TdxHighlightAreaCollection> FFieldHighlightAreas;
  std::unique_ptr<TdxVisitableDocumentIntervalBoxCollection> FRangePermissionBoxes;
  std::unique_ptr<TdxHighlightAreaCollection> FRangePermissionHighlightAreas;
};

// One line of text: its boxes left to right and the lists drawn with them.
class TdxSimpleRow : public TdxNoPositionBox {
public:
  TdxDocumentLayoutDetailsLevel GetDetailsLevel() const override { return TdxDocumentLayoutDetailsLevel::Row; }
  TdxHitTestAccuracy GetHitTestAccuracy() const override { return TdxHitTestAccuracy::ExactRow; }
  TdxFormatterPosition GetFirstFormatterPosition() const override { return FBoxes.First()->GetFirstFormatterPosition(); }
  TdxFormatterPosition GetLastFormatterPosition() const override { return FBoxes.Last()->GetLastFormatterPosition(); }
  TdxDocumentModelPosition GetFirstPosition(const TdxCustomPieceTable& APieceTable) const override {
    return FBoxes.First()->GetFirstPosition(APieceTable);
  }
  TdxDocumentModelPosition GetLastPosition(const TdxCustomPieceTable& APieceTable) const override {
    return FBoxes.Last()->GetLastPosition(APieceTable);
  }
  void MoveVertically(int32_t ADeltaY) override;
  bool IsLineBreak() const override { return false; }
  bool IsNotWhiteSpaceBox() const override { return true; }
  bool IsVisible() const override;
  TdxRunBase* GetRun(const TdxCustomPieceTable&) const override;
  std::u16string GetText(const TdxCustomPieceTable&) const override;
  TdxReference<TdxBox> CreateBox() const override;
  void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) override { AExporter.ExportSimpleRow(*this); }
  TdxHitTestManagerPtr CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) override {
    return ACalculator.CreateRowHitTestManager(*this);
  }

  virtual std::unique_ptr<TdxSimpleRowExtendedBoxes> CreateExtendedBoxes() const;
  virtual TdxNumberingListBox* GetNumberingListBoxCore() const { return nullptr; }
  virtual bool IsTableCellRow() const { return false; }
  virtual void ClearBookmarkBoxes() {}
  virtual void ClearRangePermissionBoxes() {}
  virtual TdxVisitableDocumentIntervalBoxCollection* GetBookmarkBoxesCore() { return nullptr; }
  virtual TdxVisitableDocumentIntervalBoxCollection* GetRangePermissionBoxesCore() { return nullptr; }

  TdxBoxCollection& Boxes() { return FBoxes; }
  const TdxBoxCollection& Boxes() const { return FBoxes; }
  TdxCustomParagraph* Paragraph() const { return FParagraph; }
  // "Bad Paragraph" for none.
  void SetParagraph(TdxCustomParagraph* AValue);
  int32_t GetHeight() const { return FBounds.Height(); }
  // Keeps the top; "Height < 0!" for a negative height.
  void SetHeight(int32_t AValue);
  int32_t SpaceBefore() const { return FSpaceBefore; }
  void SetSpaceBefore(int32_t AValue) { FSpaceBefore = AValue; }
  int32_t BaseLineOffset() const { return FBaseLineOffset; }
  void SetBaseLineOffset(int32_t AValue) { FBaseLineOffset = AValue; }
  int32_t TextOffset() const { return FTextOffset; }
  void SetTextOffset(int32_t AValue) { FTextOffset = AValue; }
  int32_t LineNumber() const { return FLineNumber; }
  void SetLineNumber(int32_t AValue) { FLineNumber = AValue; }
  int32_t LastParagraphRowOriginalHeight() const { return FLastParagraphRowOriginalHeight; }
  void SetLastParagraphRowOriginalHeight(int32_t AValue) { FLastParagraphRowOriginalHeight = AValue; }
  bool GetLastParagraphRow() const { return FLastParagraphRowOriginalHeight != 0; }
  TdxRowProcessingFlags& ProcessingFlags() { return FProcessingFlags; }
  const TdxRowProcessingFlags& ProcessingFlags() const { return FProcessingFlags; }
  // The spell checker's stamp of the row its error boxes were made for; 0 until they are.
  uint64_t ErrorsStamp() const { return FErrorsStamp; }
  void SetErrorsStamp(uint64_t AValue) { FErrorsStamp = AValue; }
  bool GetShouldProcessCharacterLines() const { return Has(TdxRowProcessingFlag::ProcessCharacterLines); }
  bool GetShouldProcessHiddenText() const { return Has(TdxRowProcessingFlag::ProcessHiddenText); }
  bool GetShouldProcessTextHighlight() const { return Has(TdxRowProcessingFlag::ProcessTextHighlight); }
  bool GetShouldProcessSpecialTextBoxes() const { return Has(TdxRowProcessingFlag::ProcessSpecialTextBoxes); }
  bool GetShouldProcessLayoutDependentText() const { return Has(TdxRowProcessingFlag::ProcessLayoutDependentText); }
  bool GetIsFirstParagraphRow() const { return Has(TdxRowProcessingFlag::FirstParagraphRow); }
  bool GetIsLastParagraphRow() const { return Has(TdxRowProcessingFlag::LastParagraphRow); }
  bool GetContainsFootNotes() const { return Has(TdxRowProcessingFlag::ContainsFootNotes); }
  bool GetContainsEndNotes() const { return Has(TdxRowProcessingFlag::ContainsEndNotes); }

  // Scanning down from the last box, the first that is not a space box; AStartIndex - 1 when none.
  int32_t FindLastNonSpaceBoxIndex(int32_t AStartIndex = 0) const;

  // Each list: made on first use, looked at without making it, freed.
  TdxUnderlineBoxCollection& GetUnderlines() { return Lazy(&TdxSimpleRowExtendedBoxes::FUnderlines); }
  TdxUnderlineBoxCollection* GetInnerUnderlines() const { return Inner(&TdxSimpleRowExtendedBoxes::FUnderlines); }
  void ClearUnderlines() { Free(&TdxSimpleRowExtendedBoxes::FUnderlines); }
  TdxUnderlineBoxCollection& GetStrikeouts() { return Lazy(&TdxSimpleRowExtendedBoxes::FStrikeouts); }
  TdxUnderlineBoxCollection* GetInnerStrikeouts() const { return Inner(&TdxSimpleRowExtendedBoxes::FStrikeouts); }
  void ClearStrikeouts() { Free(&TdxSimpleRowExtendedBoxes::FStrikeouts); }
  TdxErrorBoxCollection& GetErrors() { return Lazy(&TdxSimpleRowExtendedBoxes::FErrors); }
  TdxErrorBoxCollection* GetInnerErrors() const { return Inner(&TdxSimpleRowExtendedBoxes::FErrors); }
  void ClearErrors() { Free(&TdxSimpleRowExtendedBoxes::FErrors); }
  TdxHighlightAreaCollection& GetHighlightAreas() { return Lazy(&TdxSimpleRowExtendedBoxes::FHighlightAreas); }
  TdxHighlightAreaCollection* GetInnerHighlightAreas() const { return Inner(&TdxSimpleRowExtendedBoxes::FHighlightAreas); }
  void ClearHighlightAreas() { Free(&TdxSimpleRowExtendedBoxes::FHighlightAreas); }
  TdxHiddenTextUnderlineBoxCollection& GetHiddenTextBoxes() { return Lazy(&TdxSimpleRowExtendedBoxes::FHiddenTextBoxes); }
  TdxHiddenTextUnderlineBoxCollection* GetInnerHiddenTextBoxes() const {
    return Inner(&TdxSimpleRowExtendedBoxes::FHiddenTextBoxes);
  }
  void ClearHiddenTextBoxes() { Free(&TdxSimpleRowExtendedBoxes::FHiddenTextBoxes); }
  TdxSpecialTextBoxCollection& GetSpecialTextBoxes() { return Lazy(&TdxSimpleRowExtendedBoxes::FSpecialTextBoxes); }
  TdxSpecialTextBoxCollection* GetInnerSpecialTextBoxes() const {
    return Inner(&TdxSimpleRowExtendedBoxes::FSpecialTextBoxes);
  }
  void ClearSpecialTextBoxes() { Free(&TdxSimpleRowExtendedBoxes::FSpecialTextBoxes); }
  TdxRowBoxRangeCollection& GetBoxRanges() { return Lazy(&TdxSimpleRowExtendedBoxes::FBoxRanges); }
  TdxRowBoxRangeCollection* GetInnerBoxRanges() const { return Inner(&TdxSimpleRowExtendedBoxes::FBoxRanges); }
  void ClearBoxRanges() { Free(&TdxSimpleRowExtendedBoxes::FBoxRanges); }

protected:
  TdxSimpleRowExtendedBoxes& ExtendedBoxes() {
    if (!FExtendedBoxes) FExtendedBoxes = CreateExtendedBoxes();
    return *FExtendedBoxes;
  }
  TdxSimpleRowExtendedBoxes* InnerExtendedBoxes() const { return FExtendedBoxes.get(); }

  template <class TOwner, class TList>
  TList& Lazy(std::unique_ptr<TList> TOwner::*AList) {
    auto& list = static_cast<TOwner&>(ExtendedBoxes()).*AList;
    if (!list) list = std::make_unique<TList>();
    return *list;
  }
  template <class TOwner, class TList>
  TList* Inner(std::unique_ptr<TList> TOwner::*AList) const {
    return FExtendedBoxes ? (static_cast<TOwner&>(*FExtendedBoxes).*AList).get() : nullptr;
  }
  template <class TOwner, class TList>
  void Free(std::unique_ptr<TList> TOwner::*AList) {
    if (FExtendedBoxes) (static_cast<TOwner&>(*FExtendedBoxes).*AList).reset();
  }

private:
  bool Has(TdxRowProcessingFlag AFlag) const { return FProcessingFlags.Contains(AFlag); }

  TdxBoxCollection FBoxes;
  std::unique_ptr<TdxSimpleRowExtendedBoxes> FExtendedBoxes;
  TdxCustomParagraph* FParagraph = nullptr;
  int32_t FSpaceBefore = 0;
  int32_t FBaseLineOffset = 0;
  int32_t FTextOffset = 0;
  int32_t FLineNumber = 0;
  int32_t FLastParagraphRowOriginalHeight = 0;
  TdxRowProcessingFlags FProcessingFlags;
  uint64_t FErrorsStamp = 0;
};

// The row of the full layout: with the list number and the bracket and highlight lists.
class TdxRow : public TdxSimpleRow {
public:
  void MoveVertically(int32_t ADeltaY) override;
  void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) override;
  std::unique_ptr<TdxSimpleRowExtendedBoxes> CreateExtendedBoxes() const override {
    return std::make_unique<TdxRowExtendedBoxes>();
  }
  TdxNumberingListBox* GetNumberingListBoxCore() const override;
  void ClearBookmarkBoxes() override { Free(&TdxRowExtendedBoxes::FBookmarkBoxes); }
  void ClearRangePermissionBoxes() override { Free(&TdxRowExtendedBoxes::FRangePermissionBoxes); }
  TdxVisitableDocumentIntervalBoxCollection* GetBookmarkBoxesCore() override { return &GetBookmarkBoxes(); }
  TdxVisitableDocumentIntervalBoxCollection* GetRangePermissionBoxesCore() override {
    return &GetRangePermissionBoxes();
  }
  // The table cell a cell row belongs to; none here.
  virtual TdxTableCellViewInfo* GetCellViewInfo() const { return nullptr; }

  TdxNumberingListBox* NumberingListBox() const { return GetNumberingListBoxCore(); }
  void SetNumberingListBox(TdxNumberingListBox* AValue);

  TdxVisitableDocumentIntervalBoxCollection& GetBookmarkBoxes() { return Lazy(&TdxRowExtendedBoxes::FBookmarkBoxes); }
  TdxVisitableDocumentIntervalBoxCollection* GetInnerBookmarkBoxes() const {
    return Inner(&TdxRowExtendedBoxes::FBookmarkBoxes);
  }
  TdxVisitableDocumentIntervalBoxCollection& GetRangePermissionBoxes() {
    return Lazy(&TdxRowExtendedBoxes::FRangePermissionBoxes);
  }
  TdxVisitableDocumentIntervalBoxCollection* GetInnerRangePermissionBoxes() const {
    return Inner(&TdxRowExtendedBoxes::FRangePermissionBoxes);
  }
  TdxVisitableDocumentIntervalBoxCollection& GetCommentBoxes() { return Lazy(&TdxRowExtendedBoxes::FCommentBoxes); }
  TdxHighlightAreaCollection& GetFieldHighlightAreas() { return Lazy(&TdxRowExtendedBoxes::FFieldHighlightAreas); }
  TdxHighlightAreaCollection* GetInnerFieldHighlightAreas() const {
    return Inner(&TdxRowExtendedBoxes::FFieldHighlightAreas);
  }
  void ClearFieldHighlightAreas() { Free(&TdxRowExtendedBoxes::FFieldHighlightAreas); }
  TdxHighlightAreaCollection& GetRangePermissionHighlightAreas() {
    return Lazy(&TdxRowExtendedBoxes::FRangePermissionHighlightAreas);
  }
  TdxHighlightAreaCollection* GetInnerRangePermissionHighlightAreas() const {
    return Inner(&TdxRowExtendedBoxes::FRangePermissionHighlightAreas);
  }
  void ClearRangePermissionHighlightAreas() { Free(&TdxRowExtendedBoxes::FRangePermissionHighlightAreas); }
  TdxHighlightAreaCollection& GetCommentHighlightAreas() { return Lazy(&TdxRowExtendedBoxes::FCommentHighlightAreas); }
  TdxCustomMarkBoxCollection& GetCustomMarkBoxes() { return Lazy(&TdxRowExtendedBoxes::FCustomMarkBoxes); }

private:
  TdxReference<TdxBox> FNumberingListBox;
};

using TdxRowCollection = TdxBoxCollectionBase<TdxRow>;

// A collection referring to ARows (a table cell's rows), for the searches over rows.
TdxRowCollection ToRowCollection(const std::vector<TdxRow*>& ARows);

// The characters of one row, made on demand for the caret and character hit tests.
class TdxDetailRow {
public:
  TdxCharacterBoxCollection& Characters() { return FCharacters; }
  const TdxCharacterBoxCollection& Characters() const { return FCharacters; }

private:
  TdxCharacterBoxCollection FCharacters;
};

// ---- columns, areas, pages ------------------------------------------------------------

// A container whose positions come from its first and last child: MaxValue when empty.
class TdxContainerBox : public TdxNoPositionBox {
public:
  bool IsVisible() const override { return true; }
  bool IsNotWhiteSpaceBox() const override { return true; }
  bool IsLineBreak() const override { return false; }
  TdxRunBase* GetRun(const TdxCustomPieceTable&) const override;
  std::u16string GetText(const TdxCustomPieceTable&) const override;
  TdxReference<TdxBox> CreateBox() const override;
  virtual bool GetIsEmpty() const = 0;
  TdxFormatterPosition GetFirstFormatterPosition() const override;
  TdxFormatterPosition GetLastFormatterPosition() const override;
  TdxDocumentModelPosition GetFirstPosition(const TdxCustomPieceTable& APieceTable) const override;
  TdxDocumentModelPosition GetLastPosition(const TdxCustomPieceTable& APieceTable) const override;

protected:
  virtual const TdxCustomBoxCollection& Children() const = 0;
};

class TdxColumn : public TdxContainerBox {
public:
  TdxDocumentLayoutDetailsLevel GetDetailsLevel() const override { return TdxDocumentLayoutDetailsLevel::Column; }
  TdxHitTestAccuracy GetHitTestAccuracy() const override { return TdxHitTestAccuracy::ExactColumn; }
  void MoveVertically(int32_t ADeltaY) override;
  void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) override;
  TdxHitTestManagerPtr CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) override;
  bool GetIsEmpty() const override { return GetRows().IsEmpty(); }

  virtual TdxRowCollection& GetRows() { return FRows; }
  virtual const TdxRowCollection& GetRows() const { return FRows; }
  virtual TdxColumn* GetTopLevelColumn() { return this; }
  virtual TdxRowCollection& GetOwnRows() { return GetRows(); }
  // A frame box for AParagraph unless the column holds one already.
  virtual void AddParagraphFrame(TdxSimpleParagraph& AParagraph);
  TdxBoxListBase& ChildBoxes() { return FChildren; }

  TdxColumn();
  ~TdxColumn() override;
  TdxParagraphFrameBoxCollection& GetParagraphFrames();
  TdxParagraphFrameBoxCollection* GetInnerParagraphFrames() const { return FParagraphFrames.get(); }
  bool GetShouldProcessParagraphFrames() const;
  // Drops the frames of the paragraphs from AFrom on, which formatting lays out again.
  void ClearInvalidatedParagraphFrames(int32_t AFrom);
  void ClearInvalidatedParagraphFramesCore(int32_t AFrom, int32_t ATo);

  // The pieces of tables laid out in this column (nested ones included), made on first use.
  TdxTableViewInfoCollection& GetTables();
  TdxTableViewInfoCollection* GetInnerTables() const { return FTables.get(); }
  bool GetShouldProcessTables() const;
  // Drops all rows of the piece and the piece itself.
  void RemoveTableViewInfoWithContent(TdxTableViewInfo& ATableViewInfo);
  // Drops the pieces of the tables that start at paragraph AParagraphIndex or after it, which
  // the layout lays out again from their start.
  void RemoveTablesFrom(int32_t AParagraphIndex);
  // Drops the cell's text rows and the frames of its paragraphs.
  void RemoveTableCellViewInfoContent(const TdxTableCellViewInfo& ACell);
  // Drops pieces (never the first) left without cells once their empty cells are gone.
  void RemoveEmptyTableViewInfos();
  // The column starts inside a table that continues from the previous column.
  bool IsIntersectedWithPrevColumn() const;

protected:
  const TdxCustomBoxCollection& Children() const override { return GetRows(); }

private:
  void MoveParagraphFramesVertically(int32_t ADeltaY) const;
  void MoveTablesVertically(int32_t ADeltaY) const;

  TdxBoxListBase FChildren;
  TdxRowCollection FRows;
  std::unique_ptr<TdxParagraphFrameBoxCollection> FParagraphFrames;
  std::unique_ptr<TdxTableViewInfoCollection> FTables;
};

using TdxColumnCollection = TdxBoxCollectionBase<TdxColumn>;
using TdxLineNumberBoxCollection = TdxBoxCollectionBase<TdxLineNumberBox>;

// The part of a page that one story's text flows in.
class TdxPageArea : public TdxContainerBox {
public:
  explicit TdxPageArea(TdxCustomPieceTable* APieceTable, TdxSection* ASection = nullptr)
      : FSection(ASection), FPieceTable(APieceTable) {}
  TdxDocumentLayoutDetailsLevel GetDetailsLevel() const override { return TdxDocumentLayoutDetailsLevel::PageArea; }
  TdxHitTestAccuracy GetHitTestAccuracy() const override { return TdxHitTestAccuracy::ExactPageArea; }
  void MoveVertically(int32_t ADeltaY) override;
  void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) override;
  TdxHitTestManagerPtr CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) override;
  bool GetIsEmpty() const override { return FColumns.IsEmpty() || FColumns.First()->GetIsEmpty(); }

  TdxCustomPieceTable* GetPieceTable() const { return FPieceTable; }
  TdxSection* Section() const { return FSection; }
  TdxColumnCollection& Columns() { return FColumns; }
  const TdxColumnCollection& Columns() const { return FColumns; }
  TdxLineNumberBoxCollection& LineNumbers() { return FLineNumbers; }

protected:
  const TdxCustomBoxCollection& Children() const override { return FColumns; }

private:
  TdxColumnCollection FColumns;
  TdxLineNumberBoxCollection FLineNumbers;
  TdxSection* FSection;
  TdxCustomPieceTable* FPieceTable;
};

using TdxPageAreaCollection = TdxBoxCollectionBase<TdxPageArea>;

class TdxPage : public TdxContainerBox {
public:
  TdxDocumentLayoutDetailsLevel GetDetailsLevel() const override { return TdxDocumentLayoutDetailsLevel::Page; }
  TdxHitTestAccuracy GetHitTestAccuracy() const override { return TdxHitTestAccuracy::ExactPage; }
  void MoveVertically(int32_t ADeltaY) override;
  void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) override;
  TdxHitTestManagerPtr CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) override;
  bool GetIsEmpty() const override { return FAreas.IsEmpty() || FAreas.First()->GetIsEmpty(); }
  // Of the areas that show APieceTable: MaxValue when empty or none shows it.
  TdxDocumentModelPosition GetFirstPosition(const TdxCustomPieceTable& APieceTable) const override;
  // MaxValue when empty, an invalidated position when no area shows APieceTable.
  TdxDocumentModelPosition GetLastPosition(const TdxCustomPieceTable& APieceTable) const override;

  const TdxRect& ClientBounds() const { return FClientBounds; }
  void SetClientBounds(const TdxRect& AValue) { FClientBounds = AValue; }
  // The section of the first or last area; on a page of endnotes alone, their section.
  TdxSection* FirstSection() const;
  TdxSection* LastSection() const;
  const TdxRect& CommentBounds() const { return FCommentBounds; }
  void SetCommentBounds(const TdxRect& AValue) { FCommentBounds = AValue; }
  TdxPageAreaCollection& Areas() { return FAreas; }
  const TdxPageAreaCollection& Areas() const { return FAreas; }
  int32_t PageIndex() const { return FPageIndex; }
  void SetPageIndex(int32_t AValue) { FPageIndex = AValue; }
  // Unique among all pages ever made: a holder of a page pointer can tell whether the page in
  // a slot of the layout is still the one it took, without touching a page that may be gone.
  uint64_t Serial() const { return FSerial; }
  bool PrimaryFormattingComplete() const { return FPrimaryFormattingComplete; }
  void SetPrimaryFormattingComplete(bool AValue) { FPrimaryFormattingComplete = AValue; }
  // The background formatter sets it while the user-interface thread reads it.
  bool SecondaryFormattingComplete() const { return FSecondaryFormattingComplete.load(std::memory_order_acquire); }
  void SetSecondaryFormattingComplete(bool AValue) {
    FSecondaryFormattingComplete.store(AValue, std::memory_order_release);
  }
  bool CheckSpellingComplete() const { return FCheckSpellingComplete; }
  void SetCheckSpellingComplete(bool AValue) { FCheckSpellingComplete = AValue; }
  TdxPageArea* Header() const { return FHeader.Get(); }
  void SetHeader(TdxPageArea* AValue) { FHeader = TdxReference<TdxPageArea>(AValue); }
  TdxPageArea* Footer() const { return FFooter.Get(); }
  void SetFooter(TdxPageArea* AValue) { FFooter = TdxReference<TdxPageArea>(AValue); }
  int32_t PageOrdinal() const { return FPageOrdinal; }
  void SetPageOrdinal(int32_t AValue) { FPageOrdinal = AValue; }
  int32_t NumPages() const { return FNumPages; }
  void SetNumPages(int32_t AValue) { FNumPages = AValue; }
  int32_t NumSkippedPages() const { return FNumSkippedPages; }
  void SetNumSkippedPages(int32_t AValue) { FNumSkippedPages = AValue; }
  TdxFloatingObjectBoxList& GetFloatingObjects() { return Lazy(FInnerFloatingObjects); }
  TdxFloatingObjectBoxList* GetInnerFloatingObjects() const { return FInnerFloatingObjects.get(); }
  TdxFloatingObjectBoxList& GetForegroundFloatingObjects() { return Lazy(FInnerForegroundFloatingObjects); }
  TdxFloatingObjectBoxList* GetInnerForegroundFloatingObjects() const { return FInnerForegroundFloatingObjects.get(); }
  TdxFloatingObjectBoxList& GetBackgroundFloatingObjects() { return Lazy(FInnerBackgroundFloatingObjects); }
  TdxFloatingObjectBoxList* GetInnerBackgroundFloatingObjects() const { return FInnerBackgroundFloatingObjects.get(); }
  TdxParagraphFrameBoxList& GetParagraphFrames() { return Lazy(FInnerParagraphFrames); }
  TdxParagraphFrameBoxList* GetInnerParagraphFrames() const { return FInnerParagraphFrames.get(); }
  // The areas of the notes shown on the page (TdxFootNotePageArea): its footnotes, and the
  // endnotes that follow the document's text.
  TdxFootNotePageAreaList& FootNotes() { return FInnerFootNotes; }
  const TdxFootNotePageAreaList& FootNotes() const { return FInnerFootNotes; }
  TdxFootNotePageAreaList& EndNotes() { return FInnerEndNotes; }
  const TdxFootNotePageAreaList& EndNotes() const { return FInnerEndNotes; }
  // The page whose numbers this page shows: itself when none is set.
  TdxPage* GetPageNumberSource() { return FPageNumberSource ? FPageNumberSource : this; }
  void SetPageNumberSource(TdxPage* AValue) { FPageNumberSource = AValue; }

protected:
  const TdxCustomBoxCollection& Children() const override { return FAreas; }

private:
  static uint64_t NextSerial();
  template <class T>
  static T& Lazy(std::unique_ptr<T>& AList) {
    if (!AList) AList = std::make_unique<T>();
    return *AList;
  }

  TdxRect FClientBounds;
  TdxRect FCommentBounds;
  TdxPageAreaCollection FAreas;
  int32_t FPageIndex = -1;
  const uint64_t FSerial = NextSerial();
  bool FPrimaryFormattingComplete = false;
  std::atomic<bool> FSecondaryFormattingComplete = false;
  bool FCheckSpellingComplete = false;
  TdxReference<TdxPageArea> FHeader;
  TdxReference<TdxPageArea> FFooter;
  int32_t FPageOrdinal = -1;
  int32_t FNumPages = -1;
  int32_t FNumSkippedPages = 0;
  std::unique_ptr<TdxFloatingObjectBoxList> FInnerFloatingObjects;
  std::unique_ptr<TdxFloatingObjectBoxList> FInnerForegroundFloatingObjects;
  std::unique_ptr<TdxFloatingObjectBoxList> FInnerBackgroundFloatingObjects;
  std::unique_ptr<TdxParagraphFrameBoxList> FInnerParagraphFrames;
  TdxFootNotePageAreaList FInnerFootNotes;
  TdxFootNotePageAreaList FInnerEndNotes;
  TdxPage* FPageNumberSource = nullptr;
};

using TdxPageCollection = TdxBoxCollectionBase<TdxPage>;

// A picture or text box laid out beside the text, anchored at a run of its story.
class TdxFloatingObjectBox : public TdxBoxAnswers<TdxSinglePositionBox, false, false, true, true> {
public:
  TdxFloatingObjectBox(TdxCustomPieceTable* APieceTable, const TdxRect& AActualSizeBounds);
  ~TdxFloatingObjectBox() override;
  void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) override;
  TdxHitTestManagerPtr CreateHitTestManager(IdxBoxHitTestCustomCalculator&) override { return nullptr; }
  // Every rectangle and the text box's own layout move with the box.
  void MoveVertically(int32_t ADeltaY) override;
  TdxCustomPieceTable* PieceTable() const { return FPieceTable; }
  void SetPieceTable(TdxCustomPieceTable* AValue) { FPieceTable = AValue; }
  TdxRect GetActualSizeBounds() const override { return FActualSizeBounds; }
  void SetActualSizeBounds(const TdxRect& AValue) { FActualSizeBounds = AValue; }
  // The bounds grown by the wrapping distances: what text keeps clear of.
  const TdxRect& ExtendedBounds() const { return FExtendedBounds; }
  void SetExtendedBounds(const TdxRect& AValue) { FExtendedBounds = AValue; }
  const TdxRect& ContentBounds() const { return FContentBounds; }
  void SetContentBounds(const TdxRect& AValue) { FContentBounds = AValue; }
  int32_t GetX() const { return FExtendedBounds.Left; }
  int32_t GetY() const { return FExtendedBounds.Top; }
  float RotationAngle() const { return FRotationAngle; }
  void SetRotationAngle(float AValue) { FRotationAngle = AValue; }
  // The matrix that undoes the rotation about the actual-size bounds; none without one.
  std::shared_ptr<TdxMatrix> CreateBackwardTransformUnsafe() const;
  // The anchor run, read from the anchor's own story.
  TdxRunBase* GetFloatingObjectRun() const { return GetRun(*FPieceTable); }
  // Which sides of the object text may take.
  bool CanPutTextAtLeft() const { return FCanPutTextAtLeft; }
  void SetCanPutTextAtLeft(bool AValue) { FCanPutTextAtLeft = AValue; }
  bool CanPutTextAtRight() const { return FCanPutTextAtRight; }
  void SetCanPutTextAtRight(bool AValue) { FCanPutTextAtRight = AValue; }
  bool PutTextAtLargestSide() const { return FPutTextAtLargestSide; }
  void SetPutTextAtLargestSide(bool AValue) { FPutTextAtLargestSide = AValue; }
  // A locked object keeps its place while the page is formatted again.
  bool LockPosition() const { return FLockPosition; }
  void SetLockPosition(bool AValue) { FLockPosition = AValue; }
  // The object has already restarted formatting once.
  bool WasRestart() const { return FWasRestart; }
  void SetWasRestart(bool AValue) { FWasRestart = AValue; }
  // The layout pass that laid the box out last (TdxRowsController::BeginLayoutPass).
  uint64_t LayoutPass() const { return FLayoutPass; }
  void SetLayoutPass(uint64_t AValue) { FLayoutPass = AValue; }
  // A text box's own layout of its story; none for pictures and shapes.
  TdxDocumentLayout* DocumentLayout() const { return FDocumentLayout.get(); }
  void SetDocumentLayout(std::unique_ptr<TdxDocumentLayout> AValue);

private:
  TdxCustomPieceTable* FPieceTable;
  TdxRect FActualSizeBounds;
  TdxRect FExtendedBounds;
  TdxRect FContentBounds;
  float FRotationAngle = 0;
  bool FCanPutTextAtLeft = false;
  bool FCanPutTextAtRight = false;
  bool FPutTextAtLargestSide = false;
  bool FLockPosition = false;
  bool FWasRestart = false;
  uint64_t FLayoutPass = 0;
  std::unique_ptr<TdxDocumentLayout> FDocumentLayout;
};

// A log position of a story, resolved against the pages level by level. Each level is
// looked up only while the position is not yet valid to it, so a caller deepens a
// position without repeating the upper searches. The found objects are held by
// reference: they outlive a relayout until the owner invalidates the position.
class TdxDocumentLayoutPosition {
public:
  using TLevel = TdxDocumentLayoutDetailsLevel;

  TdxDocumentLayoutPosition(TdxDocumentLayout* ADocumentLayout, TdxCustomPieceTable* APieceTable, int32_t ALogPosition);
  TdxDocumentLayoutPosition(const TdxDocumentLayoutPosition& ASource);
  TdxDocumentLayoutPosition& operator=(const TdxDocumentLayoutPosition&) = delete;
  virtual ~TdxDocumentLayoutPosition();

  // The same kind of position with the same objects.
  std::unique_ptr<TdxDocumentLayoutPosition> Clone() const;
  virtual void CopyFrom(const TdxDocumentLayoutPosition& ASource);
  // The objects of the levels ASource is valid to, up to ALevel, which becomes the level.
  void CopyFrom(const TdxDocumentLayoutPosition& ASource, TLevel ALevel);

  // Whether ALevel was reached; the details level tells how far the descent came.
  bool Update(const TdxPageCollection& APages, TLevel ALevel, bool AUseLastAvailablePosition = false);
  bool IsValid(TLevel ALevel) const { return FDetailsLevel >= ALevel; }
  TLevel DetailsLevel() const { return FDetailsLevel; }
  TdxDocumentLayoutPosition& IncreaseDetailsLevel(TLevel ALevel);
  // The objects stay until they are replaced.
  void Invalidate() { FDetailsLevel = TLevel::None; }

  virtual TdxCustomPieceTable* GetPieceTable() const { return FPieceTable; }
  TdxCustomDocumentModel* GetDocumentModel() const;
  TdxDocumentLayout* DocumentLayout() const { return FDocumentLayout; }
  int32_t GetLogPosition() const { return FLogPosition; }
  void SetLogPosition(int32_t AValue) { FLogPosition = AValue; }
  // Only the kinds that wait for a position past the laid-out text honour the flag.
  virtual bool GetUseLastAvailablePosition() const { return false; }
  virtual void SetUseLastAvailablePosition(bool) {}

  TdxPage* Page() const { return FPage.Get(); }
  void SetPage(TdxPage* AValue) { Assign(FPage, AValue); }
  TdxPage* FloatingObjectBoxPage() const { return FFloatingObjectBoxPage.Get(); }
  void SetFloatingObjectBoxPage(TdxPage* AValue) { Assign(FFloatingObjectBoxPage, AValue); }
  TdxPageArea* PageArea() const { return FPageArea.Get(); }
  void SetPageArea(TdxPageArea* AValue) { Assign(FPageArea, AValue); }
  TdxColumn* Column() const { return FColumn.Get(); }
  void SetColumn(TdxColumn* AValue) { Assign(FColumn, AValue); }
  TdxRow* Row() const { return FRow.Get(); }
  void SetRow(TdxRow* AValue) { Assign(FRow, AValue); }
  TdxBox* Box() const { return FBox.Get(); }
  void SetBox(TdxBox* AValue) { Assign(FBox, AValue); }
  TdxCharacterBox* Character() const { return FCharacter.Get(); }
  void SetCharacter(TdxCharacterBox* AValue) { Assign(FCharacter, AValue); }
  TdxTableRowViewInfoBase* TableRow() const { return FTableRow.Get(); }
  // Keeps the row's table view info alive too.
  void SetTableRow(TdxTableRowViewInfoBase* AValue);
  TdxTableCellViewInfo* TableCell() const { return FTableCell.Get(); }
  void SetTableCell(TdxTableCellViewInfo* AValue);
  int32_t LeftOffset() const { return FLeftOffset; }
  void SetLeftOffset(int32_t AValue) { FLeftOffset = AValue; }
  int32_t RightOffset() const { return FRightOffset; }
  void SetRightOffset(int32_t AValue) { FRightOffset = AValue; }
  bool SuppressSuspendFormatting() const { return FSuppressSuspendFormatting; }
  void SetSuppressSuspendFormatting(bool AValue) { FSuppressSuspendFormatting = AValue; }

protected:
  // A position of the same kind, layout, story and log position, found nowhere yet.
  virtual std::unique_ptr<TdxDocumentLayoutPosition> CreateEmptyClone() const;
  // Hooks of the positions that wait for the background formatter.
  virtual void EnsureFormattingComplete() {}
  virtual void EnsurePageSecondaryFormattingComplete(TdxPage&) {}
  virtual void CheckPageAreaPieceTable(TdxPageArea&) {}
  // The background formatter adds pages and rows meanwhile: a position that waits for it
  // holds it still while it searches the boxes.
  virtual void HoldLayout() {}
  virtual void ReleaseLayout() {}

  virtual TLevel UpdateCore(const TdxPageCollection& APages, TLevel ALevel);
  virtual TLevel UpdatePageRecursive(const TdxPageCollection& APages, int32_t AStartIndex, TLevel ALevel);
  virtual TdxPage* LookupPage(const TdxPageCollection& APages, int32_t AStartIndex);
  // Both passes have laid the page out: its rows stay where they are.
  static bool IsLaidOutWhole(const TdxPage& APage);
  // Has both passes lay out the page holding the position; true when they did or the page
  // was laid out anew as another.
  bool CompletePage(const TdxPageCollection& APages);
  virtual TLevel UpdatePageAreaRecursive(TdxPage& APage, int32_t AStartIndex, TLevel ALevel);
  virtual TdxPageArea* LookupPageArea(TdxPage& APage, int32_t AStartIndex);
  virtual TLevel UpdateColumnRecursive(const TdxColumnCollection& AColumns, int32_t AStartIndex, TLevel ALevel);
  virtual TLevel UpdateCellRecursive(TdxColumn& AColumn, TLevel ALevel);
  virtual TLevel UpdateRowRecursive(const TdxRowCollection& ARows, int32_t AStartIndex, TLevel ALevel);
  virtual TLevel UpdateBoxRecursive(TdxRow& ARow, int32_t AStartIndex, TLevel ALevel);
  virtual TLevel UpdateCharacterBoxRecursive(TdxRow& ARow, int32_t AStartIndex, TLevel ALevel);

  // The index searches between AStartIndex and AEndIndex; -1 or the count for none.
  virtual int32_t GetPageIndex(const TdxPageCollection& APages, int32_t AStartIndex, int32_t AEndIndex);
  int32_t GetPageAreaIndex(const TdxPageAreaCollection& AAreas, int32_t AStartIndex, int32_t AEndIndex) const;
  int32_t GetColumnIndex(const TdxColumnCollection& AColumns, int32_t AStartIndex, int32_t AEndIndex) const;
  int32_t GetRowIndex(const TdxRowCollection& ARows, int32_t AStartIndex, int32_t AEndIndex) const;
  int32_t GetBoxIndex(const TdxBoxCollection& ABoxes, int32_t AStartIndex, int32_t AEndIndex) const;
  int32_t GetCharIndex(const TdxCharacterBoxCollection& AChars, int32_t AStartIndex, int32_t AEndIndex) const;
  // Pages, areas and columns whose content may continue from the one before: the
  // first that holds ALogPosition of APieceTable.
  template <class TList, class TContinues>
  int32_t FindBoxIndex(const TList& AList, int32_t AStartIndex, int32_t AEndIndex, const TdxCustomPieceTable& APieceTable,
                       int32_t ALogPosition, TContinues AContinuesPrevious) const;
  // The cell view info of the column's table pieces that holds the position; none outside tables.
  TdxTableCellViewInfo* BinarySearchTableCell(const TdxTableViewInfoCollection& ATables) const;
  // A search past the end takes the last item: asked for, or inside a merged cell's first cell.
  bool ShouldTakeLastItem() const;
  // The page's header or footer area when it shows the position's story.
  TdxPageArea* GetHeaderFooterArea(const TdxPage& APage) const;

private:
  template <class T>
  static void Assign(TdxReference<T>& AField, T* AValue) {
    if (AField.Get() != AValue) AField = TdxReference<T>(AValue);
  }
  template <class TList>
  int32_t GetContainingBoxIndex(const TList& AList, int32_t AStartIndex, int32_t AEndIndex) const;

  TdxDocumentLayout* FDocumentLayout;
  TdxCustomPieceTable* FPieceTable;
  int32_t FLogPosition;
  TLevel FDetailsLevel = TLevel::None;
  // Every level is held: the background formatter drops what it lays out anew while the
  // position is read between its steps.
  TdxReference<TdxPage> FPage;
  TdxReference<TdxPage> FFloatingObjectBoxPage;
  TdxReference<TdxPageArea> FPageArea;
  TdxReference<TdxColumn> FColumn;
  TdxReference<TdxRow> FRow;
  TdxReference<TdxBox> FBox;
  TdxReference<TdxCharacterBox> FCharacter;
  // Before the row: the row goes first, while its piece is still held.
  TdxReference<TdxTableViewInfo> FTableRowTableViewInfo;
  TdxReference<TdxTableRowViewInfoBase> FTableRow;
  TdxReference<TdxTableCellViewInfo> FTableCell;
  int32_t FLeftOffset = 0;
  int32_t FRightOffset = 0;
  bool FSuppressSuspendFormatting = false;
};

// A position in a header or a footer: the story shows on many pages, one is preferred.
class TdxHeaderFooterDocumentLayoutPosition : public TdxDocumentLayoutPosition {
public:
  TdxHeaderFooterDocumentLayoutPosition(TdxDocumentLayout* ADocumentLayout, int32_t APreferredPageIndex,
                                        int32_t ALogPosition, TdxCustomPieceTable* APieceTable)
      : TdxDocumentLayoutPosition(ADocumentLayout, APieceTable, ALogPosition), FPreferredPageIndex(APreferredPageIndex) {}
  int32_t PreferredPageIndex() const { return FPreferredPageIndex; }
  void SetPreferredPageIndex(int32_t AValue) { FPreferredPageIndex = AValue; }

protected:
  std::unique_ptr<TdxDocumentLayoutPosition> CreateEmptyClone() const override;
  // The preferred page when it shows the story, else the last page that does.
  TdxPage* LookupPage(const TdxPageCollection& APages, int32_t AStartIndex) override;
  TdxPageArea* LookupPageArea(TdxPage& APage, int32_t AStartIndex) override;

private:
  int32_t FPreferredPageIndex;
};

// A position in a text box: its page is the page of the anchor, its area the first of
// the box's own layout.
class TdxTextBoxDocumentLayoutPosition : public TdxDocumentLayoutPosition {
public:
  TdxTextBoxDocumentLayoutPosition(TdxDocumentLayout* ADocumentLayout, int32_t APreferredPageIndex,
                                   int32_t ALogPosition, TdxTextBoxContentType* ATextBox);
  bool GetUseLastAvailablePosition() const override { return FUseLastAvailablePosition; }
  void SetUseLastAvailablePosition(bool AValue) override { FUseLastAvailablePosition = AValue; }
  int32_t PreferredPageIndex() const { return FPreferredPageIndex; }
  void SetPreferredPageIndex(int32_t AValue) { FPreferredPageIndex = AValue; }
  TdxTextBoxContentType* TextBox() const { return FTextBox; }

protected:
  std::unique_ptr<TdxDocumentLayoutPosition> CreateEmptyClone() const override;
  int32_t GetPageIndex(const TdxPageCollection& APages, int32_t AStartIndex, int32_t AEndIndex) override;
  TdxPageArea* LookupPageArea(TdxPage& APage, int32_t AStartIndex) override;
  // The first area of the own layout of the floating object anchored at the text box's run.
  TdxFloatingObjectBox* FindAnchoredBox(const TdxFloatingObjectBoxList* AObjects) const;
  static TdxPageArea* FirstAreaOf(const TdxFloatingObjectBox& ABox);

private:
  TdxTextBoxContentType* FTextBox;
  int32_t FPreferredPageIndex;
  bool FUseLastAvailablePosition = false;
};

enum class TdxMoreButtonHorizontalAlignment : uint8_t { Left = 0, Right = 1, Center = 2 };

// The spacing of the comment pane beside a page, in layout units.
struct TdxCommentPadding {
  int32_t FCommentLeft = 0;
  int32_t FCommentRight = 0;
  int32_t FContentLeft = 0;
  int32_t FContentRight = 0;
  int32_t FContentTop = 0;
  int32_t FContentBottom = 0;
  int32_t FDistanceBetweenComments = 0;
  int32_t FMoreButtonOffsetX = 0;
  int32_t FMoreButtonOffsetY = 0;
  TdxMoreButtonHorizontalAlignment FMoreButtonHorizontalAlignment = TdxMoreButtonHorizontalAlignment::Right;
  TdxSize FMoreButtonSize;

  // From fixed document-unit values and a 23 x 14 pixel button.
  static TdxCommentPadding GetDefaultCommentPadding(const TdxCustomDocumentModel& ADocumentModel);
};

// The pages of a document as the formatter laid them out.
class TdxDocumentLayout {
public:
  // Registers the footnote and endnote counters.
  explicit TdxDocumentLayout(TdxCustomDocumentModel* ADocumentModel, IdxBoxMeasurerProvider* AMeasurerProvider = nullptr);
  TdxCustomDocumentModel* DocumentModel() const { return FDocumentModel; }
  const TdxDocumentLayoutUnitConverter& GetUnitConverter() const;
  IdxBoxMeasurerProvider* MeasurerProvider() const { return FMeasurerProvider; }
  TdxBoxMeasurer& GetMeasurer() const { return FMeasurerProvider->GetMeasurer(); }
  TdxPageCollection& Pages() { return FPages; }
  const TdxPageCollection& Pages() const { return FPages; }
  TdxCounters& Counters() { return FCounters; }
  int32_t FirstVisiblePageIndex() const { return FFirstVisiblePageIndex; }
  void SetFirstVisiblePageIndex(int32_t AValue) { FFirstVisiblePageIndex = AValue; }
  int32_t LastVisiblePageIndex() const { return FLastVisiblePageIndex; }
  void SetLastVisiblePageIndex(int32_t AValue) { FLastVisiblePageIndex = AValue; }

  // The kind of position that suits the story: header or footer, text box, or main.
  static std::unique_ptr<TdxDocumentLayoutPosition> CreateLayoutPosition(TdxDocumentLayout* ADocumentLayout,
                                                                         TdxCustomPieceTable* APieceTable,
                                                                         int32_t ALogPosition,
                                                                         int32_t APreferredPageIndex);
  // The characters of the whole row; the events go out around the building, also when it fails.
  std::unique_ptr<TdxDetailRow> CreateDetailRow(TdxRow& ARow);
  // The characters of one box of the row; no events when ASuppressSuspendFormatting.
  std::unique_ptr<TdxDetailRow> CreateDetailRowForBox(TdxRow& ARow, TdxBox& ABox, bool ASuppressSuspendFormatting);
  // The views hold their background formatting while a detail row is measured.
  TdxNotifyEvent& OnBeforeCreateDetailRow() { return FOnBeforeCreateDetailRow; }
  TdxNotifyEvent& OnAfterCreateDetailRow() { return FOnAfterCreateDetailRow; }

private:
  template <class TExport>
  std::unique_ptr<TdxDetailRow> CreateDetailRowCore(bool ARaiseEvents, TExport AExport);

  TdxCustomDocumentModel* FDocumentModel;
  IdxBoxMeasurerProvider* FMeasurerProvider;
  TdxPageCollection FPages;
  TdxCounters FCounters;
  int32_t FFirstVisiblePageIndex = -1;
  int32_t FLastVisiblePageIndex = -1;
  TdxNotifyEvent FOnBeforeCreateDetailRow;
  TdxNotifyEvent FOnAfterCreateDetailRow;
};
