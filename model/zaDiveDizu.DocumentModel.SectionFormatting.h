#pragma once

// The settings of sections: the paper kinds and their sizes, and the seven families of
// a section's formatting (margins, page, columns, general settings, page numbering,
// line numbering, notes). Each family is an info record, its cache in the document's
// cache set, its change types with their constant table of change actions, and the
// undoable property object a section owns. All of them live on the document's main
// piece table, whichever story the section's headers and footers are in. Lengths are
// in model units.

#include "foundation/dxFontHelpers.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"
#include "model/zaDiveDizu.DocumentModel.ListLevelFormatting.h"
#include "platform/Platform.Geometry.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Paper sizes

// The named papers of the public document interface. Custom names none; the two
// reserved kinds name none either.
enum class TzaDiveDizuPaperKind : uint8_t {
  Custom = 0, Letter = 1, LetterSmall = 2, Tabloid = 3, Ledger = 4, Legal = 5, Statement = 6, Executive = 7,
  A3 = 8, A4 = 9, A4Small = 10, A5 = 11, B4 = 12, B5 = 13, Folio = 14, Quarto = 15, Standard10x14 = 16,
  Standard11x17 = 17, Note = 18, Number9Envelope = 19, Number10Envelope = 20, Number11Envelope = 21,
  Number12Envelope = 22, Number14Envelope = 23, CSheet = 24, DSheet = 25, ESheet = 26, DLEnvelope = 27,
  C5Envelope = 28, C3Envelope = 29, C4Envelope = 30, C6Envelope = 31, C65Envelope = 32, B4Envelope = 33,
  B5Envelope = 34, B6Envelope = 35, ItalyEnvelope = 36, MonarchEnvelope = 37, PersonalEnvelope = 38,
  USStandardFanfold = 39, GermanStandardFanfold = 40, GermanLegalFanfold = 41, IsoB4 = 42, JapanesePostcard = 43,
  Standard9x11 = 44, Standard10x11 = 45, Standard15x11 = 46, InviteEnvelope = 47, Reserved_48 = 48,
  Reserved_49 = 49, LetterExtra = 50, LegalExtra = 51, TabloidExtra = 52, A4Extra = 53, LetterTransverse = 54,
  A4Transverse = 55, LetterExtraTransverse = 56, APlus = 57, BPlus = 58, LetterPlus = 59, A4Plus = 60,
  A5Transverse = 61, B5Transverse = 62, A3Extra = 63, A5Extra = 64, B5Extra = 65, A2 = 66, A3Transverse = 67,
  A3ExtraTransverse = 68, JapaneseDoublePostcard = 69, A6 = 70, JapaneseEnvelopeKakuNumber2 = 71,
  JapaneseEnvelopeKakuNumber3 = 72, JapaneseEnvelopeChouNumber3 = 73, JapaneseEnvelopeChouNumber4 = 74,
  LetterRotated = 75, A3Rotated = 76, A4Rotated = 77, A5Rotated = 78, B4JisRotated = 79, B5JisRotated = 80,
  JapanesePostcardRotated = 81, JapaneseDoublePostcardRotated = 82, A6Rotated = 83,
  JapaneseEnvelopeKakuNumber2Rotated = 84, JapaneseEnvelopeKakuNumber3Rotated = 85,
  JapaneseEnvelopeChouNumber3Rotated = 86, JapaneseEnvelopeChouNumber4Rotated = 87, B6Jis = 88,
  B6JisRotated = 89, Standard12x11 = 90, JapaneseEnvelopeYouNumber4 = 91, JapaneseEnvelopeYouNumber4Rotated = 92,
  Prc16K = 93, Prc32K = 94, Prc32KBig = 95, PrcEnvelopeNumber1 = 96, PrcEnvelopeNumber2 = 97,
  PrcEnvelopeNumber3 = 98, PrcEnvelopeNumber4 = 99, PrcEnvelopeNumber5 = 100, PrcEnvelopeNumber6 = 101,
  PrcEnvelopeNumber7 = 102, PrcEnvelopeNumber8 = 103, PrcEnvelopeNumber9 = 104, PrcEnvelopeNumber10 = 105,
  Prc16KRotated = 106, Prc32KRotated = 107, Prc32KBigRotated = 108, PrcEnvelopeNumber1Rotated = 109,
  PrcEnvelopeNumber2Rotated = 110, PrcEnvelopeNumber3Rotated = 111, PrcEnvelopeNumber4Rotated = 112,
  PrcEnvelopeNumber5Rotated = 113, PrcEnvelopeNumber6Rotated = 114, PrcEnvelopeNumber7Rotated = 115,
  PrcEnvelopeNumber8Rotated = 116, PrcEnvelopeNumber9Rotated = 117, PrcEnvelopeNumber10Rotated = 118
};
constexpr size_t TzaDiveDizuPaperKindCount = 119;

using TdxPaperKindList = std::vector<TzaDiveDizuPaperKind>;

// Paper kinds to sizes in twips and back; stateless. Sizes are upright as the paper
// is listed (rotated kinds carry their rotated size).
class TdxPaperSizeCalculator {
public:
  // The first kind, in ordinal order, within ATolerance of ASize in both dimensions
  // (so a size several kinds share gives the lowest of them); ADefaultValue when none
  // is that close, ABadSizeDefaultValue when a side is 0.
  static TzaDiveDizuPaperKind CalculatePaperKind(const TdxSize& ASize, TzaDiveDizuPaperKind ADefaultValue,
                                                 int32_t ATolerance, TzaDiveDizuPaperKind ABadSizeDefaultValue);
  static TzaDiveDizuPaperKind CalculatePaperKind(const TdxSize& ASize, TzaDiveDizuPaperKind ADefaultValue) {
    return CalculatePaperKind(ASize, ADefaultValue, 0, ADefaultValue);
  }
  // Letter for a kind without a size.
  static TdxSize CalculatePaperSize(TzaDiveDizuPaperKind APaperKind);
  // False, ASize untouched, for Custom, the reserved kinds and values beyond the list.
  static bool TryGetValue(TzaDiveDizuPaperKind APaperKind, TdxSize& ASize);
};

