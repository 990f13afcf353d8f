#pragma once

// Table styles with their conditional parts (first and last row and column, the four
// corners, row and column bands, the whole table), table-cell styles, and the
// document's two collections, each starting with a plain root style and a simple
// bordered style derived from it.

#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

class TdxTableStyle;
class TdxTableStyleCollection;
class TdxTableCellStyleCollection;

// What table styles ask of their document; the document model answers it.
class IdxTableStylesContainer {
public:
  virtual TdxTableStyleCollection* GetTableStyles() const = 0;
  virtual TdxTableCellStyleCollection* GetTableCellStyles() const = 0;

protected:
  ~IdxTableStylesContainer() = default;
};

using TdxConditionalType = TzaDiveDizuConditionalTableStyleFormattingType;
// Bit i for conditional type i.
using TdxConditionalPropertiesMask = uint16_t;

// One class of cells of a table style. A whole-table part uses its owner's table,
// cell, paragraph and character properties.
class TdxTableConditionalStyle final : public IdxCellPropertiesOwner,
                                       public IdxParagraphPropertiesContainer,
                                       public IdxCharacterPropertiesContainer {
public:
  TdxTableConditionalStyle(TdxTableStyle& AOwner, TdxConditionalType AConditionType);
  ~TdxTableConditionalStyle();

  TdxConditionalType ConditionType() const { return FConditionType; }
  TdxTableStyle& Owner() const { return *FOwner; }
  TdxTableProperties& TableProperties();
  TdxTableRowProperties& TableRowProperties();
  TdxTableCellProperties& TableCellProperties();
  TdxParagraphProperties& ParagraphProperties();
  TdxCharacterProperties& CharacterProperties();
  bool HasTableProperties() const;
  bool HasTableRowProperties() const { return FTableRowProperties != nullptr; }
  bool HasTableCellProperties() const;
  bool HasParagraphProperties() const { return IsWholeTable() || FParagraphProperties != nullptr; }
  bool HasCharacterProperties() const { return IsWholeTable() || FCharacterProperties != nullptr; }
  void CopyFrom(TdxTableConditionalStyle& APart);

  // IdxCellPropertiesOwner, IdxParagraphPropertiesContainer, IdxCharacterPropertiesContainer
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateCellPropertiesChangedHistoryItem(
      TdxTableCellProperties& AProperties) override;
  TdxCustomPieceTable* GetPieceTable() const override;
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateParagraphPropertiesChangedHistoryItem() override;
  void OnParagraphPropertiesChanged() override;
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateCharacterPropertiesChangedHistoryItem() override;
  void OnCharacterPropertiesChanged() override;

private:
  bool IsWholeTable() const { return FConditionType == TdxConditionalType::WholeTable; }

  TdxConditionalType FConditionType;
  TdxTableStyle* FOwner;
  std::unique_ptr<TdxTableProperties> FTableProperties;
  std::unique_ptr<TdxTableRowProperties> FTableRowProperties;
  std::unique_ptr<TdxTableCellProperties> FTableCellProperties;
  std::unique_ptr<TdxParagraphProperties> FParagraphProperties;
  std::unique_ptr<TdxCharacterProperties> FCharacterProperties;
};

// The thirteen parts of a style, each present or not. Parts come and go through undo
// items, in the step of the changes made to them.
class TdxTableConditionalStyleProperties {
public:
  explicit TdxTableConditionalStyleProperties(TdxTableStyle& AOwner) : FOwner(&AOwner) {}
  // Replaces the part of its type; a band part gives the owner a band size of 1 unless set.
  void AddStyle(std::unique_ptr<TdxTableConditionalStyle> APart);
  TdxTableConditionalStyle* GetItem(TdxConditionalType AType) const { return FItems[Slot(AType)].get(); }
  bool ContainsStyle(TdxConditionalType AType) const { return GetItem(AType) != nullptr; }
  // Created and stored when missing.
  TdxTableConditionalStyle& GetStyleSafe(TdxConditionalType AType);
  bool HasNonNullStyle() const;
  // The parts of AOther's types, the others taken out.
  void CopyFrom(const TdxTableConditionalStyleProperties& AOther);
  // The undo item's half: APart and the slot's part change places, and the tables
  // formatted with the owner take the change.
  void ExchangeStyleCore(TdxConditionalType AType, std::unique_ptr<TdxTableConditionalStyle>& APart);

private:
  static size_t Slot(TdxConditionalType AType) { return static_cast<size_t>(AType); }
  void SetStyle(TdxConditionalType AType, std::unique_ptr<TdxTableConditionalStyle> APart);

