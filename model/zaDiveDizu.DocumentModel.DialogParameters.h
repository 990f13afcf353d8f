/*
 * Passive parameter objects that carry the choices of a dialog: table creation and cell splitting,
 * a symbol, a mail merge target, a picture or page settings. Data enters through a constructor or
 * setters and leaves through getters; nothing here checks a value, changes a document or raises an
 * event. Each field is independent, so setting one never adjusts another, and keeping related
 * values consistent is up to the code that fills the object. Run pointers are borrowed, while all
 * other values are held by the object itself.
 */
#pragma once

#include "foundation/zaDiveDizu.ColumnsSetup.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"
#include "model/zaDiveDizu.DocumentModel.SectionFormatting.h"

#include <cstdint>
#include <optional>

// The values that commands hand to their dialogs and get back from them.

class TdxInlinePictureRun;
// Forward declarations are enough for both run classes, since only pointers to them are stored and
// none is dereferenced here.
class TdxFloatingObjectAnchorRun;

enum class TdxTableCellOperation : uint8_t {
  ShiftToTheHorizontally = 0,
  ShiftToTheVertically = 1,
  RowOperation = 2,
  ColumnOperation = 3
};
enum class TdxMergeDestination : uint8_t { NewTab = 0, File = 1 };
enum class TzaDiveDizuMergeRecords : uint8_t { All = 0, Selected = 1 };

// A character of a font, as the symbol dialog picks it.
struct TdxSymbolProperties {
  TdxSymbolProperties() = default;
  // The font name is taken by value and moved into place, so a temporary string is not copied a
  // second time.
  TdxSymbolProperties(char16_t AUnicodeChar, TdxString AFontName)
      : UnicodeChar(AUnicodeChar), FontName(std::move(AFontName)) {}

  void SetFontName(const TdxString& AValue) { FontName = AValue; }
  // Member-wise: the same character in two different fonts compares unequal.
  bool operator==(const TdxSymbolProperties&) const = default;

  // One UTF-16 code unit, so only characters up to U+FFFF fit. U+1F600, for example, needs the two
  // units D83D and DE00 and cannot be held here.
  char16_t UnicodeChar = u' ';
  TdxString FontName;
};

class TdxCreateTableParameters {
public:
  // Rows come first. Both counts are stored as given, so zero or negative numbers reach the reader
  // unchanged.
  TdxCreateTableParameters(int32_t ARowCount, int32_t AColumnCount)
      : FRowCount(ARowCount), FColumnCount(AColumnCount) {}

  int32_t RowCount() const { return FRowCount; }
  void SetRowCount(int32_t AValue) { FRowCount = AValue; }
  int32_t ColumnCount() const { return FColumnCount; }
  void SetColumnCount(int32_t AValue) { FColumnCount = AValue; }

private:
  int32_t FRowCount;
  int32_t FColumnCount;
};

class TdxSplitTableCellsParameters {
public:
  // Columns come before rows here, the reverse of TdxCreateTableParameters, and the compiler
  // cannot notice a swap because both are int32_t. The arguments (3, 2, true, 1) mean 3 columns, 2
  // rows, merge first, and a row count of 1 after the merge.
  TdxSplitTableCellsParameters(int32_t AColumnsCount, int32_t ARowsCount, bool AMergeCellsBeforeSplit,
                               int32_t ARowCountAfterMerge)
      : FRowsCount(ARowsCount),
        FColumnsCount(AColumnsCount),
        FMergeCellsBeforeSplit(AMergeCellsBeforeSplit),
        FRowCountAfterMerge(ARowCountAfterMerge) {}

  bool IsSelectedCellsSquare() const { return FIsSelectedCellsSquare; }
  void SetIsSelectedCellsSquare(bool AValue) { FIsSelectedCellsSquare = AValue; }
  int32_t RowsCount() const { return FRowsCount; }
  void SetRowsCount(int32_t AValue) { FRowsCount = AValue; }
  int32_t ColumnsCount() const { return FColumnsCount; }
  void SetColumnsCount(int32_t AValue) { FColumnsCount = AValue; }
  bool MergeCellsBeforeSplit() const { return FMergeCellsBeforeSplit; }
  void SetMergeCellsBeforeSplit(bool AValue) { FMergeCellsBeforeSplit = AValue; }
  int32_t RowCountAfterMerge() const { return FRowCountAfterMerge; }
  void SetRowCountAfterMerge(int32_t AValue) { FRowCountAfterMerge = AValue; }

private:
  // Not a constructor argument: it stays false until SetIsSelectedCellsSquare is called.
  bool FIsSelectedCellsSquare = false;
  int32_t FRowsCount;
  int32_t FColumnsCount;
  bool FMergeCellsBeforeSplit;
  // Kept apart from FRowsCount; changing the merge flag or either count leaves it as it was.
  int32_t FRowCountAfterMerge;
};

class TdxTableCellsParameters {
public:
  explicit TdxTableCellsParameters(TdxTableCellOperation ACellOperation) : FCellOperation(ACellOperation) {}
  TdxTableCellOperation CellOperation() const { return FCellOperation; }

private:
  TdxTableCellOperation FCellOperation;
};

// Either an inline picture or a floating object's anchor; the runs belong to
// their piece table.
class TdxFloatingInlineObjectParameters {
public:
  // The pointer's type selects the constructor, so a bare nullptr is ambiguous and does not
  // compile. A typed null pointer does compile and leaves both getters returning null.
  explicit TdxFloatingInlineObjectParameters(TdxInlinePictureRun* AInlinePictureRun)
      : FInlinePictureRun(AInlinePictureRun) {}
  explicit TdxFloatingInlineObjectParameters(TdxFloatingObjectAnchorRun* AFloatingObjectAnchorRun)
      : FFloatingObjectAnchorRun(AFloatingObjectAnchorRun) {}

