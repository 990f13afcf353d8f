/*
 * Wraps one section of the document model for API callers, who read and write it through small
 * objects for page, margins, columns, numbering and paragraphs. TdxNativeSection holds a shared
 * validity flag and counted references to those sub-objects, whose constructors take a share of
 * the same flag. A part reaches the model through TdxNativeSectionPart, which checks the flag
 * first and converts between the document's float units and the model's integers. Column objects
 * stand apart: they are detached pairs of values that know no section.
 */
#pragma once

// The main document's section objects: one per model section, over its page setup,
// columns, numbering and headers and footers. A section object and every sub-object it
// handed out raise "using deleted section" once the model section is gone.

#include "api/zaDiveDizu.NativeCollections.h"

#include <memory>

// Forward declarations are enough, since these types appear here only as references; code that
// calls into them needs their full headers.
class TdxNativeDocument;
class TdxSection;
class TdxSectionHeadersFootersBase;

// Shared by a section and its sub-objects, which may outlive it.
using TdxNativeSectionValidity = std::shared_ptr<TdxNativeObjectWrapper>;

// What every sub-object of a section shares: the document's units and the validity.
class TdxNativeSectionPart {
public:
  // The validity is taken by value and moved into place, so the part holds its own share of the
  // flag and can outlive the section object that made it.
  TdxNativeSectionPart(TdxNativeDocument& ADocument, TdxSection& ASection, TdxNativeSectionValidity AValidity)
      : FDocument(ADocument), FSection(ASection), FValidity(std::move(AValidity)) {}

protected:
  // The model section, once checked that it is still there.
  TdxSection& Section() const;
  // Units are floats and model values are integers, so a length read back after writing may differ
  // slightly from the one passed in.
  float ToUnits(int32_t AModelValue) const;
  int32_t ToModel(float AValue) const;

  // A plain reference that keeps nothing alive: the document has to exist for as long as the part
  // is used.
  TdxNativeDocument& FDocument;

private:
  // Private, so that derived parts reach the section through Section() and its check. The
  // reference dangles once the model section is destroyed, and using it directly would skip that
  // check.
  TdxSection& FSection;
  TdxNativeSectionValidity FValidity;
};

// Has no fields of its own beyond the base's, so two margins objects over one section show the
// same values.
class TdxNativeSectionMargins : public TdxNativeSectionPart, public IzaDiveDizuSectionMargins {
public:
  using TdxNativeSectionPart::TdxNativeSectionPart;
  float GetBottom() override;
  float GetFooterOffset() override;
  float GetHeaderOffset() override;
  float GetLeft() override;
  float GetRight() override;
  float GetTop() override;
  void SetBottom(float AValue) override;
  void SetFooterOffset(float AValue) override;
  void SetHeaderOffset(float AValue) override;
  void SetLeft(float AValue) override;
  void SetRight(float AValue) override;
  void SetTop(float AValue) override;
};

class TdxNativeSectionPage : public TdxNativeSectionPart, public IzaDiveDizuSectionPage {
public:
  using TdxNativeSectionPart::TdxNativeSectionPart;
  float GetHeight() override;
  bool GetLandscape() override;
  TzaDiveDizuPaperKind GetPaperKind() override;
  float GetWidth() override;
  void SetHeight(float AValue) override;
  void SetLandscape(bool AValue) override;
  void SetPaperKind(TzaDiveDizuPaperKind AValue) override;
  void SetWidth(float AValue) override;

protected:
  // The model's sides as laid out: in landscape the width is the long side.
  virtual float GetActualHeight();
  virtual float GetActualWidth();
  virtual void SetActualHeight(float AValue);
  virtual void SetActualWidth(float AValue);
  virtual void SetLandscapeCore(bool AValue);
  // The Core setters for the sides take the model's int32_t, while the public and Actual methods
  // take floats in the document's units. Convert a value once between the two levels.
  virtual void SetPageHeightCore(int32_t AValue);
  virtual void SetPageWidthCore(int32_t AValue);
  virtual void SetPaperKindCore(TzaDiveDizuPaperKind AValue);

private:
  // One undo step: a document-model update around one update of the page settings.
  template <class TSetter>
  void InPageBracket(TSetter&& ASetter);
};