  std::array<std::unique_ptr<TdxTableConditionalStyle>, 13> FItems;
  TdxTableStyle* FOwner;
};

class TdxTableStyle final : public TdxParagraphPropertiesBasedStyle,
                            public IdxCellPropertiesOwner,
                            public IdxCharacterPropertiesContainer {
public:
  TdxTableStyle(TdxCustomDocumentModel* ADocumentModel, const TdxString& AStyleName = {},
                TdxTableStyle* AParent = nullptr);
  ~TdxTableStyle() override;

  TdxStyleType GetType() const override { return TdxStyleType::TableStyle; }
  TdxTableStyle* Parent() const { return static_cast<TdxTableStyle*>(TdxStyleBase::Parent()); }
  void SetParent(TdxTableStyle* AValue) { SetParentStyle(AValue); }

  // Created on first use.
  TdxTableProperties& TableProperties();
  TdxTableRowProperties& TableRowProperties();
  TdxTableCellProperties& TableCellProperties();
  TdxCharacterProperties& CharacterProperties() const { return *FCharacterProperties; }
  TdxTableConditionalStyleProperties& ConditionalStyleProperties();
  bool HasTableProperties() const { return FTableProperties != nullptr; }
  bool HasTableRowProperties() const { return FTableRowProperties != nullptr; }
  bool HasTableCellProperties() const { return FTableCellProperties != nullptr; }
  TdxTableConditionalStyleProperties* ConditionalStylePropertiesIfAny() const { return FConditionalStyle.get(); }

  // The properties object of the part or style that sets AMask for a cell of those
  // types, by the parts' precedence, then the style itself, then its parent; none
  // when nothing sets it. A deleted style is the internal error.
  TdxTableCellProperties* GetTableCellProperties(int32_t AMask, TdxConditionalRowType ARowType,
                                                 TdxConditionalColumnType AColumnType);
  TdxTableRowProperties* GetTableRowProperties(int32_t AMask, TdxConditionalRowType ARowType);
  TdxCharacterProperties* GetCharacterProperties(TzaDiveDizuUsedCharacterFormattingOption AMask,
                                                 TdxConditionalRowType ARowType, TdxConditionalColumnType AColumnType);
  using TdxParagraphPropertiesBasedStyle::GetParagraphProperties;
  TdxParagraphProperties* GetParagraphProperties(TzaDiveDizuUsedParagraphFormattingOption AMask,
                                                 TdxConditionalRowType ARowType, TdxConditionalColumnType AColumnType);
  // Borders and margins depend on where the cell lies: for a cell inside the table
  // an outer border is asked as the inside one. AIsInside tells which was found.
  TdxTableProperties* GetTableProperties(int32_t AMask, TdxConditionalRowType ARowType,
                                         TdxConditionalColumnType AColumnType, bool AIsBorderCell, bool& AIsInside);
  // As for a border cell.
  TdxTableProperties* GetTableProperties(int32_t AMask, TdxConditionalRowType ARowType,
                                         TdxConditionalColumnType AColumnType);
  // The part whose table properties set AMask (adapted per part to where the cell lies).
  TdxTableConditionalStyle* GetConditionalPropertiesSource(TdxConditionalRowType ARowType,
                                                           TdxConditionalColumnType AColumnType, bool& AIsInside,
                                                           bool AIsBorderCell, int32_t AMask) const;

  // New merged values, the first level that sets a value winning: the parts that
  // apply (by precedence, each type up the parent chain), the style's own, then the
  // parent's. A deleted style is the internal error.
  std::unique_ptr<TdxMergedParagraphProperties> GetMergedParagraphProperties() const override;
  std::unique_ptr<TdxMergedParagraphProperties> GetMergedParagraphProperties(TdxConditionalRowType ARowType,
                                                                             TdxConditionalColumnType AColumnType) const;
  std::unique_ptr<TdxMergedTableCellProperties> GetMergedTableCellProperties(
      TdxConditionalRowType ARowType, TdxConditionalColumnType AColumnType) const;
  std::unique_ptr<TdxMergedTableRowProperties> GetMergedTableRowProperties(TdxConditionalRowType ARowType) const;
  // Own, then the parent's; the parts take no part.
  std::unique_ptr<TdxMergedTableProperties> GetMergedTableProperties() const;
  // Only this style's own parts, then its own, then the parent's.
  std::unique_ptr<TdxMergedCharacterProperties> GetMergedCharacterProperties(
      TdxConditionalRowType ARowType, TdxConditionalColumnType AColumnType) const;
  // Own parts and own properties, then the document's defaults.
  std::unique_ptr<TdxMergedCharacterProperties> GetMergedWithDefaultCharacterProperties(
      TdxConditionalRowType ARowType, TdxConditionalColumnType AColumnType) const;
  std::unique_ptr<TdxMergedTableProperties> GetMergedWithDefaultTableProperties() const;
  std::unique_ptr<TdxMergedTableRowProperties> GetMergedWithDefaultTableRowProperties() const;
  std::unique_ptr<TdxMergedTableCellProperties> GetMergedWithDefaultTableCellProperties() const;
  // ATarget's paragraph and character properties take the effective values in which
  // this style differs, so that a copy looks the same under other defaults.
  void ApplyPropertiesDiff(TdxTableStyle& ATarget) const;

  // The parts of this style only that apply to such a cell.
  TdxConditionalPropertiesMask GetConditionalPropertiesMask(TdxConditionalRowType ARowType,
                                                            TdxConditionalColumnType AColumnType) const;
  bool HasRowStyle(TdxConditionalRowType ARowType) const;
  bool HasColumnStyle(TdxConditionalColumnType AColumnType) const;
  bool HasConditionalStyleProperties() const { return FConditionalStyle && FConditionalStyle->HasNonNullStyle(); }
  bool HasRowBandingStyleProperties() const;
  bool HasColumnBandingStyleProperties() const;
  // The parts or the look changed: every table forgets which parts apply to its rows
  // and cells, and the story is laid out again as for any change of the style.
  void NotifyConditionalFormattingChanged();

  void MergePropertiesWithParent() override;
  void CopyProperties(const TdxStyleBase& ASource) override;
  // The index of the target's style of this name, copied there (parent first) when it has none.
  int32_t Copy(TdxCustomDocumentModel& ATargetModel) override;

  // IdxCellPropertiesOwner, IdxCharacterPropertiesContainer
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateCellPropertiesChangedHistoryItem(
      TdxTableCellProperties& AProperties) override;
  TdxCustomPieceTable* GetPieceTable() const override { return TdxStyleBase::GetPieceTable(); }
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateCharacterPropertiesChangedHistoryItem() override;
  void OnCharacterPropertiesChanged() override;

private:
  // The properties of the first part by precedence that passes ASets, else the own
  // ones when they pass, else the parent's answer.
  template <class TProperties, class TGet, class TSets, class TParent>
  TProperties* Lookup(TdxConditionalRowType ARowType, TdxConditionalColumnType AColumnType, TGet AGet, TSets ASets,
                      TProperties* AOwn, TParent AParent);
  TdxTableConditionalStyle* FindPart(TdxConditionalType AType,
                                     const std::function<bool(TdxTableConditionalStyle&)>& ATest) const;
  // Every part of the applying types, each type up the parent chain, in precedence.
  void ForEachApplyingPart(TdxConditionalRowType ARowType, TdxConditionalColumnType AColumnType,
                           const std::function<void(TdxTableConditionalStyle&)>& AAction) const;
  // The own parts' and own character properties.
  std::unique_ptr<TdxMergedCharacterProperties> GetOwnMergedCharacterProperties(
      TdxConditionalRowType ARowType, TdxConditionalColumnType AColumnType) const;

  std::unique_ptr<TdxTableProperties> FTableProperties;
  std::unique_ptr<TdxTableRowProperties> FTableRowProperties;
  std::unique_ptr<TdxTableCellProperties> FTableCellProperties;
  std::unique_ptr<TdxCharacterProperties> FCharacterProperties;
  std::unique_ptr<TdxTableConditionalStyleProperties> FConditionalStyle;
  std::mutex FLock;  // guards the lazy cell properties
};

