#pragma once

// Sections of the main story and the header and footer stories they show: the
// header and footer content types, the document-wide lists that own them and each
// section's choice of header and footer for first, odd and even pages.

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.SectionFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include "platform/Platform.MulticastEvent.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

enum class TzaDiveDizuHeaderFooterType : uint8_t { First = 0, Odd = 1, Even = 2 };
inline constexpr std::array<TzaDiveDizuHeaderFooterType, 3> HeaderFooterTypes{
    TzaDiveDizuHeaderFooterType::First, TzaDiveDizuHeaderFooterType::Odd, TzaDiveDizuHeaderFooterType::Even};

class TdxDocumentModel;
class TdxSection;

// Stories that a document-wide list owns: each is made with its piece table and
// first paragraph, its index is its identity, and items are only appended.
template <class T>
class TdxContentTypeCollection {
public:
  template <class... TArgs>
  T* Add(TdxSimpleDocumentModel& ADocumentModel, TArgs&&... AArgs) {
    std::unique_ptr<T> item = TdxContentTypeBase::CreateOwned<T>(&ADocumentModel, std::forward<TArgs>(AArgs)...);
    ADocumentModel.UnsafeEditor().InsertFirstParagraph(static_cast<TdxSimplePieceTable&>(*item->PieceTable()));
    return Append(std::move(item));
  }
  // A story made beforehand (with its first paragraph) joins the end of the list.
  T* Append(std::unique_ptr<T> AItem) {
    FItems.push_back(std::move(AItem));
    return FItems.back().get();
  }
  // An index outside the list raises the argument error naming "Index".
  T* GetItem(int32_t AIndex) const {
    if (AIndex < 0 || AIndex >= GetCount()) TzaDiveDizuExceptions::ThrowArgumentException(u"Index", AIndex);
    return FItems[AIndex].get();
  }
  int32_t GetCount() const { return static_cast<int32_t>(FItems.size()); }
  void Clear() { FItems.clear(); }

private:
  std::vector<std::unique_ptr<T>> FItems;
};

class TdxSectionHeadersFootersBase;

// A header or a footer story. It shows on the pages of every section that names it;
// a change in it concerns all of them, so its change reports go out with the main
// story's runs of those sections.
class TdxSectionHeaderFooterBase : public TdxContentTypeBase {
public:
  using TRequestSectionIndexEvent = TdxMulticastEvent<TdxRequestSectionIndexEventArgs&>;

  explicit TdxSectionHeaderFooterBase(TzaDiveDizuHeaderFooterType AType) : FType(AType) {}

  bool GetIsMain() const override { return false; }
  bool GetIsHeaderFooter() const override { return true; }
  void ApplyChanges(TdxDocumentModelChangeType AChangeType, int32_t AStartRunIndex, int32_t AEndRunIndex) override;
  // A charset split concerns the story's own runs and is reported alone first.
  void ApplyChangesCore(const TdxDocumentModelChangeActions& AActions, int32_t AStartRunIndex,
                        int32_t AEndRunIndex) override;
  // Changes the section that shows the story.
  void ApplySectionFormatting(int32_t ALogPositionStart, int32_t ALength,
                              TdxSectionPropertyModifierBase& AModifier) override;
  void FixLastParagraphOfLastSection(int32_t) override {}
  // The section of GetSection, whatever paragraph is asked about.
  int32_t LookupSectionIndexByParagraphIndex(int32_t AParagraphIndex) const override;

  virtual std::u16string GetCaption() const = 0;
  // The section's list of stories of this class.
  virtual TdxSectionHeadersFootersBase& GetContainer(TdxSection& ASection) const = 0;
  // The first section that shows the story; 0 while content is set and for a story
  // that no section shows.
  TdxSection* GetSection() const;
  int32_t GetSectionIndex() const;
  // The lowest index of the sections that answer; -1 when none does.
  int32_t RaiseRequestSectionIndex() const;

  TzaDiveDizuHeaderFooterType Type() const { return FType; }
  TRequestSectionIndexEvent& OnRequestSectionIndex() { return FOnRequestSectionIndex; }

protected:
  bool DifferentOddAndEvenPages() const;

private:
  // The main story's runs of the chain of linked sections around GetSection; -1 stays.
  std::pair<int32_t, int32_t> MainStoryRunRange(int32_t AStartRunIndex, int32_t AEndRunIndex) const;