// The enumerations of section settings

enum class TdxSectionGutterAlignment : uint8_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };
enum class TzaDiveDizuSectionStartType : uint8_t { NextPage = 0, OddPage = 1, EvenPage = 2, Continuous = 3, Column = 4 };
enum class TzaDiveDizuLineNumberingRestart : uint8_t { NewPage = 0, NewSection = 1, Continuous = 2 };

enum class TdxSectionMarginsChangeType : uint8_t {
  None = 0, Left = 1, Right = 2, Top = 3, Bottom = 4, Gutter = 5, GutterAlignment = 6, HeaderOffset = 7,
  FooterOffset = 8, BatchUpdate = 9
};
enum class TdxSectionPageChangeType : uint8_t {
  None = 0, Width = 1, Height = 2, Landscape = 3, PaperKind = 4, BatchUpdate = 5
};
enum class TdxSectionColumnsChangeType : uint8_t {
  None = 0, EqualWidthColumns = 1, DrawVerticalSeparator = 2, Space = 3, ColumnCount = 4, BatchUpdate = 5
};
enum class TdxSectionGeneralSettingsChangeType : uint8_t {
  None = 0, OnlyAllowEditingOfFormFields = 1, DifferentFirstPage = 2, FirstPagePaperSource = 3,
  OtherPagePaperSource = 4, TextDirection = 5, VerticalTextAlignment = 6, StartType = 7, BatchUpdate = 8
};
enum class TdxSectionPageNumberingChangeType : uint8_t {
  None = 0, ChapterSeparator = 1, ChapterHeaderStyle = 2, NumberingFormat = 3, StartingPageNumber = 4,
  BatchUpdate = 5
};
enum class TdxSectionLineNumberingChangeType : uint8_t {
  None = 0, Distance = 1, StartingLineNumber = 2, Step = 3, NumberingRestartType = 4, BatchUpdate = 5
};
enum class TdxSectionFootNoteChangeType : uint8_t {
  None = 0, Position = 1, NumberingFormat = 2, NumberingRestartType = 3, StartingNumber = 4, CustomMark = 5,
  BatchUpdate = 6
};

// The change actions of each family, by change type.
namespace SectionChangeActionsTables {
using A = TdxDocumentModelChangeAction;
// A new layout of the text, pages kept.
inline constexpr uint32_t Relayout = ChangeActionBits({A::Redraw, A::ResetPrimaryLayout, A::ResetSecondaryLayout});
inline constexpr uint32_t RelayoutAndSelection = Relayout | ChangeActionBits({A::ResetSelectionLayout});
// A horizontal change of the page: the text width and the horizontal ruler.
inline constexpr uint32_t Horizontal =
    RelayoutAndSelection | ChangeActionBits({A::ForceResize, A::ForceResetHorizontalRuler});
// A vertical change of the page moves the vertical ruler too.
inline constexpr uint32_t Vertical = Horizontal | ChangeActionBits({A::ForceResetVerticalRuler});
inline constexpr uint32_t Columns = RelayoutAndSelection | ChangeActionBits({A::ForceResetHorizontalRuler});

inline constexpr uint32_t Margins[] = {0, Horizontal, Horizontal, Vertical, Vertical,
                                       Horizontal, Horizontal, Vertical, Vertical, Vertical};
inline constexpr uint32_t Page[] = {0, Horizontal, Vertical, Vertical, Vertical, Vertical};
inline constexpr uint32_t SectionColumns[] = {
    0, Columns, RelayoutAndSelection | ChangeActionBits({A::ResetRuler}), Columns, Columns, Columns};
// Form-field protection and paper trays change nothing on screen; vertical alignment
// only moves finished pages.
inline constexpr uint32_t GeneralSettings[] = {
    0, 0, Relayout, 0, 0, Relayout, ChangeActionBits({A::Redraw, A::ResetSecondaryLayout}), Relayout, Relayout};
inline constexpr uint32_t PageNumbering[] = {0, Relayout, Relayout, Relayout, Relayout, Relayout};
inline constexpr uint32_t LineNumbering[] = {RelayoutAndSelection, RelayoutAndSelection, RelayoutAndSelection,
                                             RelayoutAndSelection, RelayoutAndSelection, RelayoutAndSelection};
inline constexpr uint32_t FootNote[] = {RelayoutAndSelection, RelayoutAndSelection, RelayoutAndSelection,
                                        RelayoutAndSelection, RelayoutAndSelection, RelayoutAndSelection,
                                        RelayoutAndSelection};
}  // namespace SectionChangeActionsTables

using TdxSectionMarginsChangeActionsCalculator =
    TdxChangeActionsCalculator<TdxSectionMarginsChangeType, SectionChangeActionsTables::Margins>;
using TdxSectionPageChangeActionsCalculator =
    TdxChangeActionsCalculator<TdxSectionPageChangeType, SectionChangeActionsTables::Page>;
using TdxSectionColumnsChangeActionsCalculator =
    TdxChangeActionsCalculator<TdxSectionColumnsChangeType, SectionChangeActionsTables::SectionColumns>;
using TdxSectionGeneralSettingsChangeActionsCalculator =
    TdxChangeActionsCalculator<TdxSectionGeneralSettingsChangeType, SectionChangeActionsTables::GeneralSettings>;
using TdxSectionPageNumberingChangeActionsCalculator =
    TdxChangeActionsCalculator<TdxSectionPageNumberingChangeType, SectionChangeActionsTables::PageNumbering>;
using TdxSectionLineNumberingChangeActionsCalculator =
    TdxChangeActionsCalculator<TdxSectionLineNumberingChangeType, SectionChangeActionsTables::LineNumbering>;
using TdxSectionFootNoteChangeActionsCalculator =
    TdxChangeActionsCalculator<TdxSectionFootNoteChangeType, SectionChangeActionsTables::FootNote>;

// Margins

