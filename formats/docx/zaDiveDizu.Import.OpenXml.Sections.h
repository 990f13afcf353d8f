#pragma once

// w:sectPr: page, margins, columns, numbering of lines and pages, paper source, start
// type, alignment, direction, first page and note settings, read into the importer's
// current section. Each element's attributes are read as it opens.

#include "formats/docx/zaDiveDizu.Import.OpenXml.Destinations.h"
#include "model/zaDiveDizu.DocumentModel.SectionFormatting.h"

#include <memory>

class TdxSection;
class TdxSectionFootNote;

class TdxSectionDestinationBase : public TdxElementDestination {
public:
  using TdxElementDestination::TdxElementDestination;

  // The section the importer describes now.
  static TdxSection& CurrentSection(TdxWordProcessingMLBaseImporter& AImporter);
};

class TdxSectionDestination : public TdxSectionDestinationBase {
public:
  using TdxSectionDestinationBase::TdxSectionDestinationBase;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

// w:sectPr inside w:pPr: the section the paragraph ends.
class TdxInnerSectionDestination : public TdxSectionDestination {
public:
  using TdxSectionDestination::TdxSectionDestination;
};

// w:sectPr at the end of w:body: the last section.
class TdxLastSectionDestination : public TdxSectionDestination {
public:
  using TdxSectionDestination::TdxSectionDestination;
};

// A leaf of w:sectPr writing into the current section.
class TdxSectionLeafDestination : public TdxLeafElementDestination {
public:
  using TdxLeafElementDestination::TdxLeafElementDestination;

protected:
  TdxSection& Section() const { return TdxSectionDestinationBase::CurrentSection(GetImporter()); }
  // A twips attribute clamped by AClamp to the model's range, in model units; NoValue when absent.
  int32_t ReadLength(TdxXmlReader& AReader, std::string_view AName,
                     int32_t (*AClamp)(int64_t) = &TdxMarginsInfo::ClampDistance) const;
};

// w:cols. Unequal columns are collected while their w:col elements are read.
class TdxColumnsDestination : public TdxSectionLeafDestination {
public:
  // More columns than this are no page layout: a larger count is cut down to it and
  // further w:col elements are left out, so a file cannot make layout allocate bounds
  // for millions of columns.
  static constexpr int32_t MaxColumnCount = 63;

  using TdxSectionLeafDestination::TdxSectionLeafDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
  void ProcessElementClose(TdxXmlReader& AReader) override;

  TdxColumnInfoCollection* ColumnInfos() const { return FColumnInfos.get(); }

private:
  std::unique_ptr<TdxColumnInfoCollection> FColumnInfos;
};

// w:col: one column of an unequal layout.
class TdxColumnDestination : public TdxSectionLeafDestination {
public:
  TdxColumnDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxColumnInfoCollection& AColumnInfos)
      : TdxSectionLeafDestination(AImporter), FColumnInfos(&AColumnInfos) {}
  void ProcessElementOpen(TdxXmlReader& AReader) override;

private:
  TdxColumnInfoCollection* FColumnInfos;
};

#define ZADIVEDIZU_SECTION_LEAF(AName)                          \
  class AName : public TdxSectionLeafDestination {              \
  public:                                                       \
    using TdxSectionLeafDestination::TdxSectionLeafDestination; \
    void ProcessElementOpen(TdxXmlReader& AReader) override;    \
  };

ZADIVEDIZU_SECTION_LEAF(TdxSectionLineNumberingDestination)
ZADIVEDIZU_SECTION_LEAF(TdxSectionPageNumberingDestination)
ZADIVEDIZU_SECTION_LEAF(TdxSectionPaperSourceDestination)
ZADIVEDIZU_SECTION_LEAF(TdxSectionMarginsDestination)
ZADIVEDIZU_SECTION_LEAF(TdxSectionPageSizeDestination)
ZADIVEDIZU_SECTION_LEAF(TdxSectionTextDirectionDestination)
ZADIVEDIZU_SECTION_LEAF(TdxSectionVerticalAlignmentDestination)
ZADIVEDIZU_SECTION_LEAF(TdxSectionStartTypeDestination)
ZADIVEDIZU_SECTION_LEAF(TdxSectionDifferentFirstPageDestination)
// w:docGrid: a grid of lines ("lines", "linesAndChars", "snapToChars") takes its pitch.
ZADIVEDIZU_SECTION_LEAF(TdxSectionDocumentGridDestination)

