#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationHeaderFooter.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationSkip.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.Keywords.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <type_traits>

TdxSectionHeaderFooterDestinationBase::TdxSectionHeaderFooterDestinationBase(TdxRtfImporter& AImporter,
                                                                             TdxSectionHeaderFooterBase& AHeaderFooter,
                                                                             TdxSection& ASection)
    : TdxDestinationPieceTable(AImporter, static_cast<TdxPieceTable*>(AHeaderFooter.PieceTable())),
      FHeaderFooter(AHeaderFooter),
      FSection(ASection) {}

namespace {

using H = TzaDiveDizuHeaderFooterType;

template <class T>
TdxSectionHeadersFooters<T>& Container(TdxSection& ASection) {
  if constexpr (std::is_same_v<T, TdxSectionHeader>)
    return ASection.Headers();
  else
    return ASection.Footers();
}

// A new, empty one replaces any earlier one of the type.
template <class T, H AType>
void HeaderFooterKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  if (!IsInsideGroup(AImporter)) return;
  TdxDocumentModel& model = *AImporter.GetDocumentModel();
  if (!model.GetDocumentCapabilities()->HeadersFootersAllowed()) {
    AImporter.SetDestination(std::make_shared<TdxSkipDestination>(AImporter));
    return;
  }
  TdxSection& section = *model.GetSections()->Last();
  TdxSectionHeadersFooters<T>& container = Container<T>(section);
  container.Add(AType);
  AImporter.SetDestination(
      std::make_shared<TdxSectionPageHeaderFooterDestination<T>>(AImporter, *container.GetObject(AType), section));
}

using THeader = TdxSectionHeader;
using TFooter = TdxSectionFooter;

constexpr TdxKeywordTranslatorTable::TEntry HeaderFooterKeywords[] = {
    {"header", &HeaderFooterKeywordHandler<THeader, H::Odd>},
    {"headerr", &HeaderFooterKeywordHandler<THeader, H::Odd>},
    {"headerl", &HeaderFooterKeywordHandler<THeader, H::Even>},
    {"headerf", &HeaderFooterKeywordHandler<THeader, H::First>},
    {"footer", &HeaderFooterKeywordHandler<TFooter, H::Odd>},
    {"footerr", &HeaderFooterKeywordHandler<TFooter, H::Odd>},
    {"footerl", &HeaderFooterKeywordHandler<TFooter, H::Even>},
    {"footerf", &HeaderFooterKeywordHandler<TFooter, H::First>},
};

}  // namespace

void AddHeaderFooterKeywords(TdxKeywordTranslatorTable& ATable) { AddKeywordEntries(ATable, HeaderFooterKeywords); }