// Distances from the page edges; top and bottom may be negative.
class TdxMarginsInfo final : public TdxCloneable<TdxMarginsInfo> {
public:
  // The widest margin, header or footer offset and gutter in twips (22 inches); readers
  // clamp what files give to it where they convert it.
  static constexpr int32_t MaxMargin = 31680;
  // Top and bottom: either way.
  static int32_t ClampMargin(int64_t AValue) {
    return static_cast<int32_t>(std::clamp<int64_t>(AValue, -MaxMargin, MaxMargin));
  }
  // Left, right, the offsets and the gutter: not negative.
  static int32_t ClampDistance(int64_t AValue) {
    return static_cast<int32_t>(std::clamp<int64_t>(AValue, 0, MaxMargin));
  }

  void CopyFrom(const TdxMarginsInfo& ASource) { FValues = ASource.FValues; }
  bool Equals(const TdxMarginsInfo& AOther) const { return FValues == AOther.FValues; }
  uint32_t GetHashCode() const { return HashOfValues(FValues.FLeft, FValues.FRight, FValues.FTop, FValues.FBottom); }

  int32_t GetBottom() const { return FValues.FBottom; }
  void SetBottom(int32_t AValue) { FValues.FBottom = AValue; }
  int32_t GetFooterOffset() const { return FValues.FFooterOffset; }
  void SetFooterOffset(int32_t AValue) { FValues.FFooterOffset = AValue; }
  int32_t GetGutter() const { return FValues.FGutter; }
  void SetGutter(int32_t AValue) { FValues.FGutter = AValue; }
  TdxSectionGutterAlignment GetGutterAlignment() const { return FValues.FGutterAlignment; }
  void SetGutterAlignment(TdxSectionGutterAlignment AValue) { FValues.FGutterAlignment = AValue; }
  int32_t GetHeaderOffset() const { return FValues.FHeaderOffset; }
  void SetHeaderOffset(int32_t AValue) { FValues.FHeaderOffset = AValue; }
  int32_t GetLeft() const { return FValues.FLeft; }
  void SetLeft(int32_t AValue) { FValues.FLeft = AValue; }
  int32_t GetRight() const { return FValues.FRight; }
  void SetRight(int32_t AValue) { FValues.FRight = AValue; }
  int32_t GetTop() const { return FValues.FTop; }
  void SetTop(int32_t AValue) { FValues.FTop = AValue; }

private:
  struct TValues {
    int32_t FBottom = 0;
    int32_t FFooterOffset = 0;
    int32_t FGutter = 0;
    TdxSectionGutterAlignment FGutterAlignment = TdxSectionGutterAlignment::Left;
    int32_t FHeaderOffset = 0;
    int32_t FLeft = 0;
    int32_t FRight = 0;
    int32_t FTop = 0;
    bool operator==(const TValues&) const = default;
  };
  TValues FValues;
};

// Item 0: left 30 mm, right 15 mm, top and bottom 20 mm, header and footer 12.5 mm.
class TdxMarginsInfoCache : public TdxUniqueItemsCache<TdxMarginsInfo> {
public:
  using TdxUniqueItemsCache<TdxMarginsInfo>::TdxUniqueItemsCache;

protected:
  std::unique_ptr<TdxMarginsInfo> CreateDefaultItem(const IdxDocumentModelUnitConverter& AUnitConverter) override;
};

class TdxSectionMargins : public TdxInfoProperties<TdxMarginsInfo, TdxSectionMarginsChangeActionsCalculator> {
public:
  using TdxInfoProperties::TdxInfoProperties;

  int32_t GetLeft() const { return GetInfo().GetLeft(); }
  int32_t GetRight() const { return GetInfo().GetRight(); }
  int32_t GetTop() const { return GetInfo().GetTop(); }
  int32_t GetBottom() const { return GetInfo().GetBottom(); }
  int32_t GetGutter() const { return GetInfo().GetGutter(); }
  TdxSectionGutterAlignment GetGutterAlignment() const { return GetInfo().GetGutterAlignment(); }
  int32_t GetHeaderOffset() const { return GetInfo().GetHeaderOffset(); }
  int32_t GetFooterOffset() const { return GetInfo().GetFooterOffset(); }

  // Left, Right, Gutter, HeaderOffset and FooterOffset raise the argument error for a
  // negative value and change nothing.
  void SetLeft(int32_t AValue);
  void SetRight(int32_t AValue);
  void SetTop(int32_t AValue) { SetProperty<P::Top>(AValue); }
  void SetBottom(int32_t AValue) { SetProperty<P::Bottom>(AValue); }
  void SetGutter(int32_t AValue);
  void SetGutterAlignment(TdxSectionGutterAlignment AValue) { SetProperty<P::GutterAlignment>(AValue); }
  void SetHeaderOffset(int32_t AValue);
  void SetFooterOffset(int32_t AValue);

protected:
  TdxUniqueItemsCache<TdxMarginsInfo>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;

private:
  struct P {
    using I = TdxMarginsInfo;
    using C = TdxSectionMarginsChangeType;
    using Left = TdxInfoProperty<&I::GetLeft, &I::SetLeft, C::Left>;
    using Right = TdxInfoProperty<&I::GetRight, &I::SetRight, C::Right>;
    using Top = TdxInfoProperty<&I::GetTop, &I::SetTop, C::Top>;
    using Bottom = TdxInfoProperty<&I::GetBottom, &I::SetBottom, C::Bottom>;
    using Gutter = TdxInfoProperty<&I::GetGutter, &I::SetGutter, C::Gutter>;
    using GutterAlignment = TdxInfoProperty<&I::GetGutterAlignment, &I::SetGutterAlignment, C::GutterAlignment>;
    using HeaderOffset = TdxInfoProperty<&I::GetHeaderOffset, &I::SetHeaderOffset, C::HeaderOffset>;
    using FooterOffset = TdxInfoProperty<&I::GetFooterOffset, &I::SetFooterOffset, C::FooterOffset>;
  };
};

// Page

