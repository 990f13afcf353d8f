#pragma once

// Sections of the main story and the header and footer stories they show: the
// header and footer content types, the document-wide lists that own them and each
// section's choice of header and footer for first, odd and even pages.

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.SectionFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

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
    FItems.push_back(std::move(item));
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

// A header or a footer story.
class TdxSectionHeaderFooterBase : public TdxContentTypeBase {
public:
  explicit TdxSectionHeaderFooterBase(TzaDiveDizuHeaderFooterType AType) : FType(AType) {}

  bool GetIsMain() const override { return false; }
  bool GetIsHeaderFooter() const override { return true; }
  void FixLastParagraphOfLastSection(int32_t) override {}
  TzaDiveDizuHeaderFooterType Type() const { return FType; }

private:
  TzaDiveDizuHeaderFooterType FType;
};

class TdxSectionHeader : public TdxSectionHeaderFooterBase {
public:
  using TdxSectionHeaderFooterBase::TdxSectionHeaderFooterBase;
  bool GetIsHeader() const override { return true; }
};

class TdxSectionFooter : public TdxSectionHeaderFooterBase {
public:
  using TdxSectionHeaderFooterBase::TdxSectionHeaderFooterBase;
  bool GetIsFooter() const override { return true; }
};

class TdxHeaderCollection : public TdxContentTypeCollection<TdxSectionHeader> {};
class TdxFooterCollection : public TdxContentTypeCollection<TdxSectionFooter> {};

// Which header (or footer) a section shows on first, odd and even pages: indexes into
// the document-wide list, -1 where none is set. Consecutive sections may share one.
template <class T>
class TdxSectionHeadersFooters {
public:
  static constexpr int32_t GetInvalidIndex() { return -1; }

  int32_t GetObjectIndex(TzaDiveDizuHeaderFooterType AType) const { return FIndices[static_cast<size_t>(AType)]; }
  void SetObjectIndex(TzaDiveDizuHeaderFooterType AType, int32_t AIndex) {
    FIndices[static_cast<size_t>(AType)] = AIndex;
  }
  // The story shown for AType in AStories, none when unset.
  T* GetObject(const TdxContentTypeCollection<T>& AStories, TzaDiveDizuHeaderFooterType AType) const {
    const int32_t index = GetObjectIndex(AType);
    return index == GetInvalidIndex() ? nullptr : AStories.GetItem(index);
  }
  void CopyFrom(const TdxSectionHeadersFooters& ASource) { FIndices = ASource.FIndices; }

private:
  std::array<int32_t, 3> FIndices{GetInvalidIndex(), GetInvalidIndex(), GetInvalidIndex()};
};

class TdxSectionHeaders : public TdxSectionHeadersFooters<TdxSectionHeader> {};
class TdxSectionFooters : public TdxSectionHeadersFooters<TdxSectionFooter> {};

// A section of the full document: its page, margins, columns, general settings,
// page and line numbering and note settings, and the headers and footers it shows.
// A change of its properties concerns the runs of its paragraphs.
class TdxSection : public TdxSimpleSection, public IdxTextForm {
public:
  explicit TdxSection(TdxDocumentModel* ADocumentModel);

  // Values, headers and footers of another section of the same document, then its range.
  void CopyFrom(const TdxCustomSection& ASection) override;
  std::u16string ToString() const override { return u"TdxSection"; }
  void SubscribeInnerObjectsEvents() override;
  void UnsubscribeInnerObjectsEvents() override;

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
  // The stories shown: first, odd and even headers, then first, odd and even footers.
  std::vector<TdxContentTypeBase*> GetHeadersFooters() const;
  // Each shown story once, as the piece tables report themselves.
  void AddPieceTables(std::vector<TdxCustomPieceTable*>& AResult, bool AIncludeUnreferenced) const;
  bool HasNonEmptyHeadersOrFooters() const;

private:
  // The eight property objects in their order.
  template <class F>
  void ForEachProperties(F&& AAction) const;

  std::unique_ptr<TdxSectionMargins> FMargins;
  std::unique_ptr<TdxSectionColumns> FColumns;
  std::unique_ptr<TdxSectionPage> FPage;
  std::unique_ptr<TdxSectionGeneralSettings> FGeneralSettings;
  std::unique_ptr<TdxSectionPageNumbering> FPageNumbering;
  std::unique_ptr<TdxSectionLineNumbering> FLineNumbering;
  std::unique_ptr<TdxSectionFootNote> FFootNote;
  std::unique_ptr<TdxSectionFootNote> FEndNote;
  TdxSectionHeaders FHeaders;
  TdxSectionFooters FFooters;
};

class TdxSectionCollection : public TdxSimpleSectionCollection {
public:
  TdxSection* GetItem(int32_t AIndex) const {
    return static_cast<TdxSection*>(TdxSimpleSectionCollection::GetItem(AIndex));
  }
  TdxSection* First() const { return static_cast<TdxSection*>(TdxSimpleSectionCollection::First()); }
  TdxSection* Last() const { return static_cast<TdxSection*>(TdxSimpleSectionCollection::Last()); }
};