class TdxTableCellStyle final : public TdxParagraphPropertiesBasedStyle,
                                public IdxCellPropertiesOwner,
                                public IdxCharacterPropertiesContainer {
public:
  TdxTableCellStyle(TdxCustomDocumentModel* ADocumentModel, const TdxString& AStyleName = {},
                    TdxTableCellStyle* AParent = nullptr);
  ~TdxTableCellStyle() override;

  TdxStyleType GetType() const override { return TdxStyleType::TableCellStyle; }
  TdxTableCellStyle* Parent() const { return static_cast<TdxTableCellStyle*>(TdxStyleBase::Parent()); }
  void SetParent(TdxTableCellStyle* AValue) { SetParentStyle(AValue); }

  TdxTableCellProperties& TableCellProperties();
  bool HasTableCellProperties() const { return FTableCellProperties != nullptr; }
  TdxCharacterProperties& CharacterProperties() const { return *FCharacterProperties; }
  // The own properties when they set AMask, else the parent's answer; a deleted style
  // is the internal error.
  TdxTableCellProperties* GetTableCellProperties(int32_t AMask);
  // A cell style has no parts: the row and column types change nothing.
  TdxCharacterProperties* GetCharacterProperties(TzaDiveDizuUsedCharacterFormattingOption AMask,
                                                 TdxConditionalRowType ARowType, TdxConditionalColumnType AColumnType);
  using TdxParagraphPropertiesBasedStyle::GetParagraphProperties;
  const TdxParagraphProperties* GetParagraphProperties(TzaDiveDizuUsedParagraphFormattingOption AMask,
                                                       TdxConditionalRowType ARowType,
                                                       TdxConditionalColumnType AColumnType) const;

  // New merged values: own, then the parent's. A deleted style is the internal error.
  std::unique_ptr<TdxMergedTableCellProperties> GetMergedTableCellProperties() const;
  std::unique_ptr<TdxMergedTableCellProperties> GetMergedTableCellProperties(TdxConditionalRowType ARowType,
                                                                             TdxConditionalColumnType AColumnType) const;
  std::unique_ptr<TdxMergedCharacterProperties> GetMergedCharacterProperties(
      TdxConditionalRowType ARowType, TdxConditionalColumnType AColumnType) const;
  std::unique_ptr<TdxMergedParagraphProperties> GetMergedParagraphProperties() const override;
  // Own, then the document's defaults.
  std::unique_ptr<TdxMergedCharacterProperties> GetMergedWithDefaultCharacterProperties(
      TdxConditionalRowType ARowType, TdxConditionalColumnType AColumnType) const;
  std::unique_ptr<TdxMergedTableCellProperties> GetMergedWithDefaultTableCellProperties() const;
  void ApplyPropertiesDiff(TdxTableCellStyle& ATarget) const;

  void MergePropertiesWithParent() override;
  void CopyProperties(const TdxStyleBase& ASource) override;
  int32_t Copy(TdxCustomDocumentModel& ATargetModel) override;

  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateCellPropertiesChangedHistoryItem(
      TdxTableCellProperties& AProperties) override;
  TdxCustomPieceTable* GetPieceTable() const override { return TdxStyleBase::GetPieceTable(); }
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateCharacterPropertiesChangedHistoryItem() override;
  void OnCharacterPropertiesChanged() override;

private:
  std::unique_ptr<TdxTableCellProperties> FTableCellProperties;
  std::unique_ptr<TdxCharacterProperties> FCharacterProperties;
};

