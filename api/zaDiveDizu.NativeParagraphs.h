#pragma once

// Wrappers of a story's paragraphs, kept by the sub-document in the story's order, and
// the collections over them: the story's own, and the snapshots its lookups hand out.

#include "api/zaDiveDizu.NativeCollections.h"

class TdxNativeSubDocument;
class TdxSimpleParagraph;

class TdxNativeParagraph : public IzaDiveDizuParagraph, public TdxNativeObjectWrapper {
public:
  TdxNativeParagraph(TdxNativeSubDocument* ADocument, TdxSimpleParagraph* AParagraph);

  // The model paragraph is going: its index is kept for Index.
  void Detach();
  // The model paragraph, once checked that it is still there.
  TdxSimpleParagraph& InnerParagraph() const;

  TzaDiveDizuParagraphAlignment GetAlignment() const override;
  TdxAlphaColor GetBackColor() const override;
  bool GetContextualSpacing() const override;
  float GetFirstLineIndent() const override;
  TzaDiveDizuParagraphFirstLineIndent GetFirstLineIndentType() const override;
  int32_t GetIndex() const override;
  bool GetIsInList() const override;
  bool GetKeepLinesTogether() const override;
  float GetLeftIndent() const override;
  float GetLineSpacing() const override;
  float GetLineSpacingMultiplier() const override;
  TzaDiveDizuParagraphLineSpacing GetLineSpacingRule() const override;
  int32_t GetListIndex() const override;
  int32_t GetListLevel() const override;
  int32_t GetOutlineLevel() const override;
  bool GetPageBreakBefore() const override;
  TdxApiRef<IzaDiveDizuDocumentRange> GetRange() const override;
  float GetRightIndent() const override;
  float GetSpacingAfter() const override;
  float GetSpacingBefore() const override;
  TdxApiRef<IzaDiveDizuParagraphStyle> GetStyle() const override;
  bool GetSuppressHyphenation() const override;
  bool GetSuppressLineNumbers() const override;
  void SetAlignment(TzaDiveDizuParagraphAlignment AValue) override;
  void SetBackColor(TdxAlphaColor AValue) override;
  void SetContextualSpacing(bool AValue) override;
  void SetFirstLineIndent(float AValue) override;
  void SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent AValue) override;
  void SetKeepLinesTogether(bool AValue) override;
  void SetLeftIndent(float AValue) override;
  void SetLineSpacing(float AValue) override;
  void SetLineSpacingMultiplier(float AValue) override;
  void SetLineSpacingRule(TzaDiveDizuParagraphLineSpacing AValue) override;
  void SetListIndex(int32_t AValue) override;
  void SetListLevel(int32_t AValue) override;
  void SetOutlineLevel(int32_t AValue) override;
  void SetPageBreakBefore(bool AValue) override;
  void SetRightIndent(float AValue) override;
  void SetSpacingAfter(float AValue) override;
  void SetSpacingBefore(float AValue) override;
  void SetStyle(const IzaDiveDizuParagraphStyle* AValue) override;
  void SetSuppressHyphenation(bool AValue) override;
  void SetSuppressLineNumbers(bool AValue) override;
  TdxApiRef<IzaDiveDizuTabInfoCollection> BeginUpdateTabs(bool AOnlyOwnTabs) override;
  void EndUpdateTabs(IzaDiveDizuTabInfoCollection* ATabs) override;
  void Reset() override;

private:
  float ToUnits(int32_t AModelValue) const;
  // Lengths compare as API values; only a different one reaches the model.
  template <class TSetter>
  void SetLength(float AValue, float ACurrent, TSetter&& ASetter);

  TdxNativeSubDocument* FDocument;   // not owned
  TdxSimpleParagraph* FParagraph;    // the model's
  int32_t FDetachedIndex = -1;  // where the paragraph was when it went
};

// A snapshot: its lookups walk its own items.
class TdxNativeReadOnlyParagraphCollection : public TdxNativeWrapperList<IzaDiveDizuParagraph>,
                                             public virtual IzaDiveDizuReadOnlyParagraphCollection {
public:
  TdxApiRef<IzaDiveDizuParagraph> Get(const IzaDiveDizuDocumentPosition* APos) override;
  TdxApiRef<IzaDiveDizuReadOnlyParagraphCollection> Get(const IzaDiveDizuDocumentRange* ARange) override;

protected:
  virtual TdxReference<TdxNativeReadOnlyParagraphCollection> CreateCollection() const;
};

// A story's paragraphs: item i wraps model paragraph i.
class TdxNativeParagraphCollection : public TdxNativeReadOnlyParagraphCollection,
                                     public IzaDiveDizuParagraphCollection {
public:
  explicit TdxNativeParagraphCollection(TdxNativeSubDocument* ADocument) : FDocument(ADocument) {}

  // Paragraphs lose their model objects with their story: their places are kept.
  void DetachAll();

  TdxApiRef<IzaDiveDizuParagraph> Get(const IzaDiveDizuDocumentPosition* APos) override;
  TdxApiRef<IzaDiveDizuReadOnlyParagraphCollection> Get(const IzaDiveDizuDocumentRange* ARange) override;
  void AddParagraphsToList(const IzaDiveDizuDocumentRange* ARange, const IzaDiveDizuNumberingList* AList,
                           int32_t ALevelIndex) override;
  void AddParagraphToList(const IzaDiveDizuParagraph* AParagraph, const IzaDiveDizuNumberingList* AList,
                          int32_t ALevelIndex) override;
  void AddParagraphToList(const IzaDiveDizuParagraph* AParagraph, int32_t ANumberingListIndex,
                          int32_t ALevelIndex) override;
  TdxApiRef<IzaDiveDizuParagraph> Append() override;
  TdxApiRef<IzaDiveDizuParagraph> Insert(const IzaDiveDizuDocumentPosition* APos,
                                         TzaDiveDizuInsertOptions AInsertOptions) override;
  void RemoveNumberingFromParagraph(const IzaDiveDizuParagraph* AParagraph) override;
  void RemoveNumberingFromParagraphs(const IzaDiveDizuDocumentRange* ARange) override;

private:
  void AddParagraphsToListCore(const IzaDiveDizuDocumentRange* ARange, int32_t AListIndex, int32_t ALevelIndex);
  static TdxApiRef<IzaDiveDizuDocumentRange> RangeOf(const IzaDiveDizuParagraph* AParagraph);

  TdxNativeSubDocument* FDocument;  // not owned: the story owns this collection
};
