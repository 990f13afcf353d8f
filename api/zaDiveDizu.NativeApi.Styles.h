/*
 * Declares the abstract interfaces for reading, creating and changing a document's styles and
 * numbering lists. A style collection creates a style outside the document and adds it in a second
 * step; its formatting is reached through property objects the style hands out. Numbering has two
 * layers: an abstract list carries the levels, and a numbering list refers to an abstract list by
 * index and may hold override levels of its own. The abstract list therefore has to exist before a
 * numbering list can be made from it. A paragraph style joins both halves through its list index
 * and level index.
 */
#pragma once

// The public objects of the document's styles and numbering lists. Style objects are
// made afresh on every hand-out; list objects are kept by their collections.

#include "api/zaDiveDizu.NativeCharacterProperties.h"
#include "api/zaDiveDizu.NativeParagraphProperties.h"
#include "api/zaDiveDizu.NativeTableProperties.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"

// ---- styles ----

class IzaDiveDizuParagraphStyle;

// This style is itself a set of character properties, so its formatting is set directly on it; the
// paragraph, table and cell styles hand out a separate object for that.
class IzaDiveDizuCharacterStyle : public virtual IzaDiveDizuCharacterPropertiesBase {
public:
  // A reference can still be held after the collection's Delete, so code that keeps styles should
  // ask this before using one.
  virtual bool GetIsDeleted() const = 0;
  // The paragraph style has the mirrored getter and setter, so the link can be reached from either
  // side. Two calls may return different objects for the same style, so do not compare pointers to
  // tell styles apart.
  virtual TdxApiRef<IzaDiveDizuParagraphStyle> GetLinkedStyle() const = 0;
  virtual TdxString GetName() const = 0;
  virtual TdxApiRef<IzaDiveDizuCharacterStyle> GetParent() const = 0;
  virtual bool GetPrimary() const = 0;
  // An already linked style is unlinked first; an empty value only unlinks.
  virtual void SetLinkedStyle(const IzaDiveDizuParagraphStyle* AValue) = 0;
  // Renaming also changes which text the collection's lookup by name will find, letter case
  // included.
  virtual void SetName(const TdxString& AValue) = 0;
  virtual void SetParent(const IzaDiveDizuCharacterStyle* AValue) = 0;
  virtual void SetPrimary(bool AValue) = 0;
};

// What a paragraph style offers besides its character side: paragraph properties in one object,
// tab stops through a begin and end pair.
class IzaDiveDizuParagraphPropertiesWithTabs : public virtual IzaDiveDizuInterface {
public:
  // Edit the collection returned here and pass it to EndUpdateTabs. The flag chooses between the
  // tab stops set on this object alone and the effective ones.
  virtual TdxApiRef<IzaDiveDizuTabInfoCollection> BeginUpdateTabs(bool AOnlyOwnTabs) = 0;
  virtual void EndUpdateTabs(IzaDiveDizuTabInfoCollection* ATabs) = 0;
  virtual TdxApiRef<IzaDiveDizuParagraphProperties> GetParagraphProperties() const = 0;
};

class IzaDiveDizuParagraphStyle : public virtual IzaDiveDizuParagraphPropertiesWithTabs {
public:
  virtual TdxApiRef<IzaDiveDizuCharacterPropertiesBase> GetCharacterProperties() const = 0;
  virtual bool GetIsDeleted() const = 0;
  virtual TdxApiRef<IzaDiveDizuCharacterStyle> GetLinkedStyle() const = 0;
  // Read together with GetNumberingListIndex: that one names the list, this one the level within
  // it.
  virtual int32_t GetListLevelIndex() const = 0;
  virtual TdxString GetName() const = 0;
  virtual TdxApiRef<IzaDiveDizuParagraphStyle> GetNextStyle() const = 0;
  // The style's own index, else its parent's: -2 says explicitly no list.
  virtual int32_t GetNumberingListIndex() const = 0;
  virtual TdxApiRef<IzaDiveDizuParagraphStyle> GetParent() const = 0;
  virtual bool GetPrimary() const = 0;
  virtual void SetLinkedStyle(const IzaDiveDizuCharacterStyle* AValue) = 0;
  virtual void SetListLevelIndex(int32_t AValue) = 0;
  virtual void SetName(const TdxString& AValue) = 0;
  virtual void SetNextStyle(const IzaDiveDizuParagraphStyle* AValue) = 0;
  // Checked against the document's lists once the style is in the document.
  virtual void SetNumberingListIndex(int32_t AValue) = 0;
  // Can also change what GetNumberingListIndex reports. A style without an index of its own shows
  // 3 when its parent has 3, while one whose own index is -2 keeps -2 whatever the parent holds.
  virtual void SetParent(const IzaDiveDizuParagraphStyle* AValue) = 0;
  virtual void SetPrimary(bool AValue) = 0;
};