// The page as laid out: width and height after orientation, while the paper kind
// names the paper upright. A new record is all zero: no size, Custom.
class TdxPageInfo final : public TdxCloneable<TdxPageInfo> {
public:
  // Page sides in twips from a tenth of an inch to 44 inches (the largest paper kind);
  // readers clamp what files give to them where they convert it. A side of 0 or less
  // stays as it is: not given (see ValidatePaperKind).
  static constexpr int32_t MinSize = 144;
  static constexpr int32_t MaxSize = 63360;
  static int32_t ClampSize(int64_t AValue) {
    return AValue <= 0 ? 0 : static_cast<int32_t>(std::clamp<int64_t>(AValue, MinSize, MaxSize));
  }

  void CopyFrom(const TdxPageInfo& ASource) { FValues = ASource.FValues; }
  bool Equals(const TdxPageInfo& AOther) const { return FValues == AOther.FValues; }
  uint32_t GetHashCode() const {
    return HashOfValues(FValues.FWidth, FValues.FHeight, FValues.FLandscape, FValues.FPaperKind);
  }

  int32_t GetHeight() const { return FValues.FHeight; }
  void SetHeight(int32_t AValue) { FValues.FHeight = AValue; }
  bool GetLandscape() const { return FValues.FLandscape; }
  void SetLandscape(bool AValue) { FValues.FLandscape = AValue; }
  TzaDiveDizuPaperKind GetPaperKind() const { return FValues.FPaperKind; }
  void SetPaperKind(TzaDiveDizuPaperKind AValue) { FValues.FPaperKind = AValue; }
  int32_t GetWidth() const { return FValues.FWidth; }
  void SetWidth(int32_t AValue) { FValues.FWidth = AValue; }

  // Completes a record a reader filled: a side of 0 or less takes the paper kind's
  // size (turned when landscape), then the kind becomes the named paper within 240
  // twips of the upright size (Custom when none, Letter when a side is 0).
  void ValidatePaperKind(const IdxDocumentModelUnitConverter& AUnitConverter);

private:
  struct TValues {
    int32_t FHeight = 0;
    bool FLandscape = false;
    TzaDiveDizuPaperKind FPaperKind = TzaDiveDizuPaperKind::Custom;
    int32_t FWidth = 0;
    bool operator==(const TValues&) const = default;
  };
  TValues FValues;
};

// Item 0: Letter, portrait.
class TdxPageInfoCache : public TdxUniqueItemsCache<TdxPageInfo> {
public:
  using TdxUniqueItemsCache<TdxPageInfo>::TdxUniqueItemsCache;

protected:
  std::unique_ptr<TdxPageInfo> CreateDefaultItem(const IdxDocumentModelUnitConverter& AUnitConverter) override;
};

// Each setter changes its own value only: turning the page does not swap its sides
// and a paper kind does not resize it.
class TdxSectionPage : public TdxInfoProperties<TdxPageInfo, TdxSectionPageChangeActionsCalculator> {
public:
  using TdxInfoProperties::TdxInfoProperties;

  int32_t GetWidth() const { return GetInfo().GetWidth(); }
  int32_t GetHeight() const { return GetInfo().GetHeight(); }
  bool GetLandscape() const { return GetInfo().GetLandscape(); }
  TzaDiveDizuPaperKind GetPaperKind() const { return GetInfo().GetPaperKind(); }

  // Width and Height raise the argument error for a value below 1 and change nothing.
  void SetWidth(int32_t AValue);
  void SetHeight(int32_t AValue);
  void SetLandscape(bool AValue) { SetProperty<P::Landscape>(AValue); }
  void SetPaperKind(TzaDiveDizuPaperKind AValue) { SetProperty<P::PaperKind>(AValue); }

protected:
  TdxUniqueItemsCache<TdxPageInfo>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;

private:
  struct P {
    using I = TdxPageInfo;
    using C = TdxSectionPageChangeType;
    using Width = TdxInfoProperty<&I::GetWidth, &I::SetWidth, C::Width>;
    using Height = TdxInfoProperty<&I::GetHeight, &I::SetHeight, C::Height>;
    using Landscape = TdxInfoProperty<&I::GetLandscape, &I::SetLandscape, C::Landscape>;
    using PaperKind = TdxInfoProperty<&I::GetPaperKind, &I::SetPaperKind, C::PaperKind>;
  };
};

// Columns

// One column of an unequal layout: its width and the space after it.
class TdxColumnInfo {
public:
  TdxColumnInfo() = default;
  TdxColumnInfo(int32_t AWidth, int32_t ASpace) : FWidth(AWidth), FSpace(ASpace) {}

  int32_t GetWidth() const { return FWidth; }
  void SetWidth(int32_t AValue) { FWidth = AValue; }
  int32_t GetSpace() const { return FSpace; }
  void SetSpace(int32_t AValue) { FSpace = AValue; }
  bool Equals(const TdxColumnInfo& AOther) const { return *this == AOther; }
  bool operator==(const TdxColumnInfo&) const = default;

private:
  int32_t FWidth = 0;
  int32_t FSpace = 0;
};

// The columns of an unequal layout, in order, held by value.
using TdxColumnInfoCollection = std::vector<TdxColumnInfo>;

// A new record has one column of equal width and no space.
class TdxColumnsInfo final : public TdxCloneable<TdxColumnsInfo> {
public:
  void CopyFrom(const TdxColumnsInfo& ASource) { FValues = ASource.FValues; }
  // The column lists pairwise, in order.
  bool Equals(const TdxColumnsInfo& AOther) const { return FValues == AOther.FValues; }
  uint32_t GetHashCode() const {
    return HashOfValues(FValues.FColumnCount, FValues.FSpace, FValues.FEqualWidthColumns, FValues.FDrawVerticalSeparator);
  }