// Holds two floats and no section, document or validity. Writing to it changes nothing in the
// document, and it goes on working after the section it was read from is gone.
class TdxNativeSectionColumn : public IzaDiveDizuSectionColumn {
public:
  // The constructor is private, so code outside the class gets a column from here, already held by
  // a counted reference.
  static TdxApiRef<IzaDiveDizuSectionColumn> Create(float AWidth, float ASpacing) {
    return TdxApiRef<IzaDiveDizuSectionColumn>(new TdxNativeSectionColumn(AWidth, ASpacing));
  }
  float GetSpacing() override { return FSpacing; }
  float GetWidth() override { return FWidth; }
  void SetSpacing(float AValue) override { FSpacing = AValue; }
  void SetWidth(float AValue) override { FWidth = AValue; }

private:
  // Width comes first, then spacing. Both are floats, so swapped arguments would compile without a
  // warning.
  TdxNativeSectionColumn(float AWidth, float ASpacing) : FWidth(AWidth), FSpacing(ASpacing) {}
  float FWidth;
  float FSpacing;
};

// Carries the column objects alone, with no link to a section, and so has no validity check to
// pass.
class TdxNativeSectionColumnCollection : public TdxIUnknownList<IzaDiveDizuSectionColumn>,
                                         public IzaDiveDizuSectionColumnCollection {};

class TdxNativeSectionColumns : public TdxNativeSectionPart, public IzaDiveDizuSectionColumns {
public:
  // Declares its own constructor instead of inheriting the base's, because it also needs the page
  // object.
  TdxNativeSectionColumns(TdxNativeDocument& ADocument, TdxSection& ASection, TdxNativeSectionValidity AValidity,
                          TdxApiRef<IzaDiveDizuSectionPage> APage)
      : TdxNativeSectionPart(ADocument, ASection, std::move(AValidity)), FPage(std::move(APage)) {}
  int32_t GetCount() override;
  TdxApiRef<IzaDiveDizuSectionColumnCollection> GetColumns() override;
  void SetColumns(const IzaDiveDizuSectionColumnCollection* AColumns) override;
  // Both overloads return detached columns; the section's own layout is written through
  // SetColumns.
  TdxApiRef<IzaDiveDizuSectionColumnCollection> CreateUniformColumns(float AColumnWidth, float AColumnSpacing,
                                                                     int32_t AColumnCount) override;
  TdxApiRef<IzaDiveDizuSectionColumnCollection> CreateUniformColumns(IzaDiveDizuSectionPage* APage,
                                                                     float AColumnSpacing,
                                                                     int32_t AColumnCount) override;

protected:
  virtual TdxApiRef<IzaDiveDizuSectionColumnCollection> CreateNonUniformColumns();
  virtual bool IsEqualWidthColumns(const IzaDiveDizuSectionColumnCollection& AColumns);
  // A uniform layout is described by one spacing and a count, with no width passed; the
  // non-uniform form takes a width and a spacing from each column object.
  virtual void SetUniformColumns(float ASpacing, int32_t ACount);
  virtual void SetNonUniformColumns(const IzaDiveDizuSectionColumnCollection& AColumns);

private:
  // A counted reference, so the page object lives at least as long as this one. It carries its own
  // share of the validity.
  TdxApiRef<IzaDiveDizuSectionPage> FPage;
};

class TdxNativeSectionLineNumbering : public TdxNativeSectionPart, public IzaDiveDizuSectionLineNumbering {
public:
  using TdxNativeSectionPart::TdxNativeSectionPart;
  int32_t GetCountBy() override;
  // The distance is the one length among these settings and is given in the document's units; the
  // count and the start are plain integers.
  float GetDistance() override;
  TzaDiveDizuLineNumberingRestart GetRestartType() override;
  int32_t GetStart() override;
  void SetCountBy(int32_t AValue) override;
  void SetDistance(float AValue) override;
  void SetRestartType(TzaDiveDizuLineNumberingRestart AValue) override;
  void SetStart(int32_t AValue) override;
};