  TzaDiveDizuHeaderFooterType FType;
  TRequestSectionIndexEvent FOnRequestSectionIndex;
};

class TdxSectionHeader : public TdxSectionHeaderFooterBase {
public:
  using TdxSectionHeaderFooterBase::TdxSectionHeaderFooterBase;
  bool GetIsHeader() const override { return true; }
  std::u16string GetCaption() const override;
  TdxSectionHeadersFootersBase& GetContainer(TdxSection& ASection) const override;
};

class TdxSectionFooter : public TdxSectionHeaderFooterBase {
public:
  using TdxSectionHeaderFooterBase::TdxSectionHeaderFooterBase;
  bool GetIsFooter() const override { return true; }
  std::u16string GetCaption() const override;
  TdxSectionHeadersFootersBase& GetContainer(TdxSection& ASection) const override;
};

class TdxHeaderCollection : public TdxContentTypeCollection<TdxSectionHeader> {};
class TdxFooterCollection : public TdxContentTypeCollection<TdxSectionFooter> {};

// What a section's list of headers (or footers) can do with its neighbours.
class TdxSectionHeadersFootersBase {
public:
  explicit TdxSectionHeadersFootersBase(TdxSection* ASection) : FSection(ASection) {}
  TdxSectionHeadersFootersBase(const TdxSectionHeadersFootersBase&) = delete;
  TdxSectionHeadersFootersBase& operator=(const TdxSectionHeadersFootersBase&) = delete;
  virtual ~TdxSectionHeadersFootersBase() = default;

  TdxSection* Section() const { return FSection; }
  virtual void Add(TzaDiveDizuHeaderFooterType AType) = 0;
  virtual void Remove(TzaDiveDizuHeaderFooterType AType) = 0;
  virtual bool CanLinkToPrevious(TzaDiveDizuHeaderFooterType AType) const = 0;
  virtual bool IsLinkedToPrevious(TzaDiveDizuHeaderFooterType AType) const = 0;
  virtual bool IsLinkedToNext(TzaDiveDizuHeaderFooterType AType) const = 0;
  virtual void LinkToPrevious(TzaDiveDizuHeaderFooterType AType) = 0;
  virtual void LinkToNext(TzaDiveDizuHeaderFooterType AType) = 0;
  virtual bool ShouldRelinkNextSection(TzaDiveDizuHeaderFooterType AType) const = 0;
  virtual bool ShouldRelinkPreviousSection(TzaDiveDizuHeaderFooterType AType) const = 0;
  virtual void UnlinkFromPrevious(TzaDiveDizuHeaderFooterType AType) = 0;
  virtual void UnlinkFromNext(TzaDiveDizuHeaderFooterType AType) = 0;
  virtual TdxSectionHeaderFooterBase* GetObjectCore(TzaDiveDizuHeaderFooterType AType) const = 0;
  virtual int32_t GetObjectIndexCore(TzaDiveDizuHeaderFooterType AType) const = 0;

private:
  TdxSection* FSection;
};

// Which header (or footer) a section shows on first, odd and even pages: indexes into
// the document-wide list, -1 where none is set. Consecutive sections may share one.
// While its section is in the document's section list, the list answers the section
// requests of the stories it names.
template <class T>
class TdxSectionHeadersFooters : public TdxSectionHeadersFootersBase {
public:
  using TStories = TdxContentTypeCollection<T>;
  static constexpr int32_t GetInvalidIndex() { return -1; }

  using TdxSectionHeadersFootersBase::TdxSectionHeadersFootersBase;
  ~TdxSectionHeadersFooters() override = default;

  int32_t GetObjectIndex(TzaDiveDizuHeaderFooterType AType) const { return FIndices[static_cast<size_t>(AType)]; }
  // No undo item.
  void SetObjectIndex(TzaDiveDizuHeaderFooterType AType, int32_t AIndex);
  // None when unset.
  T* GetObject(TzaDiveDizuHeaderFooterType AType) const;
  TdxSectionHeaderFooterBase* GetObjectCore(TzaDiveDizuHeaderFooterType AType) const override {
    return GetObject(AType);
  }
  int32_t GetObjectIndexCore(TzaDiveDizuHeaderFooterType AType) const override { return GetObjectIndex(AType); }

