#pragma once

// The paragraphs of a story: formatting in the API's unit, the paragraph's range and own
// tab stops, and the story's collection that inserts paragraphs and puts them into lists.

#include "api/zaDiveDizu.NativeApi.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFormatting.h"

class IzaDiveDizuNumberingList;
class IzaDiveDizuParagraphStyle;
class IzaDiveDizuTabInfoCollection;

class IzaDiveDizuParagraph : public virtual IzaDiveDizuInterface {
public:
  virtual TzaDiveDizuParagraphAlignment GetAlignment() const = 0;
  virtual TdxAlphaColor GetBackColor() const = 0;
  virtual bool GetContextualSpacing() const = 0;
  virtual float GetFirstLineIndent() const = 0;
  virtual TzaDiveDizuParagraphFirstLineIndent GetFirstLineIndentType() const = 0;
  // Still answers once the paragraph is gone (its last index); Range then raises.
  virtual int32_t GetIndex() const = 0;
  virtual bool GetIsInList() const = 0;
  virtual bool GetKeepLinesTogether() const = 0;
  virtual float GetLeftIndent() const = 0;
  // A Multiple rule counts lines of 12 points.
  virtual float GetLineSpacing() const = 0;
  virtual float GetLineSpacingMultiplier() const = 0;
  virtual TzaDiveDizuParagraphLineSpacing GetLineSpacingRule() const = 0;
  virtual int32_t GetListIndex() const = 0;
  virtual int32_t GetListLevel() const = 0;
  virtual int32_t GetOutlineLevel() const = 0;
  virtual bool GetPageBreakBefore() const = 0;
  int32_t GetParagraphIndex() const { return GetIndex(); }
  virtual TdxApiRef<IzaDiveDizuDocumentRange> GetRange() const = 0;
  virtual float GetRightIndent() const = 0;
  virtual float GetSpacingAfter() const = 0;
  virtual float GetSpacingBefore() const = 0;
  virtual TdxApiRef<IzaDiveDizuParagraphStyle> GetStyle() const = 0;
  virtual bool GetSuppressHyphenation() const = 0;
  virtual bool GetSuppressLineNumbers() const = 0;
  // A value equal to the current one records nothing.
  virtual void SetAlignment(TzaDiveDizuParagraphAlignment AValue) = 0;
  virtual void SetBackColor(TdxAlphaColor AValue) = 0;
  virtual void SetContextualSpacing(bool AValue) = 0;
  virtual void SetFirstLineIndent(float AValue) = 0;
  virtual void SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent AValue) = 0;
  virtual void SetKeepLinesTogether(bool AValue) = 0;
  virtual void SetLeftIndent(float AValue) = 0;
  virtual void SetLineSpacing(float AValue) = 0;
  // Switches the rule to Multiple first.
  virtual void SetLineSpacingMultiplier(float AValue) = 0;
  virtual void SetLineSpacingRule(TzaDiveDizuParagraphLineSpacing AValue) = 0;
  virtual void SetListIndex(int32_t AValue) = 0;
  // Not offered by the model: raises "Not implemented"; the list operations take a level.
  virtual void SetListLevel(int32_t AValue) = 0;
  virtual void SetOutlineLevel(int32_t AValue) = 0;
  virtual void SetPageBreakBefore(bool AValue) = 0;
  virtual void SetRightIndent(float AValue) = 0;
  virtual void SetSpacingAfter(float AValue) = 0;
  virtual void SetSpacingBefore(float AValue) = 0;
  // A style of this document's collection; anything else raises the argument error.
  virtual void SetStyle(const IzaDiveDizuParagraphStyle* AValue) = 0;
  virtual void SetSuppressHyphenation(bool AValue) = 0;
  virtual void SetSuppressLineNumbers(bool AValue) = 0;
  // A detached copy of the own (or effective) tab stops; only EndUpdateTabs applies one.
  virtual TdxApiRef<IzaDiveDizuTabInfoCollection> BeginUpdateTabs(bool AOnlyOwnTabs) = 0;
  virtual void EndUpdateTabs(IzaDiveDizuTabInfoCollection* ATabs) = 0;
  // Back to the style and the defaults.
  virtual void Reset() = 0;
};

class IzaDiveDizuReadOnlyParagraphCollection : public virtual IdxReadOnlyList<IzaDiveDizuParagraph> {
public:
  virtual TdxApiRef<IzaDiveDizuParagraph> Get(const IzaDiveDizuDocumentPosition* APos) = 0;
  // A snapshot of the paragraphs the range covers.
  virtual TdxApiRef<IzaDiveDizuReadOnlyParagraphCollection> Get(const IzaDiveDizuDocumentRange* ARange) = 0;
};

class IzaDiveDizuParagraphCollection : public virtual IzaDiveDizuReadOnlyParagraphCollection {
public:
  using IzaDiveDizuReadOnlyParagraphCollection::Get;
  // One undo step each; a list the document does not hold raises before anything changes.
  virtual void AddParagraphsToList(const IzaDiveDizuDocumentRange* ARange, const IzaDiveDizuNumberingList* AList,
                                   int32_t ALevelIndex) = 0;
  virtual void AddParagraphToList(const IzaDiveDizuParagraph* AParagraph, const IzaDiveDizuNumberingList* AList,
                                  int32_t ALevelIndex) = 0;
  virtual void AddParagraphToList(const IzaDiveDizuParagraph* AParagraph, int32_t ANumberingListIndex,
                                  int32_t ALevelIndex) = 0;
  virtual TdxApiRef<IzaDiveDizuParagraph> Append() = 0;
  // The paragraph after the new mark; KeepSourceFormatting takes it out of its list.
  virtual TdxApiRef<IzaDiveDizuParagraph> Insert(
      const IzaDiveDizuDocumentPosition* APos,
      TzaDiveDizuInsertOptions AInsertOptions = TzaDiveDizuInsertOptions::MatchDestinationFormatting) = 0;
  virtual void RemoveNumberingFromParagraph(const IzaDiveDizuParagraph* AParagraph) = 0;
  virtual void RemoveNumberingFromParagraphs(const IzaDiveDizuDocumentRange* ARange) = 0;
};
