#pragma once

// The header and footer references of w:sectPr: each opens the part it names and reads
// it, against the part's own relations, into a new header or footer of the current
// section.

#include "formats/docx/zaDiveDizu.Import.OpenXml.Document.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <string_view>

class TdxOpenXmlImporter;

// What header, footer and note parts and text boxes hold: paragraphs, tables and what a
// body holds besides.
TdxElementHandlerTable CreateStoryContentHandlerTable();

// w:headerReference and w:footerReference. The whole part is read while the element opens.
template <class T>
class TdxHeaderFooterReferenceDestinationBase : public TdxLeafElementDestination {
public:
  using TdxLeafElementDestination::TdxLeafElementDestination;

  // A missing id, an id naming no part, another root or an unknown type is an invalid file.
  void ProcessElementOpen(TdxXmlReader& AReader) override;

  // The root element of the part.
  virtual std::string_view GetRootPieceTableTag() const = 0;
  // A new object of that type in the current section, replacing one read before.
  virtual T& CreatePieceTable(TzaDiveDizuHeaderFooterType AType);
  virtual TdxDestinationPtr CreatePieceTableDestination(T& AHeaderFooter) = 0;

  // None or "default": odd pages; "first", "even"; anything else is an invalid file.
  TzaDiveDizuHeaderFooterType GetHeaderFooterTypeReference(std::string_view AType) const;
  // Only a package reader has parts to open: any other reader meets an invalid file.
  TdxOpenXmlImporter& GetImporter() const;
};

class TdxHeaderReferenceDestination : public TdxHeaderFooterReferenceDestinationBase<TdxSectionHeader> {
public:
  using TdxHeaderFooterReferenceDestinationBase::TdxHeaderFooterReferenceDestinationBase;
  std::string_view GetRootPieceTableTag() const override { return "hdr"; }
  TdxDestinationPtr CreatePieceTableDestination(TdxSectionHeader& AHeader) override;
};

class TdxFooterReferenceDestination : public TdxHeaderFooterReferenceDestinationBase<TdxSectionFooter> {
public:
  using TdxHeaderFooterReferenceDestinationBase::TdxHeaderFooterReferenceDestinationBase;
  std::string_view GetRootPieceTableTag() const override { return "ftr"; }
  TdxDestinationPtr CreatePieceTableDestination(TdxSectionFooter& AFooter) override;
};

// w:hdr and w:ftr: opening makes the target's story the current one; closing completes
// it and brings the previous story back.
template <class T>
class TdxHeaderFooterDestinationBase : public TdxBodyDestinationBase {
public:
  using TdxBodyDestinationBase::TdxBodyDestinationBase;

  void ProcessElementOpen(TdxXmlReader& AReader) override;
  void ProcessElementClose(TdxXmlReader& AReader) override;
  virtual T& CalculateTargetHeaderFooter() const = 0;

private:
  T* FNewHeaderFooter = nullptr;
};

template <class T>
class TdxHeaderFooterDestination : public TdxHeaderFooterDestinationBase<T> {
public:
  using TdxHeaderFooterDestinationBase<T>::TdxHeaderFooterDestinationBase;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

class TdxHeaderDestination : public TdxHeaderFooterDestination<TdxSectionHeader> {
public:
  TdxHeaderDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxSectionHeader& AHeader)
      : TdxHeaderFooterDestination(AImporter), FHeader(&AHeader) {}
  TdxSectionHeader& CalculateTargetHeaderFooter() const override { return *FHeader; }

private:
  TdxSectionHeader* FHeader;
};

class TdxFooterDestination : public TdxHeaderFooterDestination<TdxSectionFooter> {
public:
  TdxFooterDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxSectionFooter& AFooter)
      : TdxHeaderFooterDestination(AImporter), FFooter(&AFooter) {}
  TdxSectionFooter& CalculateTargetHeaderFooter() const override { return *FFooter; }

private:
  TdxSectionFooter* FFooter;
};
