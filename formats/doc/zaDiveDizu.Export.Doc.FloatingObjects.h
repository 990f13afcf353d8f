#pragma once

// Floating objects as the file keeps them: a shape address per anchor, a drawing
// shape per object and, for text boxes, the tables that tie each shape to its story.

#include "formats/doc/zaDiveDizu.Import.Doc.OfficeArtContent.h"
#include "formats/doc/zaDiveDizu.Import.Doc.StringTables.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TdxDocumentModelUnitConverter;
class TdxBinaryWriter;
class TdxFileInformationBlock;
class TdxFloatingObjectAnchorRun;
class TdxTextBoxFloatingObjectContent;

// How a text box's story continues in another shape.
struct TdxTextBoxReusableInfo {
  int32_t FNextItem = 0;
  int32_t FReusableChainLength = 0;

  static constexpr TdxTextBoxReusableInfo NonReusable() { return {1, 0}; }
  static constexpr TdxTextBoxReusableInfo LastInfoInChain() { return {-1, 0}; }
};

// One FTXBXS record of the text-box table.
class TdxFileTextBoxIdentifier {
public:
  static constexpr int32_t Size = 22;

  TdxFileTextBoxIdentifier(uint32_t AShapeIdentifier, bool AIsLastInChain)
      : FReusableInfo(AIsLastInChain ? TdxTextBoxReusableInfo::LastInfoInChain()
                                     : TdxTextBoxReusableInfo::NonReusable()),
        FShapeIdentifier(AShapeIdentifier) {}
  void Write(const TdxBinaryWriter& AWriter) const;

  const TdxTextBoxReusableInfo& ReusableInfo() const { return FReusableInfo; }
  uint32_t ShapeIdentifier() const { return FShapeIdentifier; }

private:
  TdxTextBoxReusableInfo FReusableInfo;
  bool FIsReusable = false;
  uint32_t FShapeIdentifier;
};

// The text boxes of one location (main document or headers) and their tables.
class TdxTextBoxesExporterState {
public:
  // Shape identifier to content, in ascending identifier order (the story order).
  using TTextBoxes = std::map<uint32_t, TdxTextBoxFloatingObjectContent*>;

  TTextBoxes FTextBoxes;
  std::vector<int32_t> FPositions;
  std::vector<TdxFileTextBoxIdentifier> FTextBoxesIdentifiers;
  TdxBreakDescriptorTable FBreakDescriptors;

  // The PLC: every position, then every record; nothing when empty.
  void WriteTextBoxesTable(const TdxBinaryWriter& AWriter) const;
};

class TdxTextBoxesExporter {
public:
  void SetState(TdxDocContentState AState);
  // Registers a text box met in the main document or the header/footer story and
  // answers its text identifier (1, 2, 3 ... per location); the internal error in any
  // other story and for a shape identifier registered twice.
  int32_t RegisterTextBoxFloatingObject(TdxTextBoxFloatingObjectContent& AContent, uint32_t AShapeIdentifier);
  // While a text-box story is written: a story starts at ACharacterPosition (relative).
  void AddTextBoxTableEntry(int32_t ACharacterPosition, uint32_t AShapeIdentifier, bool AIsLastInChain);
  // The text boxes of the story being written; none outside the text-box stories.
  const TdxTextBoxesExporterState::TTextBoxes* GetCurrentTextBoxes() const;
  // True when the text-box story being written holds at least one text box.
  bool ShouldInsertEmptyParagraph() const;
  // The end of the last text box's story: a position and the closing record.
  void FinishCurrentState(int32_t ACharacterPosition);
  // Every location with positions gets the document's last position.
  void FinishDocument(int32_t ALastCharacterPosition);
  // Main-document PLC and break table, then the headers' (empty ones with length 0).
  void ExportTextBoxesTables(TdxFileInformationBlock& AFib, const TdxBinaryWriter& AWriter) const;

  const TdxTextBoxesExporterState& MainDocument() const { return FMainDocument; }
  const TdxTextBoxesExporterState& HeaderDocument() const { return FHeaderDocument; }

private:
  TdxTextBoxesExporterState& ActiveState() const;

  TdxDocContentState FState = TdxDocContentState::MainDocument;
  TdxTextBoxesExporterState FMainDocument;
  TdxTextBoxesExporterState FHeaderDocument;
  TdxTextBoxesExporterState* FActiveState = nullptr;
};

// The shape addresses of the main document and of the header/footer story.
class TdxFileShapeAddressesExporter {
public:
  static constexpr uint32_t FirstMainDocumentShapeIdentifier = 1026;
  static constexpr uint32_t FirstHeaderShapeIdentifier = 2049;

  explicit TdxFileShapeAddressesExporter(const TdxDocumentModelUnitConverter& AUnitConverter)
      : FUnitConverter(AUnitConverter) {}
  virtual ~TdxFileShapeAddressesExporter() = default;