// The formatting of one part of a table style. It has getters only: changes are made through the
// four property objects.
class IzaDiveDizuTableConditionalStyle : public virtual IzaDiveDizuInterface {
public:
  virtual TdxApiRef<IzaDiveDizuCharacterPropertiesBase> GetCharacterProperties() = 0;
  // The model keeps no tab stops for a part of a table style.
  virtual TdxApiRef<IzaDiveDizuParagraphPropertiesBase> GetParagraphProperties() = 0;
  virtual TdxApiRef<IzaDiveDizuTableCellPropertiesBase> GetTableCellProperties() = 0;
  virtual TdxApiRef<IzaDiveDizuTablePropertiesBase> GetTableProperties() = 0;
};

// Declared ahead because GetOwner below returns a pointer to it before the class is defined.
class IzaDiveDizuTableStyle;

class IzaDiveDizuTableConditionalStyleProperties : public virtual IzaDiveDizuInterface {
public:
  // Empty until this object made the conditional style of that type.
  virtual TdxApiRef<IzaDiveDizuTableConditionalStyle> GetItem(
      TzaDiveDizuConditionalTableStyleFormattingType AType) const = 0;
  // A plain pointer and not a TdxApiRef, so holding it does not by itself keep the table style
  // alive.
  virtual IzaDiveDizuTableStyle* GetOwner() const = 0;
  // Call this before GetItem for the same type, and on the same object: what another object made
  // does not show up in this one's GetItem.
  virtual TdxApiRef<IzaDiveDizuTableConditionalStyle> CreateConditionalStyle(
      TzaDiveDizuConditionalTableStyleFormattingType AType) = 0;
};

// Has neither a linked style nor a primary flag, unlike the character and paragraph styles.
class IzaDiveDizuTableStyle : public virtual IzaDiveDizuInterface {
public:
  virtual TdxApiRef<IzaDiveDizuCharacterPropertiesBase> GetCharacterProperties() const = 0;
  // Keep the returned object while working on the conditional parts, since its GetItem knows only
  // the parts made through it.
  virtual TdxApiRef<IzaDiveDizuTableConditionalStyleProperties> GetConditionalStyleProperties() const = 0;
  virtual bool GetIsDeleted() const = 0;
  virtual TdxString GetName() const = 0;
  virtual TdxApiRef<IzaDiveDizuTableStyle> GetParent() const = 0;
  virtual TdxApiRef<IzaDiveDizuParagraphProperties> GetParagraphProperties() const = 0;
  virtual TdxApiRef<IzaDiveDizuTableCellPropertiesBase> GetTableCellProperties() const = 0;
  virtual TdxApiRef<IzaDiveDizuTablePropertiesBase> GetTableProperties() const = 0;
  virtual void SetName(const TdxString& AValue) = 0;
  virtual void SetParent(const IzaDiveDizuTableStyle* AValue) = 0;
};

// A style of single cells: no conditional parts.
class IzaDiveDizuTableCellStyle : public virtual IzaDiveDizuInterface {
public:
  virtual TdxApiRef<IzaDiveDizuCharacterPropertiesBase> GetCharacterProperties() const = 0;
  virtual bool GetIsDeleted() const = 0;
  virtual TdxString GetName() const = 0;
  virtual TdxApiRef<IzaDiveDizuTableCellStyle> GetParent() const = 0;
  virtual TdxApiRef<IzaDiveDizuParagraphProperties> GetParagraphProperties() const = 0;
  virtual TdxApiRef<IzaDiveDizuTableCellPropertiesBase> GetTableCellProperties() const = 0;
  virtual void SetName(const TdxString& AValue) = 0;
  virtual void SetParent(const IzaDiveDizuTableCellStyle* AValue) = 0;
};