  // Each an undo item.
  void Add(TzaDiveDizuHeaderFooterType AType) override { ChangeObjectIndex(AType, CreateEmptyObject(AType)); }
  void Remove(TzaDiveDizuHeaderFooterType AType) override { ChangeObjectIndex(AType, GetInvalidIndex()); }
  bool CanLinkToPrevious(TzaDiveDizuHeaderFooterType) const override { return Neighbour(-1) != nullptr; }
  // Linked: the neighbour stores the same index, -1 included.
  bool IsLinkedToPrevious(TzaDiveDizuHeaderFooterType AType) const override { return IsLinkedTo(-1, AType); }
  bool IsLinkedToNext(TzaDiveDizuHeaderFooterType AType) const override { return IsLinkedTo(1, AType); }
  bool ShouldRelinkNextSection(TzaDiveDizuHeaderFooterType AType) const override { return IsLinkedTo(1, AType); }
  bool ShouldRelinkPreviousSection(TzaDiveDizuHeaderFooterType AType) const override {
    return IsLinkedTo(-1, AType);
  }
  // A neighbour that shared the old story follows, and so on down the chain.
  void LinkToPrevious(TzaDiveDizuHeaderFooterType AType) override { PerformLink(-1, AType, true); }
  void UnlinkFromPrevious(TzaDiveDizuHeaderFooterType AType) override { PerformLink(-1, AType, false); }
  void LinkToNext(TzaDiveDizuHeaderFooterType AType) override { PerformLink(1, AType, true); }
  void UnlinkFromNext(TzaDiveDizuHeaderFooterType AType) override { PerformLink(1, AType, false); }

  // The kind and the story a page of the section shows.
  TzaDiveDizuHeaderFooterType CalculateActualObjectType(bool AFirstPageOfSection, bool AIsEvenPage) const;
  T* CalculateActualObject(bool AFirstPageOfSection, bool AIsEvenPage) const {
    return GetObject(CalculateActualObjectType(AFirstPageOfSection, AIsEvenPage));
  }

  // The indexes of another list of the same document.
  void CopyFrom(const TdxSectionHeadersFooters& ASource);
  // From a section of another document: a kind linked there is linked here, else its
  // story's content is copied into a new story.
  void CopyFrom(TdxSection& ASourceSection);
  void SubscribeEvents();
  void UnsubscribeEvents();
  // The requester's value or this section's index, the lower; a section outside the
  // section list raises the internal error.
  void OnRequestSectionIndex(TdxRequestSectionIndexEventArgs& AArgs) const;

  // One undo item, inside one update.
  void ChangeObjectIndex(TzaDiveDizuHeaderFooterType AType, int32_t AIndex);
  // A new story with one paragraph, appended to the document's list; answers its index.
  int32_t CreateEmptyObject(TzaDiveDizuHeaderFooterType AType);
  // A new story of the source's kind with the source's content.
  int32_t CreateObjectDeepCopy(const T& ASource);

protected:
  virtual TStories& GetObjectCache() const = 0;
  virtual std::unique_ptr<TdxHistoryItem> CreateHistoryItem(TzaDiveDizuHeaderFooterType AType, int32_t APreviousIndex,
                                                            int32_t ANextIndex) const = 0;
  virtual TdxSectionHeadersFooters& GetObjectProvider(TdxSection& ASection) const = 0;

private:
  // The section ADelta places away in the section list, none past the ends.
  TdxSection* Neighbour(int32_t ADelta) const;
  bool IsLinkedTo(int32_t ADelta, TzaDiveDizuHeaderFooterType AType) const;
  void PerformLink(int32_t ADelta, TzaDiveDizuHeaderFooterType AType, bool ALink);
  static void CopyObjectContent(const T& ASource, T& ATarget);

  std::array<int32_t, 3> FIndices{GetInvalidIndex(), GetInvalidIndex(), GetInvalidIndex()};
  std::vector<std::pair<T*, typename TdxSectionHeaderFooterBase::TRequestSectionIndexEvent::TToken>> FSubscriptions;
  bool FSubscribed = false;
};