  int32_t GetColumnCount() const { return FValues.FColumnCount; }
  void SetColumnCount(int32_t AValue) { FValues.FColumnCount = AValue; }
  bool GetDrawVerticalSeparator() const { return FValues.FDrawVerticalSeparator; }
  void SetDrawVerticalSeparator(bool AValue) { FValues.FDrawVerticalSeparator = AValue; }
  bool GetEqualWidthColumns() const { return FValues.FEqualWidthColumns; }
  void SetEqualWidthColumns(bool AValue) { FValues.FEqualWidthColumns = AValue; }
  const TdxColumnInfoCollection& GetColumns() const { return FValues.FColumns; }
  void SetColumns(const TdxColumnInfoCollection& AValue) { FValues.FColumns = AValue; }
  int32_t GetSpace() const { return FValues.FSpace; }
  void SetSpace(int32_t AValue) { FValues.FSpace = AValue; }

private:
  struct TValues {
    int32_t FColumnCount = 1;
    bool FDrawVerticalSeparator = false;
    bool FEqualWidthColumns = true;
    TdxColumnInfoCollection FColumns;
    int32_t FSpace = 0;
    bool operator==(const TValues&) const = default;
  };
  TValues FValues;
};

// Item 0: one column, 12.5 mm between equal columns.
class TdxColumnsInfoCache : public TdxUniqueItemsCache<TdxColumnsInfo> {
public:
  using TdxUniqueItemsCache<TdxColumnsInfo>::TdxUniqueItemsCache;

protected:
  std::unique_ptr<TdxColumnsInfo> CreateDefaultItem(const IdxDocumentModelUnitConverter& AUnitConverter) override;
};

class TdxSectionColumns : public TdxInfoProperties<TdxColumnsInfo, TdxSectionColumnsChangeActionsCalculator> {
public:
  using TdxInfoProperties::TdxInfoProperties;

  bool GetEqualWidthColumns() const { return GetInfo().GetEqualWidthColumns(); }
  bool GetDrawVerticalSeparator() const { return GetInfo().GetDrawVerticalSeparator(); }
  int32_t GetSpace() const { return GetInfo().GetSpace(); }
  int32_t GetColumnCount() const { return GetInfo().GetColumnCount(); }
  // A copy of the columns of an unequal layout; empty for equal columns.
  TdxColumnInfoCollection GetColumns() const { return GetInfo().GetColumns(); }

  void SetEqualWidthColumns(bool AValue) { SetProperty<P::EqualWidthColumns>(AValue); }
  void SetDrawVerticalSeparator(bool AValue) { SetProperty<P::DrawVerticalSeparator>(AValue); }
  // Raises the argument error for a negative value and changes nothing.
  void SetSpace(int32_t AValue);
  void SetColumnCount(int32_t AValue) { SetProperty<P::ColumnCount>(AValue); }
  // The whole list as one change with the batch actions (inside a batch, into its
  // working copy); the same list again records nothing.
  void SetColumns(const TdxColumnInfoCollection& AValue);

protected:
  TdxUniqueItemsCache<TdxColumnsInfo>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;

private:
  struct P {
    using I = TdxColumnsInfo;
    using C = TdxSectionColumnsChangeType;
    using EqualWidthColumns =
        TdxInfoProperty<&I::GetEqualWidthColumns, &I::SetEqualWidthColumns, C::EqualWidthColumns>;
    using DrawVerticalSeparator =
        TdxInfoProperty<&I::GetDrawVerticalSeparator, &I::SetDrawVerticalSeparator, C::DrawVerticalSeparator>;
    using Space = TdxInfoProperty<&I::GetSpace, &I::SetSpace, C::Space>;
    using ColumnCount = TdxInfoProperty<&I::GetColumnCount, &I::SetColumnCount, C::ColumnCount>;
  };
};

// General settings

class TdxGeneralSectionInfo final : public TdxCloneable<TdxGeneralSectionInfo> {
public:
  void CopyFrom(const TdxGeneralSectionInfo& ASource) { FValues = ASource.FValues; }
  bool Equals(const TdxGeneralSectionInfo& AOther) const { return FValues == AOther.FValues; }
  uint32_t GetHashCode() const {
    return HashOfValues(FValues.FStartType, FValues.FDifferentFirstPage, FValues.FFirstPagePaperSource,
                        FValues.FOtherPagePaperSource, FValues.FLineGridPitch);
  }

  bool GetDifferentFirstPage() const { return FValues.FDifferentFirstPage; }
  void SetDifferentFirstPage(bool AValue) { FValues.FDifferentFirstPage = AValue; }
  int32_t GetFirstPagePaperSource() const { return FValues.FFirstPagePaperSource; }
  void SetFirstPagePaperSource(int32_t AValue) { FValues.FFirstPagePaperSource = AValue; }
  bool GetOnlyAllowEditingOfFormFields() const { return FValues.FOnlyAllowEditingOfFormFields; }
  void SetOnlyAllowEditingOfFormFields(bool AValue) { FValues.FOnlyAllowEditingOfFormFields = AValue; }
  int32_t GetOtherPagePaperSource() const { return FValues.FOtherPagePaperSource; }
  void SetOtherPagePaperSource(int32_t AValue) { FValues.FOtherPagePaperSource = AValue; }
  TzaDiveDizuSectionStartType GetStartType() const { return FValues.FStartType; }
  void SetStartType(TzaDiveDizuSectionStartType AValue) { FValues.FStartType = AValue; }
  TdxTextDirection GetTextDirection() const { return FValues.FTextDirection; }
  void SetTextDirection(TdxTextDirection AValue) { FValues.FTextDirection = AValue; }
  TdxVerticalAlignment GetVerticalTextAlignment() const { return FValues.FVerticalTextAlignment; }
  void SetVerticalTextAlignment(TdxVerticalAlignment AValue) { FValues.FVerticalTextAlignment = AValue; }
  int32_t GetLineGridPitch() const { return FValues.FLineGridPitch; }
  void SetLineGridPitch(int32_t AValue) { FValues.FLineGridPitch = AValue; }

private:
  struct TValues {
    bool FDifferentFirstPage = false;
    int32_t FFirstPagePaperSource = 0;
    bool FOnlyAllowEditingOfFormFields = false;
    int32_t FOtherPagePaperSource = 0;
    TzaDiveDizuSectionStartType FStartType = TzaDiveDizuSectionStartType::NextPage;
    TdxTextDirection FTextDirection = TdxTextDirection::LeftToRightTopToBottom;
    TdxVerticalAlignment FVerticalTextAlignment = TdxVerticalAlignment::Top;
    // The line grid's pitch in model units; 0 when the pages have no line grid.
    int32_t FLineGridPitch = 0;
    bool operator==(const TValues&) const = default;
  };
  TValues FValues;
};

