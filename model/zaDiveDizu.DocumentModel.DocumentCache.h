/*
 * Declares a small cache set and a larger one derived from it; each owns its caches through
 * unique_ptr and hands them out by reference. Callers start from a model, get the set through Of
 * and then pick a cache from it. The members are null until Initialize has run, so no accessor may
 * be used before that. Accessors are const yet return mutable caches, so holding a const set does
 * not protect the caches from change.
 */
#pragma once

// The formatting caches of a document, replaced as a whole whenever the content is
// cleared, so cache indexes never outlive the content they were made for. Info
// caches are made with the model's unit converter, so their default items are in
// model units; formatting caches with the model itself, as their items combine an
// info with a use mask.

#include "model/zaDiveDizu.DocumentModel.Borders.h"
#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectFormatting.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectFormatting.h"
#include "model/zaDiveDizu.DocumentModel.ListLevelFormatting.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFormatting.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.ProtectionFormatting.h"
#include "model/zaDiveDizu.DocumentModel.SectionFormatting.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"

#include <memory>

// The caches that text and paragraph formatting need: the simple document's set.
// Every document model's cache set is this class or derives from it.
class TdxSimpleDocumentCache : public TdxCustomDocumentCache {
public:
  // Overrides a virtual destructor, so deleting a set through a base pointer also releases what
  // the derived set owns.
  ~TdxSimpleDocumentCache() override;

  // Neither the pointer nor the cast is checked: the model must already have a cache set, and that
  // set must be this class or one derived from it. Unlike the full set's Of, this one reports no
  // error when that does not hold.
  static TdxSimpleDocumentCache& Of(const TdxCustomDocumentModel& ADocumentModel) {
    return static_cast<TdxSimpleDocumentCache&>(*ADocumentModel.Cache());
  }

  // Fills every member of this set. An override has to call it, as TdxDocumentCache does, or the
  // caches declared here stay null.
  void Initialize(TdxCustomDocumentModel& ADocumentModel) override;

  // Like the accessors below, dereferences the member as it is. The reference lasts only as long
  // as the current cache: another Initialize or the end of the set destroys the object behind it,
  // so fetch it again and do not store it.
  TdxBorderInfoCache& BorderInfoCache() const { return *FBorderInfoCache; }
  TdxCharacterFormattingCache& CharacterFormattingCache() const { return *FCharacterFormattingCache; }
  TdxCharacterFormattingInfoCache& CharacterFormattingInfoCache() const { return *FCharacterFormattingInfoCache; }
  TdxDocumentInfoCache& DocumentInfoCache() const { return *FDocumentInfoCache; }
  TdxHeightUnitInfoCache& HeightUnitInfoCache() const { return *FHeightUnitInfoCache; }
  // The only frame cache in the simple set. The frame info caches are in TdxDocumentCache, so code
  // that needs them requires the full set.
  TdxParagraphFrameFormattingCache& ParagraphFrameFormattingCache() const { return *FParagraphFrameFormattingCache; }
  TdxInlineCustomObjectInfoCache& InlineCustomObjectInfoCache() const { return *FInlineCustomObjectInfoCache; }
  TdxInlinePictureInfoCache& InlinePictureInfoCache() const { return *FInlinePictureInfoCache; }
  // The effective character formatting of runs; a cache of its own.
  TdxCharacterFormattingInfoCache& MergedCharacterFormattingInfoCache() const {
    return *FMergedCharacterFormattingInfoCache;
  }
  // The effective paragraph formatting of paragraphs; a cache of its own.
  TdxParagraphFormattingInfoCache& MergedParagraphFormattingInfoCache() const {
    // Made by the same virtual factory as the plain paragraph info cache, so an override of that
    // factory changes both.
    return *FMergedParagraphFormattingInfoCache;
  }
  TdxParagraphFormattingCache& ParagraphFormattingCache() const { return *FParagraphFormattingCache; }
  TdxParagraphFormattingInfoCache& ParagraphFormattingInfoCache() const { return *FParagraphFormattingInfoCache; }
  TdxTabFormattingInfoCache& TabFormattingInfoCache() const { return *FTabFormattingInfoCache; }
  // Holds width units, although the name says only units; heights have their own cache in
  // HeightUnitInfoCache.
  TdxWidthUnitInfoCache& UnitInfoCache() const { return *FUnitInfoCache; }

protected:
  // Initialize calls this twice, for the plain and for the merged cache, and stores each result in
  // its own unique_ptr. An override must therefore return a new object on every call, and not
  // null, since the default item is read from the plain one.
  virtual std::unique_ptr<TdxParagraphFormattingInfoCache> CreateParagraphFormattingInfoCache(
      TdxCustomDocumentModel& ADocumentModel);
  // Over the default item of the paragraph formatting info cache.
  virtual std::unique_ptr<TdxParagraphFormattingCache> CreateParagraphFormattingCache(
      TdxCustomDocumentModel& ADocumentModel);

private:
  // A new cache needs a member, an accessor, a line in Initialize and a place in the destructor's
  // list. A member left off that list is still freed, but only after the destructor body, in
  // reverse order of declaration.
  std::unique_ptr<TdxBorderInfoCache> FBorderInfoCache;
  // Made from the default item of FCharacterFormattingInfoCache, so that member has to be filled
  // first; the destructor releases this one before it.
  std::unique_ptr<TdxCharacterFormattingCache> FCharacterFormattingCache;
  std::unique_ptr<TdxCharacterFormattingInfoCache> FCharacterFormattingInfoCache;
  std::unique_ptr<TdxDocumentInfoCache> FDocumentInfoCache;
  std::unique_ptr<TdxHeightUnitInfoCache> FHeightUnitInfoCache;
  std::unique_ptr<TdxParagraphFrameFormattingCache> FParagraphFrameFormattingCache;
  std::unique_ptr<TdxInlineCustomObjectInfoCache> FInlineCustomObjectInfoCache;
  std::unique_ptr<TdxInlinePictureInfoCache> FInlinePictureInfoCache;
  // Same type as FCharacterFormattingInfoCache but a separate object, so an index is good only in
  // the cache it came from. Index 5 here and index 5 there can be different items, and the
  // compiler will not notice a mix-up.
  std::unique_ptr<TdxCharacterFormattingInfoCache> FMergedCharacterFormattingInfoCache;
  std::unique_ptr<TdxParagraphFormattingInfoCache> FMergedParagraphFormattingInfoCache;
  // Depends on FParagraphFormattingInfoCache when it is made, as CreateParagraphFormattingCache
  // passes on that cache's default item.
  std::unique_ptr<TdxParagraphFormattingCache> FParagraphFormattingCache;
  std::unique_ptr<TdxParagraphFormattingInfoCache> FParagraphFormattingInfoCache;
  std::unique_ptr<TdxTabFormattingInfoCache> FTabFormattingInfoCache;
  std::unique_ptr<TdxWidthUnitInfoCache> FUnitInfoCache;
};