class TdxSectionHeaders : public TdxSectionHeadersFooters<TdxSectionHeader> {
public:
  using TdxSectionHeadersFooters::TdxSectionHeadersFooters;

protected:
  TStories& GetObjectCache() const override;
  std::unique_ptr<TdxHistoryItem> CreateHistoryItem(TzaDiveDizuHeaderFooterType AType, int32_t APreviousIndex,
                                                    int32_t ANextIndex) const override;
  TdxSectionHeadersFooters& GetObjectProvider(TdxSection& ASection) const override;
};

class TdxSectionFooters : public TdxSectionHeadersFooters<TdxSectionFooter> {
public:
  using TdxSectionHeadersFooters::TdxSectionHeadersFooters;

protected:
  TStories& GetObjectCache() const override;
  std::unique_ptr<TdxHistoryItem> CreateHistoryItem(TzaDiveDizuHeaderFooterType AType, int32_t APreviousIndex,
                                                    int32_t ANextIndex) const override;
  TdxSectionHeadersFooters& GetObjectProvider(TdxSection& ASection) const override;
};

// The change of which story of a kind a section shows. Undo and redo find the
// section by its index and report the layout change over its runs.
template <class TValue>
class TdxSectionHeaderFooterIndexChangedHistoryItem : public TdxHistoryItem {
public:
  TdxSectionHeaderFooterIndexChangedHistoryItem(TdxSection& ASection, TzaDiveDizuHeaderFooterType AType,
                                                TValue APreviousIndex, TValue ANextIndex);

  int32_t FSectionIndex;
  TzaDiveDizuHeaderFooterType FType;
  TValue FPreviousIndex;
  TValue FNextIndex;

protected:
  void UndoCore() override { ReplaceHeaderFooter(FPreviousIndex); }
  void RedoCore() override { ReplaceHeaderFooter(FNextIndex); }
  virtual void ReplaceHeaderFooter(TValue AIndex);
  virtual void ApplyChanges(TdxSection& ASection);
  virtual void SetCurrentHeaderFooterIndex(TdxSection& ASection, TValue AIndex) = 0;
};

class TdxSectionPageHeaderIndexChangedHistoryItem : public TdxSectionHeaderFooterIndexChangedHistoryItem<int32_t> {
public:
  using TdxSectionHeaderFooterIndexChangedHistoryItem::TdxSectionHeaderFooterIndexChangedHistoryItem;

protected:
  void SetCurrentHeaderFooterIndex(TdxSection& ASection, int32_t AIndex) override;
};

class TdxSectionPageFooterIndexChangedHistoryItem : public TdxSectionHeaderFooterIndexChangedHistoryItem<int32_t> {
public:
  using TdxSectionHeaderFooterIndexChangedHistoryItem::TdxSectionHeaderFooterIndexChangedHistoryItem;

protected:
  void SetCurrentHeaderFooterIndex(TdxSection& ASection, int32_t AIndex) override;
};

// A section of the full document: its page, margins, columns, general settings,
// page and line numbering and note settings, and the headers and footers it shows.
// A change of its properties concerns the runs of its paragraphs.
class TdxSection : public TdxSimpleSection, public IdxTextForm {
public:
  explicit TdxSection(TdxDocumentModel* ADocumentModel);

  // Values, headers and footers of another section of the same document, then its range.
  void CopyFrom(const TdxCustomSection& ASection) override;
  // A section break at the copy manager's target position in the target's main story;
  // the target section before it takes this section's values, last paragraph
  // formatting, headers and footers. Answers that section.
  TdxSection* Copy(TdxCustomDocumentModelCopyManager& ACopyManager);
  // The eight property values of a section of any document, each an undoable change.
  void CopyValuesFrom(const TdxSection& ASection);
  // Headers, then footers, of a section of another document: linked kinds stay linked,
  // stored stories arrive as copies.
  void CopyHeadersFootersFrom(TdxSection& ASection);
  std::u16string ToString() const override { return u"TdxSection"; }
  void SubscribeInnerObjectsEvents() override;
  void UnsubscribeInnerObjectsEvents() override;
  void SubscribeHeadersFootersEvents() override;
  void UnsubscribeHeadersFootersEvents() override;