// Item 0: a new record.
using TdxGeneralSectionInfoCache = TdxPlainInfoCache<TdxGeneralSectionInfo>;

class TdxSectionGeneralSettings
    : public TdxInfoProperties<TdxGeneralSectionInfo, TdxSectionGeneralSettingsChangeActionsCalculator> {
public:
  using TdxInfoProperties::TdxInfoProperties;

  bool GetOnlyAllowEditingOfFormFields() const { return GetInfo().GetOnlyAllowEditingOfFormFields(); }
  bool GetDifferentFirstPage() const { return GetInfo().GetDifferentFirstPage(); }
  int32_t GetFirstPagePaperSource() const { return GetInfo().GetFirstPagePaperSource(); }
  int32_t GetOtherPagePaperSource() const { return GetInfo().GetOtherPagePaperSource(); }
  TdxTextDirection GetTextDirection() const { return GetInfo().GetTextDirection(); }
  TdxVerticalAlignment GetVerticalTextAlignment() const { return GetInfo().GetVerticalTextAlignment(); }
  TzaDiveDizuSectionStartType GetStartType() const { return GetInfo().GetStartType(); }
  // The pitch of the line grid the document sets for its pages (model units); 0 for none.
  // It is kept and written back; pages are not yet laid out on it.
  int32_t GetLineGridPitch() const { return GetInfo().GetLineGridPitch(); }

  void SetOnlyAllowEditingOfFormFields(bool AValue) { SetProperty<P::OnlyAllowEditingOfFormFields>(AValue); }
  void SetDifferentFirstPage(bool AValue) { SetProperty<P::DifferentFirstPage>(AValue); }
  void SetFirstPagePaperSource(int32_t AValue) { SetProperty<P::FirstPagePaperSource>(AValue); }
  void SetOtherPagePaperSource(int32_t AValue) { SetProperty<P::OtherPagePaperSource>(AValue); }
  void SetTextDirection(TdxTextDirection AValue) { SetProperty<P::TextDirection>(AValue); }
  void SetVerticalTextAlignment(TdxVerticalAlignment AValue) { SetProperty<P::VerticalTextAlignment>(AValue); }
  void SetStartType(TzaDiveDizuSectionStartType AValue) { SetProperty<P::StartType>(AValue); }
  // A negative pitch is no grid.
  void SetLineGridPitch(int32_t AValue) { SetProperty<P::LineGridPitch>(std::max(0, AValue)); }

protected:
  TdxUniqueItemsCache<TdxGeneralSectionInfo>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;

private:
  struct P {
    using I = TdxGeneralSectionInfo;
    using C = TdxSectionGeneralSettingsChangeType;
    using OnlyAllowEditingOfFormFields = TdxInfoProperty<&I::GetOnlyAllowEditingOfFormFields,
                                                         &I::SetOnlyAllowEditingOfFormFields,
                                                         C::OnlyAllowEditingOfFormFields>;
    using DifferentFirstPage =
        TdxInfoProperty<&I::GetDifferentFirstPage, &I::SetDifferentFirstPage, C::DifferentFirstPage>;
    using FirstPagePaperSource =
        TdxInfoProperty<&I::GetFirstPagePaperSource, &I::SetFirstPagePaperSource, C::FirstPagePaperSource>;
    using OtherPagePaperSource =
        TdxInfoProperty<&I::GetOtherPagePaperSource, &I::SetOtherPagePaperSource, C::OtherPagePaperSource>;
    using TextDirection = TdxInfoProperty<&I::GetTextDirection, &I::SetTextDirection, C::TextDirection>;
    using VerticalTextAlignment =
        TdxInfoProperty<&I::GetVerticalTextAlignment, &I::SetVerticalTextAlignment, C::VerticalTextAlignment>;
    using StartType = TdxInfoProperty<&I::GetStartType, &I::SetStartType, C::StartType>;
    // A grid change takes the text direction's actions (a new layout), so no change type of its
    // own follows the batch update.
    using LineGridPitch = TdxInfoProperty<&I::GetLineGridPitch, &I::SetLineGridPitch, C::TextDirection>;
  };
};

// Page numbering

// A new record continues the numbering, in decimal, with first page number 0.
class TdxPageNumberingInfo final : public TdxCloneable<TdxPageNumberingInfo> {
public:
  void CopyFrom(const TdxPageNumberingInfo& ASource) { FValues = ASource.FValues; }
  bool Equals(const TdxPageNumberingInfo& AOther) const { return FValues == AOther.FValues; }
  uint32_t GetHashCode() const {
    return HashOfValues(FValues.FNumberingFormat, FValues.FFirstPageNumber, FValues.FContinueNumbering, FValues.FChapterHeaderStyle);
  }

  char16_t GetChapterSeparator() const { return FValues.FChapterSeparator; }
  void SetChapterSeparator(char16_t AValue) { FValues.FChapterSeparator = AValue; }
  int32_t GetChapterHeaderStyle() const { return FValues.FChapterHeaderStyle; }
  void SetChapterHeaderStyle(int32_t AValue) { FValues.FChapterHeaderStyle = AValue; }
  TzaDiveDizuNumberingFormat GetNumberingFormat() const { return FValues.FNumberingFormat; }
  void SetNumberingFormat(TzaDiveDizuNumberingFormat AValue) { FValues.FNumberingFormat = AValue; }
  int32_t GetFirstPageNumber() const { return FValues.FFirstPageNumber; }
  void SetFirstPageNumber(int32_t AValue) { FValues.FFirstPageNumber = AValue; }
  bool GetContinueNumbering() const { return FValues.FContinueNumbering; }
  // Switching the numbering off while the first page number is -1 (none given) makes
  // it 1, so a restarted section starts at page 1.
  void SetContinueNumbering(bool AValue);

private:
  struct TValues {
    char16_t FChapterSeparator = 0;
    int32_t FChapterHeaderStyle = 0;
    TzaDiveDizuNumberingFormat FNumberingFormat = TzaDiveDizuNumberingFormat::Decimal;
    int32_t FFirstPageNumber = 0;
    bool FContinueNumbering = true;
    bool operator==(const TValues&) const = default;
  };
  TValues FValues;
};