  TdxFloatingObjectAnchorRun* FloatingObjectAnchorRun() const { return FFloatingObjectAnchorRun; }
  TdxInlinePictureRun* InlinePictureRun() const { return FInlinePictureRun; }

private:
  // The null initializers matter: each constructor sets just one pointer, and the other must read
  // as null for a caller to tell which kind of object it has.
  TdxFloatingObjectAnchorRun* FFloatingObjectAnchorRun = nullptr;
  TdxInlinePictureRun* FInlinePictureRun = nullptr;
};

class TdxMergeRecordsParameters {
public:
  // The two arguments are distinct scoped enums, so passing them in the wrong order is a compile
  // error.
  TdxMergeRecordsParameters(TzaDiveDizuMergeRecords AMergeRecords, TdxMergeDestination AMergeDestination)
      : FMergeDestination(AMergeDestination), FMergeRecords(AMergeRecords) {}

  TdxMergeDestination MergeDestination() const { return FMergeDestination; }
  TzaDiveDizuMergeRecords MergeRecords() const { return FMergeRecords; }

private:
  TdxMergeDestination FMergeDestination;
  TzaDiveDizuMergeRecords FMergeRecords;
};

// The page setup of the sections a dialog edits; an absent value means the
// sections differ or no value is given.
class TdxPageSetupInfo : public TdxCloneable<TdxPageSetupInfo> {
public:
  using TOptionalInt = std::optional<int32_t>;
  using TOptionalBool = std::optional<bool>;

  // Absent values are copied too: a margin that is empty in AInfo clears the one held here instead
  // of leaving it.
  void CopyFrom(const TdxPageSetupInfo& AInfo);

  TdxSectionPropertiesApplyType ApplyType() const { return FApplyType; }
  void SetApplyType(TdxSectionPropertiesApplyType AValue) { FApplyType = AValue; }
  const TdxSectionPropertiesApplyTypes& AvailableApplyTypes() const { return FAvailableApplyTypes; }
  // Replacing the set does not touch the current apply type, which may then lie outside it.
  void SetAvailableApplyTypes(const TdxSectionPropertiesApplyTypes& AValue) { FAvailableApplyTypes = AValue; }
  TOptionalInt LeftMargin() const { return FLeftMargin; }
  // Zero is a real margin and differs from an absent one: passing 0 gives an optional with a
  // value, passing std::nullopt empties it again.
  void SetLeftMargin(TOptionalInt AValue) { FLeftMargin = AValue; }
  TOptionalInt RightMargin() const { return FRightMargin; }
  void SetRightMargin(TOptionalInt AValue) { FRightMargin = AValue; }
  TOptionalInt TopMargin() const { return FTopMargin; }
  void SetTopMargin(TOptionalInt AValue) { FTopMargin = AValue; }
  TOptionalInt BottomMargin() const { return FBottomMargin; }
  void SetBottomMargin(TOptionalInt AValue) { FBottomMargin = AValue; }
  TOptionalInt PaperWidth() const { return FPaperWidth; }
  void SetPaperWidth(TOptionalInt AValue) { FPaperWidth = AValue; }
  TOptionalInt PaperHeight() const { return FPaperHeight; }
  void SetPaperHeight(TOptionalInt AValue) { FPaperHeight = AValue; }
  std::optional<TzaDiveDizuPaperKind> PaperKind() const { return FPaperKind; }
  // Paper width and height are not derived from the kind; they have to be set separately.
  void SetPaperKind(std::optional<TzaDiveDizuPaperKind> AValue) { FPaperKind = AValue; }
  // Test has_value() and the value separately. A bare condition on the optional checks presence
  // alone, so a stored false would count as true.
  TOptionalBool Landscape() const { return FLandscape; }
  void SetLandscape(TOptionalBool AValue) { FLandscape = AValue; }
  std::optional<TzaDiveDizuSectionStartType> SectionStartType() const { return FSectionStartType; }
  void SetSectionStartType(std::optional<TzaDiveDizuSectionStartType> AValue) { FSectionStartType = AValue; }
  TOptionalBool DifferentFirstPage() const { return FDifferentFirstPage; }
  void SetDifferentFirstPage(TOptionalBool AValue) { FDifferentFirstPage = AValue; }
  TOptionalBool DifferentOddAndEvenPages() const { return FDifferentOddAndEvenPages; }
  void SetDifferentOddAndEvenPages(TOptionalBool AValue) { FDifferentOddAndEvenPages = AValue; }

private:
  // The default is a member of the default set below, so a fresh object is consistent.
  TdxSectionPropertiesApplyType FApplyType = TdxSectionPropertiesApplyType::WholeDocument;
  TdxSectionPropertiesApplyTypes FAvailableApplyTypes{TdxSectionPropertiesApplyType::WholeDocument,
                                                      TdxSectionPropertiesApplyType::CurrentSection,
                                                      TdxSectionPropertiesApplyType::SelectedSections};
  TOptionalInt FLeftMargin;
  TOptionalInt FRightMargin;
  TOptionalInt FTopMargin;
  TOptionalInt FBottomMargin;
  TOptionalInt FPaperWidth;
  TOptionalInt FPaperHeight;
  std::optional<TzaDiveDizuPaperKind> FPaperKind;
  TOptionalBool FLandscape;
  std::optional<TzaDiveDizuSectionStartType> FSectionStartType;
  TOptionalBool FDifferentFirstPage;
  TOptionalBool FDifferentOddAndEvenPages;
};