  TdxDocumentModel* GetDocumentModel() const;
  TdxSectionMargins& Margins() const { return *FMargins; }
  TdxSectionColumns& Columns() const { return *FColumns; }
  TdxSectionPage& Page() const { return *FPage; }
  TdxSectionGeneralSettings& GeneralSettings() const { return *FGeneralSettings; }
  TdxSectionPageNumbering& PageNumbering() const { return *FPageNumbering; }
  TdxSectionLineNumbering& LineNumbering() const { return *FLineNumbering; }
  TdxSectionFootNote& FootNote() const { return *FFootNote; }
  TdxSectionFootNote& EndNote() const { return *FEndNote; }
  // From the first run of the first paragraph to the last run of the last one, in
  // the main story; none while the first paragraph index is negative.
  void OnObtainAffectedRange(TdxObtainAffectedRangeEventArgs& E) const;
  TdxSectionHeaders& Headers() { return FHeaders; }
  const TdxSectionHeaders& Headers() const { return FHeaders; }
  TdxSectionFooters& Footers() { return FFooters; }
  const TdxSectionFooters& Footers() const { return FFooters; }
  // The stories stored: first, odd and even headers, then first, odd and even footers.
  std::vector<TdxContentTypeBase*> GetHeadersFooters() const;
  // Each stored story, as the piece tables report themselves.
  void AddPieceTables(std::vector<TdxCustomPieceTable*>& AResult, bool AIncludeUnreferenced) const;
  // Any stored story has content, whatever the first-page and odd/even settings say.
  bool GetHasNonEmptyHeadersOrFooters() const;

  // What the pages show: the first-page story only with a different first page, the
  // even-page story only with different odd and even pages (else the odd one).
  TdxSectionHeader* GetFirstPageHeader() const;
  TdxSectionFooter* GetFirstPageFooter() const;
  TdxSectionHeader* GetInnerOddPageHeader() const { return FHeaders.GetObject(TzaDiveDizuHeaderFooterType::Odd); }
  TdxSectionFooter* GetInnerOddPageFooter() const { return FFooters.GetObject(TzaDiveDizuHeaderFooterType::Odd); }
  TdxSectionHeader* GetEvenPageHeader() const;
  TdxSectionFooter* GetEvenPageFooter() const;
  TdxSectionHeader* GetInnerFirstPageHeader() const { return FHeaders.GetObject(TzaDiveDizuHeaderFooterType::First); }
  TdxSectionFooter* GetInnerFirstPageFooter() const { return FFooters.GetObject(TzaDiveDizuHeaderFooterType::First); }
  TdxSectionHeader* GetInnerEvenPageHeader() const { return FHeaders.GetObject(TzaDiveDizuHeaderFooterType::Even); }
  TdxSectionFooter* GetInnerEvenPageFooter() const { return FFooters.GetObject(TzaDiveDizuHeaderFooterType::Even); }
  // The stored indexes, read and written without an undo item.
  int32_t GetInnerFirstPageHeaderIndex() const { return FHeaders.GetObjectIndex(TzaDiveDizuHeaderFooterType::First); }
  int32_t GetInnerOddPageHeaderIndex() const { return FHeaders.GetObjectIndex(TzaDiveDizuHeaderFooterType::Odd); }
  int32_t GetInnerEvenPageHeaderIndex() const { return FHeaders.GetObjectIndex(TzaDiveDizuHeaderFooterType::Even); }
  int32_t GetInnerFirstPageFooterIndex() const { return FFooters.GetObjectIndex(TzaDiveDizuHeaderFooterType::First); }
  int32_t GetInnerOddPageFooterIndex() const { return FFooters.GetObjectIndex(TzaDiveDizuHeaderFooterType::Odd); }
  int32_t GetInnerEvenPageFooterIndex() const { return FFooters.GetObjectIndex(TzaDiveDizuHeaderFooterType::Even); }
  void SetInnerFirstPageHeaderIndex(int32_t AValue) { FHeaders.SetObjectIndex(TzaDiveDizuHeaderFooterType::First, AValue); }
  void SetInnerOddPageHeaderIndex(int32_t AValue) { FHeaders.SetObjectIndex(TzaDiveDizuHeaderFooterType::Odd, AValue); }
  void SetInnerEvenPageHeaderIndex(int32_t AValue) { FHeaders.SetObjectIndex(TzaDiveDizuHeaderFooterType::Even, AValue); }
  void SetInnerFirstPageFooterIndex(int32_t AValue) { FFooters.SetObjectIndex(TzaDiveDizuHeaderFooterType::First, AValue); }
  void SetInnerOddPageFooterIndex(int32_t AValue) { FFooters.SetObjectIndex(TzaDiveDizuHeaderFooterType::Odd, AValue); }
  void SetInnerEvenPageFooterIndex(int32_t AValue) { FFooters.SetObjectIndex(TzaDiveDizuHeaderFooterType::Even, AValue); }
  // The stored one of the same kind.
  TdxSectionHeader* GetCorrespondingHeader(const TdxSectionFooter& AFooter) const {
    return FHeaders.GetObject(AFooter.Type());
  }
  TdxSectionFooter* GetCorrespondingFooter(const TdxSectionHeader& AHeader) const {
    return FFooters.GetObject(AHeader.Type());
  }