  void SetState(TdxDocContentState AState) { FState = AState; }
  // The identifier the next object of the current story gets.
  uint32_t GetNextShapeIdentifier() const;
  // Records the anchor's address at ACharacterPosition (relative) in the main
  // document and the header/footer story; other stories record nothing.
  virtual void ExportFloatingObjectProperties(const TdxFloatingObjectAnchorRun& ARun, int32_t ACharacterPosition,
                                              uint32_t AShapeIdentifier);
  // The tables with entries, with their FIB pairs.
  virtual void ExportFileShapeAddresses(TdxFileInformationBlock& AFib, const TdxBinaryWriter& AWriter) const;
  void Finish(int32_t ALastCharacterPosition);

  // The address of an anchored object: identifier, rectangle in twips and wrapping.
  static TdxFileShapeAddress CreateFileShapeAddress(const TdxFloatingObjectAnchorRun& ARun,
                                                    uint32_t AShapeIdentifier,
                                                    const TdxDocumentModelUnitConverter& AUnitConverter);

  const TdxFileShapeAddressTable& MainDocumentAddresses() const { return FMainDocumentAddresses; }
  const TdxFileShapeAddressTable& HeaderAddresses() const { return FHeaderAddresses; }

private:
  const TdxDocumentModelUnitConverter& FUnitConverter;
  TdxDocContentState FState = TdxDocContentState::MainDocument;
  TdxFileShapeAddressTable FMainDocumentAddresses;
  TdxFileShapeAddressTable FHeaderAddresses;
};

// How the writer treats a floating object's anchor in a story.
enum class TdxDocAnchorExport : uint8_t {
  Shape,          // registered: an address and, for a picture or text box, a drawing shape
  InlinePicture,  // a story without shapes: the picture is written inline at the anchor
  InlineText,     // a story without shapes: the text box's text is written at the anchor
  Nothing         // a story without shapes and no content to keep: only the anchor character
};

class TdxDocFloatingObjectsExporter {
public:
  TdxDocFloatingObjectsExporter(const TdxDocumentModelUnitConverter& AUnitConverter, TdxAlphaColor APageBackColor);
  ~TdxDocFloatingObjectsExporter();

  void SetState(TdxDocContentState AState);
  // Gives the anchored object its shape identifier, address and drawing shape, and
  // registers a text box's story; ACharacterPosition is relative to the story. For
  // an anchor whose GetAnchorExport is not Shape the writer keeps the content inline
  // instead: a text box registered there is the internal error.
  void RegisterFloatingObject(TdxFloatingObjectAnchorRun& ARun, int32_t ACharacterPosition);
  // Shape addresses, text-box tables and the drawing group into AWriter (the table
  // stream); the pictures' data into AEmbeddedWriter (the main stream).
  void ExportFloatingObjectsInfo(TdxFileInformationBlock& AFib, const TdxBinaryWriter& AWriter,
                                 const TdxBinaryWriter& AEmbeddedWriter);
  void Finish(int32_t ALastCharacterPosition);

  // Only the main document and the header/footer story hold shapes; elsewhere a
  // picture or text box is kept inline rather than lost.
  static bool StoryHoldsShapes(TdxDocContentState AState);
  static TdxDocAnchorExport GetAnchorExport(TdxDocContentState AState, const TdxFloatingObjectAnchorRun& ARun);
  TdxDocAnchorExport GetAnchorExport(const TdxFloatingObjectAnchorRun& ARun) const {
    return GetAnchorExport(FState, ARun);
  }
  // A text box's text for one run: its paragraphs joined by line breaks (0x000B), and the
  // text of each box anchored in it, at any depth, on lines of its own at its anchor.
  static std::u16string GetInlineText(const TdxTextBoxFloatingObjectContent& AContent);
  // The same for the text box of AAnchor, on lines apart from the text beside the anchor.
  static std::u16string GetInlineText(const TdxFloatingObjectAnchorRun& AAnchor);
  // What the drawing shape takes from the object (EMU, degrees, colours, text margins).
  static TdxOfficeArtShapeSource CreateShapeSource(const TdxFloatingObjectAnchorRun& ARun,
                                                   const TdxDocumentModelUnitConverter& AUnitConverter);

  TdxTextBoxesExporter& TextBoxesExporter() { return *FTextBoxesExporter; }
  const TdxFileShapeAddressesExporter& ShapeAddressesExporter() const { return *FShapeAddressesExporter; }
  TdxOfficeArtContent& ArtContent() { return *FArtContent; }

private:
  void ExportOfficeArtContent(TdxFileInformationBlock& AFib, const TdxBinaryWriter& AWriter,
                              const TdxBinaryWriter& AEmbeddedWriter);

  const TdxDocumentModelUnitConverter& FUnitConverter;
  TdxDocContentState FState = TdxDocContentState::MainDocument;
  std::unique_ptr<TdxOfficeArtContent> FArtContent;
  std::unique_ptr<TdxFileShapeAddressesExporter> FShapeAddressesExporter;
  std::unique_ptr<TdxTextBoxesExporter> FTextBoxesExporter;
};
