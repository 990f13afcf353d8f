/*
 * Declares the abstract interfaces through which a caller reads and changes the sections of a
 * document. A section hands out separate objects for its margins, page, columns and numbering, and
 * changes to those go through the object returned, while the start type and paper trays are set on
 * the section itself. New columns are first built as a collection and then applied as a whole.
 * Header and footer text is edited in a sub-document between a begin call and its matching end
 * call, and links to the neighbouring sections are handled by separate calls.
 */
#pragma once

// The public objects of the main document's sections: page setup, columns, numbering,
// headers and footers (included by zaDiveDizu.NativeApi.h).

#include "api/zaDiveDizu.NativeApi.h"
#include "model/zaDiveDizu.DocumentModel.ListLevelFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.SectionFormatting.h"

// Only named as a template argument below, so a forward declaration is enough; code that uses the
// result of GetParagraphs needs the full type from the Paragraphs header.
class IzaDiveDizuReadOnlyParagraphCollection;

// All lengths are in the document's unit.
class IzaDiveDizuSectionMargins : public virtual IzaDiveDizuInterface {
public:
  // The getters of this interface are not const, so a const pointer to it cannot be used to read
  // the values.
  virtual float GetBottom() = 0;
  virtual float GetFooterOffset() = 0;
  virtual float GetHeaderOffset() = 0;
  virtual float GetLeft() = 0;
  virtual float GetRight() = 0;
  virtual float GetTop() = 0;
  virtual void SetBottom(float AValue) = 0;
  virtual void SetFooterOffset(float AValue) = 0;
  virtual void SetHeaderOffset(float AValue) = 0;
  virtual void SetLeft(float AValue) = 0;
  virtual void SetRight(float AValue) = 0;
  virtual void SetTop(float AValue) = 0;
};

// Width and Height show the paper upright whatever the orientation.
class IzaDiveDizuSectionPage : public virtual IzaDiveDizuInterface {
public:
  // For example, a 210 by 297 sheet set to landscape still reports width 210 and height 297, so
  // layout code must ask GetLandscape which side runs across.
  virtual float GetHeight() = 0;
  virtual bool GetLandscape() = 0;
  virtual TzaDiveDizuPaperKind GetPaperKind() = 0;
  virtual float GetWidth() = 0;
  virtual void SetHeight(float AValue) = 0;
  // Width and Height need no swapping by the caller when this changes, since both stay stated for
  // the upright sheet.
  virtual void SetLandscape(bool AValue) = 0;
  virtual void SetPaperKind(TzaDiveDizuPaperKind AValue) = 0;
  virtual void SetWidth(float AValue) = 0;
};

// A detached value: it changes nothing until handed to SetColumns.
class IzaDiveDizuSectionColumn : public virtual IzaDiveDizuInterface {
public:
  virtual float GetSpacing() = 0;
  virtual float GetWidth() = 0;
  virtual void SetSpacing(float AValue) = 0;
  virtual void SetWidth(float AValue) = 0;
};

// A class of its own, not an alias: a plain IzaDiveDizuList of columns does not convert to it, and
// SetColumns takes only this type.
class IzaDiveDizuSectionColumnCollection : public virtual IzaDiveDizuList<IzaDiveDizuSectionColumn> {};

class IzaDiveDizuSectionColumns : public virtual IzaDiveDizuInterface {
public:
  virtual int32_t GetCount() = 0;
  // To alter one column, change it in this collection and hand the whole collection to SetColumns;
  // changing the column object alone leaves the section as it was.
  virtual TdxApiRef<IzaDiveDizuSectionColumnCollection> GetColumns() = 0;
  // Equal-width columns only when they fill the page's width exactly.
  virtual void SetColumns(const IzaDiveDizuSectionColumnCollection* AColumns) = 0;
  // Only builds a collection; the section keeps its present columns until the result goes to
  // SetColumns.
  virtual TdxApiRef<IzaDiveDizuSectionColumnCollection> CreateUniformColumns(float AColumnWidth, float AColumnSpacing,
                                                                             int32_t AColumnCount) = 0;
  // Takes a page in place of the column width. The pointer is not const because the page's getters
  // are not const either.
  virtual TdxApiRef<IzaDiveDizuSectionColumnCollection> CreateUniformColumns(IzaDiveDizuSectionPage* APage,
                                                                             float AColumnSpacing,
                                                                             int32_t AColumnCount) = 0;
};

class IzaDiveDizuSectionLineNumbering : public virtual IzaDiveDizuInterface {
public:
  virtual int32_t GetCountBy() = 0;
  virtual float GetDistance() = 0;
  virtual TzaDiveDizuLineNumberingRestart GetRestartType() = 0;
  virtual int32_t GetStart() = 0;
  virtual void SetCountBy(int32_t AValue) = 0;
  virtual void SetDistance(float AValue) = 0;
  virtual void SetRestartType(TzaDiveDizuLineNumberingRestart AValue) = 0;
  virtual void SetStart(int32_t AValue) = 0;
};