// Item 0: continuing, first page number -1 (none given).
class TdxPageNumberingInfoCache : public TdxUniqueItemsCache<TdxPageNumberingInfo> {
public:
  using TdxUniqueItemsCache<TdxPageNumberingInfo>::TdxUniqueItemsCache;

protected:
  std::unique_ptr<TdxPageNumberingInfo> CreateDefaultItem(const IdxDocumentModelUnitConverter&) override;
};

class TdxSectionPageNumbering
    : public TdxInfoProperties<TdxPageNumberingInfo, TdxSectionPageNumberingChangeActionsCalculator> {
public:
  using TdxInfoProperties::TdxInfoProperties;

  int32_t GetChapterHeaderStyle() const { return GetInfo().GetChapterHeaderStyle(); }
  TzaDiveDizuNumberingFormat GetNumberingFormat() const { return GetInfo().GetNumberingFormat(); }
  char16_t GetChapterSeparator() const { return GetInfo().GetChapterSeparator(); }
  int32_t GetFirstPageNumber() const { return GetInfo().GetFirstPageNumber(); }
  bool GetContinueNumbering() const { return GetInfo().GetContinueNumbering(); }

  // Raises the argument error for a negative value and changes nothing.
  void SetChapterHeaderStyle(int32_t AValue);
  void SetNumberingFormat(TzaDiveDizuNumberingFormat AValue) { SetProperty<P::NumberingFormat>(AValue); }
  void SetChapterSeparator(char16_t AValue) { SetProperty<P::ChapterSeparator>(AValue); }
  void SetFirstPageNumber(int32_t AValue) { SetProperty<P::FirstPageNumber>(AValue); }
  // Through the record's rule, so a first page number of -1 becomes 1 in the same step.
  void SetContinueNumbering(bool AValue) { SetProperty<P::ContinueNumbering>(AValue); }

protected:
  TdxUniqueItemsCache<TdxPageNumberingInfo>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;

private:
  struct P {
    using I = TdxPageNumberingInfo;
    using C = TdxSectionPageNumberingChangeType;
    using ChapterHeaderStyle =
        TdxInfoProperty<&I::GetChapterHeaderStyle, &I::SetChapterHeaderStyle, C::ChapterHeaderStyle>;
    using NumberingFormat = TdxInfoProperty<&I::GetNumberingFormat, &I::SetNumberingFormat, C::NumberingFormat>;
    using ChapterSeparator = TdxInfoProperty<&I::GetChapterSeparator, &I::SetChapterSeparator, C::ChapterSeparator>;
    using FirstPageNumber = TdxInfoProperty<&I::GetFirstPageNumber, &I::SetFirstPageNumber, C::StartingPageNumber>;
    using ContinueNumbering =
        TdxInfoProperty<&I::GetContinueNumbering, &I::SetContinueNumbering, C::StartingPageNumber>;
  };
};

// Line numbering

// A step of 0 or less shows no line numbers. A new record starts at line 1.
class TdxLineNumberingInfo final : public TdxCloneable<TdxLineNumberingInfo> {
public:
  void CopyFrom(const TdxLineNumberingInfo& ASource) { FValues = ASource.FValues; }
  bool Equals(const TdxLineNumberingInfo& AOther) const { return FValues == AOther.FValues; }
  uint32_t GetHashCode() const {
    return HashOfValues(FValues.FStep, FValues.FStartingLineNumber, FValues.FDistance, FValues.FNumberingRestartType);
  }

  int32_t GetDistance() const { return FValues.FDistance; }
  void SetDistance(int32_t AValue) { FValues.FDistance = AValue; }
  TzaDiveDizuLineNumberingRestart GetNumberingRestartType() const { return FValues.FNumberingRestartType; }
  void SetNumberingRestartType(TzaDiveDizuLineNumberingRestart AValue) { FValues.FNumberingRestartType = AValue; }
  int32_t GetStartingLineNumber() const { return FValues.FStartingLineNumber; }
  void SetStartingLineNumber(int32_t AValue) { FValues.FStartingLineNumber = AValue; }
  int32_t GetStep() const { return FValues.FStep; }
  void SetStep(int32_t AValue) { FValues.FStep = AValue; }

private:
  struct TValues {
    int32_t FDistance = 0;
    TzaDiveDizuLineNumberingRestart FNumberingRestartType = TzaDiveDizuLineNumberingRestart::NewPage;
    int32_t FStartingLineNumber = 1;
    int32_t FStep = 0;
    bool operator==(const TValues&) const = default;
  };
  TValues FValues;
};

// Item 0: a new record.
using TdxLineNumberingInfoCache = TdxPlainInfoCache<TdxLineNumberingInfo>;

class TdxSectionLineNumbering
    : public TdxInfoProperties<TdxLineNumberingInfo, TdxSectionLineNumberingChangeActionsCalculator> {
public:
  using TdxInfoProperties::TdxInfoProperties;

  int32_t GetDistance() const { return GetInfo().GetDistance(); }
  int32_t GetStartingLineNumber() const { return GetInfo().GetStartingLineNumber(); }
  int32_t GetStep() const { return GetInfo().GetStep(); }
  TzaDiveDizuLineNumberingRestart GetNumberingRestartType() const { return GetInfo().GetNumberingRestartType(); }

  // Distance, StartingLineNumber and Step raise the argument error for a negative
  // value and change nothing.
  void SetDistance(int32_t AValue);
  void SetStartingLineNumber(int32_t AValue);
  void SetStep(int32_t AValue);
  void SetNumberingRestartType(TzaDiveDizuLineNumberingRestart AValue) {
    SetProperty<P::NumberingRestartType>(AValue);
  }

protected:
  TdxUniqueItemsCache<TdxLineNumberingInfo>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;

private:
  struct P {
    using I = TdxLineNumberingInfo;
    using C = TdxSectionLineNumberingChangeType;
    using Distance = TdxInfoProperty<&I::GetDistance, &I::SetDistance, C::Distance>;
    using StartingLineNumber =
        TdxInfoProperty<&I::GetStartingLineNumber, &I::SetStartingLineNumber, C::StartingLineNumber>;
    using Step = TdxInfoProperty<&I::GetStep, &I::SetStep, C::Step>;
    using NumberingRestartType =
        TdxInfoProperty<&I::GetNumberingRestartType, &I::SetNumberingRestartType, C::NumberingRestartType>;
  };
};