// One interface for all four kinds of style. The using line keeps the inherited GetItem visible;
// without it the lookup by name would hide it.
template <class T>
class IzaDiveDizuStyleCollection : public virtual IdxReadOnlyList<T> {
public:
  using IdxReadOnlyList<T>::GetItem;
  // Case counts; empty when there is none.
  virtual TdxApiRef<T> GetItem(const TdxString& AName) const = 0;
  // A style already in the document changes nothing.
  virtual void Add(const T* AStyle) = 0;
  // Not in the document until added.
  virtual TdxApiRef<T> CreateNew() = 0;
  virtual void Delete(const T* AStyle) = 0;
};

using IzaDiveDizuCharacterStyleCollection = IzaDiveDizuStyleCollection<IzaDiveDizuCharacterStyle>;
using IzaDiveDizuParagraphStyleCollection = IzaDiveDizuStyleCollection<IzaDiveDizuParagraphStyle>;
using IzaDiveDizuTableStyleCollection = IzaDiveDizuStyleCollection<IzaDiveDizuTableStyle>;
using IzaDiveDizuTableCellStyleCollection = IzaDiveDizuStyleCollection<IzaDiveDizuTableCellStyle>;

// ---- numbering lists ----

class IzaDiveDizuListLevelProperties : public virtual IzaDiveDizuInterface {
public:
  virtual bool GetConvertPreviousLevelNumberingToDecimal() const = 0;
  virtual TdxString GetDisplayFormatString() const = 0;
  virtual TzaDiveDizuNumberingFormat GetNumberingFormat() const = 0;
  virtual int32_t GetRelativeRestartLevel() const = 0;
  // A single UTF-16 unit, so neither a longer text nor a character that needs a surrogate pair
  // fits.
  virtual char16_t GetSeparator() const = 0;
  virtual int32_t GetStart() const = 0;
  virtual bool GetSuppressBulletResize() const = 0;
  virtual bool GetSuppressRestart() const = 0;
  virtual void SetConvertPreviousLevelNumberingToDecimal(bool AValue) = 0;
  virtual void SetDisplayFormatString(const TdxString& AValue) = 0;
  virtual void SetNumberingFormat(TzaDiveDizuNumberingFormat AValue) = 0;
  virtual void SetRelativeRestartLevel(int32_t AValue) = 0;
  virtual void SetSeparator(char16_t AValue) = 0;
  virtual void SetStart(int32_t AValue) = 0;
  virtual void SetSuppressBulletResize(bool AValue) = 0;
  virtual void SetSuppressRestart(bool AValue) = 0;
};

class IzaDiveDizuListLevel : public virtual IzaDiveDizuListLevelProperties {
public:
  // Has no setter here, so a caller can only read it.
  virtual bool GetBulletLevel() const = 0;
  virtual TdxApiRef<IzaDiveDizuCharacterPropertiesBase> GetCharacterProperties() = 0;
  virtual TdxApiRef<IzaDiveDizuParagraphPropertiesBase> GetParagraphProperties() = 0;
  virtual TdxApiRef<IzaDiveDizuParagraphStyle> GetParagraphStyle() const = 0;
  // Only a level of its own takes a style: a numbering list's reference level raises
  // the invalid-cast error.
  virtual void SetParagraphStyle(const IzaDiveDizuParagraphStyle* AValue) = 0;
};

// A level that belongs to one numbering list and can give it a start number differing from the
// abstract list's.
class IzaDiveDizuOverrideListLevel : public virtual IzaDiveDizuListLevel {
public:
  // The number and the switch for it are separate: to start a list at 5, call SetNewStart(5) and
  // SetOverrideStart(true).
  virtual int32_t GetNewStart() const = 0;
  virtual bool GetOverrideStart() const = 0;
  virtual void SetNewStart(int32_t AValue) = 0;
  virtual void SetOverrideStart(bool AValue) = 0;
};

using IdxReadOnlyListLevelCollection = IdxReadOnlyList<IzaDiveDizuListLevel>;