// Carrying on the count and the first number are two settings: a section meant to begin at page 5
// is described by SetContinueNumbering(false) together with SetFirstPageNumber(5).
class IzaDiveDizuSectionPageNumbering : public virtual IzaDiveDizuInterface {
public:
  virtual bool GetContinueNumbering() = 0;
  virtual int32_t GetFirstPageNumber() = 0;
  virtual TzaDiveDizuNumberingFormat GetNumberingFormat() = 0;
  virtual void SetContinueNumbering(bool AValue) = 0;
  virtual void SetFirstPageNumber(int32_t AValue) = 0;
  virtual void SetNumberingFormat(TzaDiveDizuNumberingFormat AValue) = 0;
};

// The forms without a type act on the header or footer of ordinary (odd) pages.
class IzaDiveDizuSection : public virtual IzaDiveDizuInterface {
public:
  using THeaderFooterType = TzaDiveDizuHeaderFooterType;

  virtual TdxApiRef<IzaDiveDizuSectionColumns> GetColumns() = 0;
  virtual bool GetDifferentFirstPage() = 0;
  virtual int32_t GetFirstPageTray() = 0;
  virtual TdxApiRef<IzaDiveDizuSectionLineNumbering> GetLineNumbering() = 0;
  virtual TdxApiRef<IzaDiveDizuSectionMargins> GetMargins() = 0;
  virtual int32_t GetOtherPagesTray() = 0;
  virtual TdxApiRef<IzaDiveDizuSectionPage> GetPage() = 0;
  virtual TdxApiRef<IzaDiveDizuSectionPageNumbering> GetPageNumbering() = 0;
  // The collection looks paragraphs up but cannot insert any; the paragraphs it yields still have
  // their setters.
  virtual TdxApiRef<IzaDiveDizuReadOnlyParagraphCollection> GetParagraphs() = 0;
  virtual TzaDiveDizuSectionStartType GetStartType() = 0;
  virtual void SetDifferentFirstPage(bool AValue) = 0;
  virtual void SetFirstPageTray(int32_t AValue) = 0;
  virtual void SetOtherPagesTray(int32_t AValue) = 0;
  virtual void SetStartType(TzaDiveDizuSectionStartType AValue) = 0;

  // The document model stays in update from BeginUpdate… to the matching EndUpdate….
  virtual TdxApiRef<IzaDiveDizuSubDocument> BeginUpdateHeader() = 0;
  virtual TdxApiRef<IzaDiveDizuSubDocument> BeginUpdateHeader(THeaderFooterType AType) = 0;
  // Takes no type: the sub-document passed in is the only thing that tells which header is being
  // closed, so keep the one BeginUpdateHeader returned, and reach this call on error paths too.
  virtual void EndUpdateHeader(const IzaDiveDizuSubDocument* ADocument) = 0;
  virtual bool HasHeader(THeaderFooterType AType) = 0;
  // Must be closed with EndUpdateFooter. Headers and footers share one sub-document type, so the
  // compiler does not notice a mixed-up pair.
  virtual TdxApiRef<IzaDiveDizuSubDocument> BeginUpdateFooter() = 0;
  virtual TdxApiRef<IzaDiveDizuSubDocument> BeginUpdateFooter(THeaderFooterType AType) = 0;
  virtual void EndUpdateFooter(const IzaDiveDizuSubDocument* ADocument) = 0;
  virtual bool HasFooter(THeaderFooterType AType) = 0;

  // Headers and footers are linked separately, so joining both to the section before takes two
  // calls.
  virtual bool IsHeaderLinkedToPrevious() = 0;
  virtual void LinkHeaderToPrevious() = 0;
  virtual void UnlinkHeaderFromPrevious() = 0;
  virtual bool IsFooterLinkedToPrevious() = 0;
  virtual void LinkFooterToPrevious() = 0;
  virtual void UnlinkFooterFromPrevious() = 0;
  // The typed forms deal with one kind of header or footer at a time; a change meant for several
  // kinds needs a call for each.
  virtual bool IsHeaderLinkedToPrevious(THeaderFooterType AType) = 0;
  virtual void LinkHeaderToPrevious(THeaderFooterType AType) = 0;
  virtual void UnlinkHeaderFromPrevious(THeaderFooterType AType) = 0;
  virtual bool IsFooterLinkedToPrevious(THeaderFooterType AType) = 0;
  virtual void LinkFooterToPrevious(THeaderFooterType AType) = 0;
  virtual void UnlinkFooterFromPrevious(THeaderFooterType AType) = 0;
  // From here on the calls look towards the following section instead of the preceding one, with
  // the same split into untyped and typed forms.
  virtual bool IsHeaderLinkedToNext() = 0;
  virtual void LinkHeaderToNext() = 0;
  virtual void UnlinkHeaderFromNext() = 0;
  virtual bool IsFooterLinkedToNext() = 0;
  virtual void LinkFooterToNext() = 0;
  virtual void UnlinkFooterFromNext() = 0;
  virtual bool IsHeaderLinkedToNext(THeaderFooterType AType) = 0;
  virtual void LinkHeaderToNext(THeaderFooterType AType) = 0;
  virtual void UnlinkHeaderFromNext(THeaderFooterType AType) = 0;
  virtual bool IsFooterLinkedToNext(THeaderFooterType AType) = 0;
  virtual void LinkFooterToNext(THeaderFooterType AType) = 0;
  virtual void UnlinkFooterFromNext(THeaderFooterType AType) = 0;
};

using IzaDiveDizuSectionCollection = IdxReadOnlyList<IzaDiveDizuSection>;