// Notes

// Where notes go and how they are numbered; a custom mark replaces the number.
class TdxFootNoteInfo final : public TdxCloneable<TdxFootNoteInfo> {
public:
  void CopyFrom(const TdxFootNoteInfo& ASource) { FValues = ASource.FValues; }
  bool Equals(const TdxFootNoteInfo& AOther) const { return FValues == AOther.FValues; }
  // The scalar values XORed, and the mark's hash when there is a mark.
  uint32_t GetHashCode() const;

  TdxFootNotePosition GetPosition() const { return FValues.FPosition; }
  void SetPosition(TdxFootNotePosition AValue) { FValues.FPosition = AValue; }
  TzaDiveDizuNumberingFormat GetNumberingFormat() const { return FValues.FNumberingFormat; }
  void SetNumberingFormat(TzaDiveDizuNumberingFormat AValue) { FValues.FNumberingFormat = AValue; }
  TzaDiveDizuLineNumberingRestart GetNumberingRestartType() const { return FValues.FNumberingRestartType; }
  void SetNumberingRestartType(TzaDiveDizuLineNumberingRestart AValue) { FValues.FNumberingRestartType = AValue; }
  int32_t GetStartingNumber() const { return FValues.FStartingNumber; }
  void SetStartingNumber(int32_t AValue) { FValues.FStartingNumber = AValue; }
  const TdxString& GetCustomMark() const { return FValues.FCustomMark; }
  void SetCustomMark(const TdxString& AValue) { FValues.FCustomMark = AValue; }

private:
  struct TValues {
    TdxFootNotePosition FPosition = TdxFootNotePosition::BottomOfPage;
    TzaDiveDizuNumberingFormat FNumberingFormat = TzaDiveDizuNumberingFormat::Decimal;
    TzaDiveDizuLineNumberingRestart FNumberingRestartType = TzaDiveDizuLineNumberingRestart::NewPage;
    int32_t FStartingNumber = 0;
    TdxString FCustomMark;
    bool operator==(const TValues&) const = default;
  };
  TValues FValues;
};

// Two fixed items: 0, footnotes at the bottom of the page numbered 1, 2, 3; 1,
// endnotes at the end of the document numbered i, ii, iii; both continuous.
class TdxFootNoteInfoCache : public TdxUniqueItemsCache<TdxFootNoteInfo> {
public:
  using TdxUniqueItemsCache<TdxFootNoteInfo>::TdxUniqueItemsCache;

  static constexpr int32_t DefaultFootNoteItemIndex() { return 0; }
  static constexpr int32_t DefaultEndNoteItemIndex() { return 1; }

protected:
  void InitItems(const IdxDocumentModelUnitConverter& AUnitConverter) override;
  std::unique_ptr<TdxFootNoteInfo> CreateDefaultItem(const IdxDocumentModelUnitConverter&) override;
};

// The note settings of a section; one class for footnotes and endnotes, which differ
// only in their first index.
class TdxSectionFootNote : public TdxInfoProperties<TdxFootNoteInfo, TdxSectionFootNoteChangeActionsCalculator> {
public:
  using TdxInfoProperties::TdxInfoProperties;

  TdxFootNotePosition GetPosition() const { return GetInfo().GetPosition(); }
  TzaDiveDizuNumberingFormat GetNumberingFormat() const { return GetInfo().GetNumberingFormat(); }
  TzaDiveDizuLineNumberingRestart GetNumberingRestartType() const { return GetInfo().GetNumberingRestartType(); }
  int32_t GetStartingNumber() const { return GetInfo().GetStartingNumber(); }
  const TdxString& GetCustomMark() const { return GetInfo().GetCustomMark(); }

  void SetPosition(TdxFootNotePosition AValue) { SetProperty<P::Position>(AValue); }
  void SetNumberingFormat(TzaDiveDizuNumberingFormat AValue) { SetProperty<P::NumberingFormat>(AValue); }
  void SetNumberingRestartType(TzaDiveDizuLineNumberingRestart AValue) {
    SetProperty<P::NumberingRestartType>(AValue);
  }
  // Raises the argument error for a negative value and changes nothing.
  void SetStartingNumber(int32_t AValue);
  void SetCustomMark(const TdxString& AValue) { SetProperty<P::CustomMark>(AValue); }

  // Note number AValue in this object's format as English (United States) writes it;
  // empty outside the numbers the format can show.
  TdxString FormatCounterValue(int32_t AValue) const;

protected:
  TdxUniqueItemsCache<TdxFootNoteInfo>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;

private:
  struct P {
    using I = TdxFootNoteInfo;
    using C = TdxSectionFootNoteChangeType;
    using Position = TdxInfoProperty<&I::GetPosition, &I::SetPosition, C::Position>;
    using NumberingFormat = TdxInfoProperty<&I::GetNumberingFormat, &I::SetNumberingFormat, C::NumberingFormat>;
    using NumberingRestartType =
        TdxInfoProperty<&I::GetNumberingRestartType, &I::SetNumberingRestartType, C::NumberingRestartType>;
    using StartingNumber = TdxInfoProperty<&I::GetStartingNumber, &I::SetStartingNumber, C::StartingNumber>;
    using CustomMark = TdxInfoProperty<&I::GetCustomMark, &I::SetCustomMark, C::CustomMark>;
  };
};