class TdxNativeSectionPageNumbering : public TdxNativeSectionPart, public IzaDiveDizuSectionPageNumbering {
public:
  using TdxNativeSectionPart::TdxNativeSectionPart;
  bool GetContinueNumbering() override;
  int32_t GetFirstPageNumber() override;
  TzaDiveDizuNumberingFormat GetNumberingFormat() override;
  void SetContinueNumbering(bool AValue) override;
  void SetFirstPageNumber(int32_t AValue) override;
  void SetNumberingFormat(TzaDiveDizuNumberingFormat AValue) override;
  // 0 while numbering continues from a number of 0 or more; writing a value above 0
  // stops the continuation, 0 or less restores it.
  int32_t GetStart();
  // SetStart(5) stops the continuation and numbers from 5, while SetStart(0) goes back to
  // continuing. Neither this nor GetStart overrides an interface method, so callers need this
  // class itself.
  void SetStart(int32_t AValue);
};

// The section's stretch of the main document's paragraphs; item i is paragraph (the
// section's first + i) of the document.
class TdxNativeSectionParagraphCollection : public TdxNativeSectionPart,
                                            public IzaDiveDizuReadOnlyParagraphCollection {
public:
  TdxNativeSectionParagraphCollection(TdxNativeDocument& ADocument, TdxSection& ASection,
                                      TdxNativeSectionValidity AValidity);
  // The index counts from the section's first paragraph: if that is paragraph 12 of the document,
  // item 3 is paragraph 15.
  TdxApiRef<IzaDiveDizuParagraph> GetItem(int32_t AIndex) const override;
  int32_t GetCount() const override;
  TdxApiRef<IzaDiveDizuParagraph> Get(const IzaDiveDizuDocumentPosition* APos) override;
  // Every paragraph of the document inside the range, not only the section's.
  TdxApiRef<IzaDiveDizuReadOnlyParagraphCollection> Get(const IzaDiveDizuDocumentRange* ARange) override;

private:
  // The document-wide list that the section's indexes are offsets into.
  TdxApiRef<IzaDiveDizuParagraphCollection> DocumentParagraphs() const;
};

// The section object as API callers see it. It refers to the model section without owning it, and
// stays in memory for as long as a caller holds a reference, even after the section is removed.
class TdxNativeSection : public IzaDiveDizuSection {
public:
  TdxNativeSection(TdxNativeDocument& ADocument, TdxSection& ASection);

  // Returns the reference without a check. Ask IsValid first where the section may have been
  // removed, as the reference then leads nowhere.
  TdxSection& InnerSection() const { return FInnerSection; }
  TdxNativeDocument& Document() const { return FDocument; }
  bool IsValid() const { return FValidity->IsValid(); }
  // Clears the flag in the shared wrapper, so sub-objects handed out earlier see the change at
  // once. The model is not touched.
  void Invalidate() { FValidity->SetIsValid(false); }

  TdxApiRef<IzaDiveDizuSectionColumns> GetColumns() override;
  bool GetDifferentFirstPage() override;
  int32_t GetFirstPageTray() override;
  TdxApiRef<IzaDiveDizuSectionLineNumbering> GetLineNumbering() override;
  TdxApiRef<IzaDiveDizuSectionMargins> GetMargins() override;
  int32_t GetOtherPagesTray() override;
  TdxApiRef<IzaDiveDizuSectionPage> GetPage() override;
  TdxApiRef<IzaDiveDizuSectionPageNumbering> GetPageNumbering() override;
  TdxApiRef<IzaDiveDizuReadOnlyParagraphCollection> GetParagraphs() override;
  TzaDiveDizuSectionStartType GetStartType() override;
  void SetDifferentFirstPage(bool AValue) override;
  void SetFirstPageTray(int32_t AValue) override;
  void SetOtherPagesTray(int32_t AValue) override;
  void SetStartType(TzaDiveDizuSectionStartType AValue) override;