// The full document's set: the simple caches and those of sections, tables, lists,
// protection, notes, floating objects, shapes and text boxes.
class TdxDocumentCache : public TdxSimpleDocumentCache, public IdxListLevelInfoCacheOwner {
public:
  ~TdxDocumentCache() override;

  // The internal error when the model keeps the simple cache set only.
  static TdxDocumentCache& Of(const TdxCustomDocumentModel& ADocumentModel);

  // Runs the simple set's Initialize before filling the members below, so a class derived from
  // this one needs to call only this version.
  void Initialize(TdxCustomDocumentModel& ADocumentModel) override;
  // The static Of depends on this answer to tell a full set from a simple one, without a cast of
  // its own.
  TdxDocumentCache* AsDocumentCache() override { return this; }

  TdxParagraphFrameFormattingInfoCache& ParagraphFrameFormattingInfoCache() const {
    return *FParagraphFrameFormattingInfoCache;
  }
  TdxParagraphFrameFormattingInfoCache& MergedParagraphFrameFormattingInfoCache() const {
    // Shares its type with the plain frame info cache but not its items, so indexes must not be
    // carried from one to the other.
    return *FMergedParagraphFrameFormattingInfoCache;
  }
  TdxGeneralSectionInfoCache& GeneralSectionInfoCache() const { return *FGeneralSectionInfoCache; }
  TdxPageInfoCache& PageInfoCache() const { return *FPageInfoCache; }
  // Also implements IdxListLevelInfoCacheOwner, so code that knows only that interface can reach
  // the list level cache without depending on this class.
  TdxListLevelInfoCache& ListLevelInfoCache() const override { return *FListLevelInfoCache; }
  TdxMarginsInfoCache& MarginsInfoCache() const { return *FMarginsInfoCache; }
  TdxColumnsInfoCache& ColumnsInfoCache() const { return *FColumnsInfoCache; }
  TdxPageNumberingInfoCache& PageNumberingInfoCache() const { return *FPageNumberingInfoCache; }
  TdxLineNumberingInfoCache& LineNumberingInfoCache() const { return *FLineNumberingInfoCache; }
  // Tables, rows and cells each have two caches, one for general settings and one for properties
  // options. An index into one says nothing about the other; floating position is cached for
  // tables alone.
  TdxTablePropertiesOptionsCache& TablePropertiesOptionsCache() const { return *FTablePropertiesOptionsCache; }
  TdxTableGeneralSettingsInfoCache& TableGeneralSettingsInfoCache() const { return *FTableGeneralSettingsInfoCache; }
  TdxTableFloatingPositionInfoCache& TableFloatingPositionInfoCache() const {
    return *FTableFloatingPositionInfoCache;
  }
  TdxTableCellGeneralSettingsInfoCache& TableCellGeneralSettingsInfoCache() const {
    return *FTableCellGeneralSettingsInfoCache;
  }
  TdxTableCellPropertiesOptionsCache& TableCellPropertiesOptionsCache() const {
    return *FTableCellPropertiesOptionsCache;
  }
  TdxTableRowGeneralSettingsInfoCache& TableRowGeneralSettingsInfoCache() const {
    return *FTableRowGeneralSettingsInfoCache;
  }
  TdxTableRowPropertiesOptionsCache& TableRowPropertiesOptionsCache() const {
    return *FTableRowPropertiesOptionsCache;
  }
  TdxRangePermissionInfoCache& RangePermissionInfoCache() const { return *FRangePermissionInfoCache; }
  TdxDocumentProtectionInfoCache& DocumentProtectionInfoCache() const { return *FDocumentProtectionInfoCache; }
  TdxFootNoteInfoCache& FootNoteInfoCache() const { return *FFootNoteInfoCache; }
  TdxFloatingObjectInfoCache& FloatingObjectInfoCache() const { return *FFloatingObjectInfoCache; }
  TdxFloatingObjectFormattingCache& FloatingObjectFormattingCache() const { return *FFloatingObjectFormattingCache; }
  TdxShapeInfoCache& ShapeInfoCache() const { return *FShapeInfoCache; }
  TdxShapeFormattingCache& ShapeFormattingCache() const { return *FShapeFormattingCache; }
  TdxTextBoxInfoCache& TextBoxInfoCache() const { return *FTextBoxInfoCache; }
  TdxTextBoxFormattingCache& TextBoxFormattingCache() const { return *FTextBoxFormattingCache; }

private:
  // The order of declaration here matches neither the order of creation nor that of release;
  // Initialize and the destructor decide those.
  std::unique_ptr<TdxParagraphFrameFormattingInfoCache> FParagraphFrameFormattingInfoCache;
  std::unique_ptr<TdxParagraphFrameFormattingInfoCache> FMergedParagraphFrameFormattingInfoCache;
  std::unique_ptr<TdxGeneralSectionInfoCache> FGeneralSectionInfoCache;
  std::unique_ptr<TdxPageInfoCache> FPageInfoCache;
  // Owned here like the other caches; the interface that exposes it only lends a reference.
  std::unique_ptr<TdxListLevelInfoCache> FListLevelInfoCache;
  std::unique_ptr<TdxMarginsInfoCache> FMarginsInfoCache;
  std::unique_ptr<TdxColumnsInfoCache> FColumnsInfoCache;
  std::unique_ptr<TdxPageNumberingInfoCache> FPageNumberingInfoCache;
  std::unique_ptr<TdxLineNumberingInfoCache> FLineNumberingInfoCache;
  std::unique_ptr<TdxTablePropertiesOptionsCache> FTablePropertiesOptionsCache;
  std::unique_ptr<TdxTableGeneralSettingsInfoCache> FTableGeneralSettingsInfoCache;
  std::unique_ptr<TdxTableFloatingPositionInfoCache> FTableFloatingPositionInfoCache;
  std::unique_ptr<TdxTableCellGeneralSettingsInfoCache> FTableCellGeneralSettingsInfoCache;
  std::unique_ptr<TdxTableCellPropertiesOptionsCache> FTableCellPropertiesOptionsCache;
  std::unique_ptr<TdxTableRowGeneralSettingsInfoCache> FTableRowGeneralSettingsInfoCache;
  std::unique_ptr<TdxTableRowPropertiesOptionsCache> FTableRowPropertiesOptionsCache;
  std::unique_ptr<TdxRangePermissionInfoCache> FRangePermissionInfoCache;
  std::unique_ptr<TdxDocumentProtectionInfoCache> FDocumentProtectionInfoCache;
  std::unique_ptr<TdxFootNoteInfoCache> FFootNoteInfoCache;
  std::unique_ptr<TdxFloatingObjectInfoCache> FFloatingObjectInfoCache;
  std::unique_ptr<TdxFloatingObjectFormattingCache> FFloatingObjectFormattingCache;
  std::unique_ptr<TdxShapeInfoCache> FShapeInfoCache;
  std::unique_ptr<TdxShapeFormattingCache> FShapeFormattingCache;
  std::unique_ptr<TdxTextBoxInfoCache> FTextBoxInfoCache;
  // Declared last, so by default it would be destroyed first; the destructor's list releases it
  // last instead.
  std::unique_ptr<TdxTextBoxFormattingCache> FTextBoxFormattingCache;
};