class IzaDiveDizuListLevelCollection : public virtual IdxReadOnlyList<IzaDiveDizuOverrideListLevel> {
public:
  // Creates and adds in one step; use CreateNew and the other Add to set the level up before it
  // joins the list.
  virtual TdxApiRef<IzaDiveDizuOverrideListLevel> Add() = 0;
  virtual void Add(const IzaDiveDizuOverrideListLevel* ALevel) = 0;
  // Belongs to no list until added.
  virtual TdxApiRef<IzaDiveDizuOverrideListLevel> CreateNew() = 0;
};

class IzaDiveDizuNumberingListBase : public virtual IzaDiveDizuInterface {
public:
  // Not to be confused with GetIndex of the derived lists: the calls that refer to a list by
  // number take its index, and only the id can be set.
  virtual int32_t GetId() const = 0;
  // The collection cannot grow or shrink through this interface, but the levels in it have
  // setters.
  virtual TdxApiRef<IdxReadOnlyListLevelCollection> GetLevels() = 0;
  virtual TzaDiveDizuNumberingType GetNumberingType() const = 0;
  virtual void SetId(int32_t AValue) = 0;
  virtual void SetNumberingType(TzaDiveDizuNumberingType AValue) = 0;
};

class IzaDiveDizuAbstractNumberingList : public virtual IzaDiveDizuNumberingListBase {
public:
  // The number to pass when a numbering list is created from this abstract list.
  virtual int32_t GetIndex() const = 0;
};

// Not derived from IzaDiveDizuAbstractNumberingList, so a template cannot be given to Add or used
// by index; only the copy made by CreateNew can.
class IzaDiveDizuTemplateAbstractNumberingList : public virtual IzaDiveDizuNumberingListBase {
public:
  // A copy of the template in the document, its last abstract list.
  virtual TdxApiRef<IzaDiveDizuAbstractNumberingList> CreateNew() = 0;
};

class IzaDiveDizuNumberingList : public virtual IzaDiveDizuNumberingListBase {
public:
  virtual TdxApiRef<IzaDiveDizuAbstractNumberingList> GetAbstractNumberingList() = 0;
  // Refers to the same abstract list as GetAbstractNumberingList, as a number instead of an
  // object.
  virtual int32_t GetAbstractNumberingListIndex() const = 0;
  virtual int32_t GetIndex() const = 0;
  // The list's own levels; the base GetLevels shows its abstract list's.
  virtual TdxApiRef<IzaDiveDizuListLevelCollection> GetOwnLevels() = 0;
};

class IzaDiveDizuNumberingListCollection : public virtual IdxReadOnlyList<IzaDiveDizuNumberingList> {
public:
  // The abstract list must be in the document first. The usual path is to obtain one, read its
  // GetIndex and pass that here; if it reports 2, call Add(2).
  virtual TdxApiRef<IzaDiveDizuNumberingList> Add(int32_t AAbstractNumberingListIndex) = 0;
  // Registers the object of a list the document holds; adds nothing.
  virtual void Add(const IzaDiveDizuNumberingList* AList) = 0;
  // Takes the abstract list's index as Add does, not its id.
  virtual TdxApiRef<IzaDiveDizuNumberingList> CreateNew(int32_t AAbstractNumberingListIndex) = 0;
};

class IzaDiveDizuAbstractNumberingListCollection : public virtual IdxReadOnlyList<IzaDiveDizuAbstractNumberingList> {
public:
  // The three templates are starting points: CreateNew on one yields an abstract list in the
  // document, whose index can then be used to make a numbering list.
  virtual TdxApiRef<IzaDiveDizuTemplateAbstractNumberingList> GetBulletedListTemplate() = 0;
  virtual TdxApiRef<IzaDiveDizuTemplateAbstractNumberingList> GetMultiLevelListTemplate() = 0;
  virtual TdxApiRef<IzaDiveDizuTemplateAbstractNumberingList> GetNumberedListTemplate() = 0;
  virtual TdxApiRef<IzaDiveDizuAbstractNumberingList> Add() = 0;
  virtual void Add(const IzaDiveDizuAbstractNumberingList* AList) = 0;
  virtual TdxApiRef<IzaDiveDizuAbstractNumberingList> CreateNew() = 0;
};