#undef ZADIVEDIZU_SECTION_LEAF

// w:footnotePr and w:endnotePr: the note settings of a section (or of the document).
class TdxFootNotePropertiesDestinationBase : public TdxElementDestination {
public:
  TdxFootNotePropertiesDestinationBase(TdxWordProcessingMLBaseImporter& AImporter, TdxSectionFootNote& AFootNote)
      : TdxElementDestination(AImporter), FFootNote(&AFootNote) {}

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  virtual TdxDestinationPtr CreatePlacementDestination() = 0;
  virtual TdxDestinationPtr CreateNumberingFormatDestination() = 0;
  TdxSectionFootNote& FootNote() const { return *FFootNote; }

private:
  TdxSectionFootNote* FFootNote;
};

// The defaults tell footnotes from endnotes.
template <TdxFootNotePosition ADefaultPosition, TzaDiveDizuNumberingFormat ADefaultFormat>
class TdxNotePropertiesDestination : public TdxFootNotePropertiesDestinationBase {
public:
  using TdxFootNotePropertiesDestinationBase::TdxFootNotePropertiesDestinationBase;
  TdxDestinationPtr CreatePlacementDestination() override;
  TdxDestinationPtr CreateNumberingFormatDestination() override;
};

using TdxSectionLevelFootNotePropertiesDestination =
    TdxNotePropertiesDestination<TdxFootNotePosition::BottomOfPage, TzaDiveDizuNumberingFormat::Decimal>;
using TdxSectionLevelEndNotePropertiesDestination =
    TdxNotePropertiesDestination<TdxFootNotePosition::EndOfDocument, TzaDiveDizuNumberingFormat::LowerRoman>;
// The settings part's w:footnotePr and w:endnotePr read alike.
using TdxDocumentLevelFootNotePropertiesDestination = TdxSectionLevelFootNotePropertiesDestination;
using TdxDocumentLevelEndNotePropertiesDestination = TdxSectionLevelEndNotePropertiesDestination;

class TdxFootNotePropertiesLeafElementDestination : public TdxLeafElementDestination {
public:
  TdxFootNotePropertiesLeafElementDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxSectionFootNote& AFootNote)
      : TdxLeafElementDestination(AImporter), FFootNote(&AFootNote) {}

protected:
  TdxSectionFootNote& FootNote() const { return *FFootNote; }

private:
  TdxSectionFootNote* FFootNote;
};

class TdxFootNotePlacementDestination : public TdxFootNotePropertiesLeafElementDestination {
public:
  TdxFootNotePlacementDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxSectionFootNote& AFootNote,
                                  TdxFootNotePosition ADefaultPosition)
      : TdxFootNotePropertiesLeafElementDestination(AImporter, AFootNote), FDefaultPosition(ADefaultPosition) {}
  void ProcessElementOpen(TdxXmlReader& AReader) override;

private:
  TdxFootNotePosition FDefaultPosition;
};

class TdxFootNoteNumberingStartDestination : public TdxFootNotePropertiesLeafElementDestination {
public:
  using TdxFootNotePropertiesLeafElementDestination::TdxFootNotePropertiesLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

class TdxFootNoteNumberingFormatDestination : public TdxFootNotePropertiesLeafElementDestination {
public:
  TdxFootNoteNumberingFormatDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxSectionFootNote& AFootNote,
                                        TzaDiveDizuNumberingFormat ADefaultNumberingFormat)
      : TdxFootNotePropertiesLeafElementDestination(AImporter, AFootNote),
        FDefaultNumberingFormat(ADefaultNumberingFormat) {}
  void ProcessElementOpen(TdxXmlReader& AReader) override;

private:
  TzaDiveDizuNumberingFormat FDefaultNumberingFormat;
};

class TdxFootNoteNumberingRestartTypeDestination : public TdxFootNotePropertiesLeafElementDestination {
public:
  using TdxFootNotePropertiesLeafElementDestination::TdxFootNotePropertiesLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};