// "Normal Table" (index 0) and "Table Simple 1" derived from it.
class TdxTableStyleCollection : public TdxStyleCollectionT<TdxTableStyle> {
public:
  static constexpr char16_t DefaultTableStyleName[] = u"Normal Table";
  static constexpr char16_t TableSimpleStyleName[] = u"Table Simple 1";
  // With AChangeDefault the root style sets cell margins of 108 twips left and right.
  TdxTableStyleCollection(TdxCustomDocumentModel* ADocumentModel, bool AChangeDefault);
  // The index of "Table Simple 1"; -1 when there is none or it is deleted.
  int32_t GetTableSimpleStyle() const;

protected:
  std::unique_ptr<TdxStyleBase> CreateDefaultItem() override { return nullptr; }
  // The story's tables of the style take the default style, undoably.
  void NotifyPieceTableStyleDeleting(TdxCustomPieceTable& APieceTable, TdxStyleBase& AStyle) override;
};

// "Normal Table Cell" (index 0) and "Table Cell Simple 1" derived from it.
class TdxTableCellStyleCollection : public TdxStyleCollectionT<TdxTableCellStyle> {
public:
  static constexpr char16_t DefaultTableCellStyleName[] = u"Normal Table Cell";
  static constexpr char16_t TableCellSimpleStyleName[] = u"Table Cell Simple 1";
  TdxTableCellStyleCollection(TdxCustomDocumentModel* ADocumentModel, bool AChangeDefault);

protected:
  std::unique_ptr<TdxStyleBase> CreateDefaultItem() override { return nullptr; }
  // The story's cells of the style take the default style, undoably.
  void NotifyPieceTableStyleDeleting(TdxCustomPieceTable& APieceTable, TdxStyleBase& AStyle) override;
};