  // The neighbours in the section list, none at the ends or outside it.
  TdxSection* GetPreviousSection() const;
  TdxSection* GetNextSection() const;
  // The position in the document's section list, -1 outside it.
  int32_t GetIndex() const;
  // Every property object takes its cache's default values, undoably: item 0, the
  // default footnote and the default endnote.
  void Reset();
  // The column count with equal widths, else the number of column entries.
  int32_t GetActualColumnsCount() const;
  // Every paragraph hidden, also when there is none.
  bool IsHidden() const;

private:
  // The eight property objects in their order.
  template <class F>
  void ForEachProperties(F&& AAction) const;
  // Each of the eight with its counterpart in ASection.
  template <class F>
  void ForEachPropertiesWith(const TdxSection& ASection, F&& AAction);

  std::unique_ptr<TdxSectionMargins> FMargins;
  std::unique_ptr<TdxSectionColumns> FColumns;
  std::unique_ptr<TdxSectionPage> FPage;
  std::unique_ptr<TdxSectionGeneralSettings> FGeneralSettings;
  std::unique_ptr<TdxSectionPageNumbering> FPageNumbering;
  std::unique_ptr<TdxSectionLineNumbering> FLineNumbering;
  std::unique_ptr<TdxSectionFootNote> FFootNote;
  std::unique_ptr<TdxSectionFootNote> FEndNote;
  TdxSectionHeaders FHeaders{this};
  TdxSectionFooters FFooters{this};
  // Subscribing again, as a redo that puts the section back does, adds no handler.
  bool FInnerObjectsSubscribed = false;
};

// A detached copy of a section's page size, margins and columns, to be written back
// to a section through the undoable setters.
class TdxSectionProperties {
public:
  explicit TdxSectionProperties(TdxSection& ASection);
  // The other copy's page and margins, and its section's current columns.
  TdxSectionProperties(const TdxSectionProperties& ASectionProperties);
  TdxSectionProperties& operator=(const TdxSectionProperties&) = delete;

  // Margins, then the columns in one batch of the columns object, then the page size.
  void CopyToSection(TdxSection& ASection) const;

  int32_t FPageWidth;
  int32_t FPageHeight;
  int32_t FLeftMargin;
  int32_t FRightMargin;
  int32_t FTopMargin;
  int32_t FBottomMargin;
  TdxColumnInfoCollection FColumnInfoCollection;
  bool FEqualWidthColumns;
  int32_t FColumnCount;
  TdxSection* FSection;
  int32_t FSpace;
};

class TdxSectionCollection : public TdxSimpleSectionCollection {
public:
  TdxSection* GetItem(int32_t AIndex) const {
    return static_cast<TdxSection*>(TdxSimpleSectionCollection::GetItem(AIndex));
  }
  TdxSection* First() const { return static_cast<TdxSection*>(TdxSimpleSectionCollection::First()); }
  TdxSection* Last() const { return static_cast<TdxSection*>(TdxSimpleSectionCollection::Last()); }
};

class TdxSectionEventArgs : public TdxEventArgs {
public:
  explicit TdxSectionEventArgs(int32_t ASectionIndex) : FSectionIndex(ASectionIndex) {}
  int32_t SectionIndex() const { return FSectionIndex; }

private:
  int32_t FSectionIndex;
};
