#pragma once

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationPieceTable.h"

class TdxSection;
class TdxSectionHeaderFooterBase;

// The text of a header or a footer of the section being read, into the story of that
// header or footer.
class TdxSectionHeaderFooterDestinationBase : public TdxDestinationPieceTable {
public:
  TdxSectionHeaderFooterDestinationBase(TdxRtfImporter& AImporter, TdxSectionHeaderFooterBase& AHeaderFooter,
                                        TdxSection& ASection);

  TdxSectionHeaderFooterBase& HeaderFooter() const { return FHeaderFooter; }
  TdxSection& Section() const { return FSection; }

private:
  TdxSectionHeaderFooterBase& FHeaderFooter;
  TdxSection& FSection;
};

template <class T>
class TdxSectionPageHeaderFooterDestination final : public TdxSectionHeaderFooterDestinationBase {
public:
  using TdxSectionHeaderFooterDestinationBase::TdxSectionHeaderFooterDestinationBase;
  TdxRtfDestinationPtr CreateClone() override {
    return std::make_shared<TdxSectionPageHeaderFooterDestination>(Importer(), HeaderFooter(), Section());
  }
};

class TdxSectionHeader;
class TdxSectionFooter;
using TdxSectionPageHeaderDestination = TdxSectionPageHeaderFooterDestination<TdxSectionHeader>;
using TdxSectionPageFooterDestination = TdxSectionPageHeaderFooterDestination<TdxSectionFooter>;

// "header", "headerl", "headerr", "headerf" and the footer kin: a new header or footer
// of the last section; with headers and footers disallowed the group is skipped.
void AddHeaderFooterKeywords(TdxKeywordTranslatorTable& ATable);