  // Pair this with EndUpdateHeader: an update left open keeps the model locked.
  TdxApiRef<IzaDiveDizuSubDocument> BeginUpdateHeader() override;
  TdxApiRef<IzaDiveDizuSubDocument> BeginUpdateHeader(THeaderFooterType AType) override;
  // Closes the update before it raises for a deleted section, so the model is not left locked.
  void EndUpdateHeader(const IzaDiveDizuSubDocument* ADocument) override;
  bool HasHeader(THeaderFooterType AType) override;
  TdxApiRef<IzaDiveDizuSubDocument> BeginUpdateFooter() override;
  TdxApiRef<IzaDiveDizuSubDocument> BeginUpdateFooter(THeaderFooterType AType) override;
  void EndUpdateFooter(const IzaDiveDizuSubDocument* ADocument) override;
  bool HasFooter(THeaderFooterType AType) override;

  // The link methods vary in three ways: header or footer, previous or next, and type. IsLinked
  // and Link take these as container, direction and type, so one helper can serve the whole
  // family.
  bool IsHeaderLinkedToPrevious() override;
  void LinkHeaderToPrevious() override;
  void UnlinkHeaderFromPrevious() override;
  bool IsFooterLinkedToPrevious() override;
  void LinkFooterToPrevious() override;
  void UnlinkFooterFromPrevious() override;
  bool IsHeaderLinkedToPrevious(THeaderFooterType AType) override;
  void LinkHeaderToPrevious(THeaderFooterType AType) override;
  void UnlinkHeaderFromPrevious(THeaderFooterType AType) override;
  bool IsFooterLinkedToPrevious(THeaderFooterType AType) override;
  void LinkFooterToPrevious(THeaderFooterType AType) override;
  void UnlinkFooterFromPrevious(THeaderFooterType AType) override;
  bool IsHeaderLinkedToNext() override;
  void LinkHeaderToNext() override;
  void UnlinkHeaderFromNext() override;
  bool IsFooterLinkedToNext() override;
  void LinkFooterToNext() override;
  void UnlinkFooterFromNext() override;
  bool IsHeaderLinkedToNext(THeaderFooterType AType) override;
  void LinkHeaderToNext(THeaderFooterType AType) override;
  void UnlinkHeaderFromNext(THeaderFooterType AType) override;
  bool IsFooterLinkedToNext(THeaderFooterType AType) override;
  void LinkFooterToNext(THeaderFooterType AType) override;
  void UnlinkFooterFromNext(THeaderFooterType AType) override;

private:
  enum class TLinkDirection : uint8_t { Previous, Next };
  void CheckValid() const { FValidity->CheckValid(); }
  TdxApiRef<IzaDiveDizuSubDocument> BeginUpdate(TdxSectionHeadersFootersBase& AContainer, THeaderFooterType AType);
  bool IsLinked(TdxSectionHeadersFootersBase& AContainer, TLinkDirection ADirection, THeaderFooterType AType);
  // ALink selects linking or unlinking, so both actions share one path.
  void Link(TdxSectionHeadersFootersBase& AContainer, TLinkDirection ADirection, THeaderFooterType AType, bool ALink);

  TdxNativeDocument& FDocument;  // the owner: it outlives its section objects' use
  // Not owned, and dangling once the model section is destroyed; FValidity tells whether it may
  // still be used.
  TdxSection& FInnerSection;
  // Declared ahead of the sub-objects because members are initialised in declaration order: the
  // flag exists before a sub-object could need its share.
  TdxNativeSectionValidity FValidity;
  TdxApiRef<IzaDiveDizuSectionMargins> FMargins;
  TdxApiRef<IzaDiveDizuSectionPage> FPage;
  TdxApiRef<IzaDiveDizuSectionColumns> FColumns;
  TdxApiRef<IzaDiveDizuSectionLineNumbering> FLineNumbering;
  TdxApiRef<IzaDiveDizuSectionPageNumbering> FPageNumbering;
  TdxApiRef<IzaDiveDizuReadOnlyParagraphCollection> FParagraphs;
};

// The main document's list: a removed section's object is marked deleted and leaves it.
class TdxNativeSectionCollection : public TdxIUnknownList<IzaDiveDizuSection> {
public:
  // Removing an entry through the base list alone would not mark the object, and a caller still
  // holding it would pass the validity check with a dead section reference.
  void InvalidateAndDelete(int32_t AIndex);
  // Marks the objects for the case where the model's sections go away together.
  void InvalidateAll();
};
