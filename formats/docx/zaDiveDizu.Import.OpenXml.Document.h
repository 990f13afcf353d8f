#pragma once

// The body of a WordprocessingML story: w:document, w:body, paragraphs, runs and their
// text, read into the importer's current piece table at its input position, so the
// same readers fill the main document and every other story.

#include "formats/docx/zaDiveDizu.Import.OpenXml.ImporterBase.h"

#include <cstdint>
#include <string>

class TdxParagraph;

// w:document: the root of the main part.
class TdxDocumentDestination : public TdxElementDestination {
public:
  explicit TdxDocumentDestination(TdxWordProcessingMLBaseImporter& AImporter) : TdxElementDestination(AImporter) {}

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

// w:background: the page colour.
class TdxDocumentBackgroundDestination : public TdxLeafElementDestination {
public:
  using TdxLeafElementDestination::TdxLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

class TdxDocumentVersionDestination : public TdxLeafElementDestination {
public:
  using TdxLeafElementDestination::TdxLeafElementDestination;
};

// What every block-level container reads besides its blocks: bookmarks, permissions,
// comment ranges, content controls and custom XML. Table cells, headers, footers,
// notes and text boxes build on it.
class TdxBodyDestinationBase : public TdxElementDestination {
public:
  using TdxElementDestination::TdxElementDestination;

  // Paragraphs read the same elements between their runs.
  static TdxElementHandlerTable CreateElementHandlerTable();
};

// w:body
class TdxBodyDestination : public TdxBodyDestinationBase {
public:
  using TdxBodyDestinationBase::TdxBodyDestinationBase;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

// w:p. A taken mc:Choice or mc:Fallback directly inside puts this destination on the
// stack again; the stack counts it, so the paragraph still ends only with its own element.
class TdxParagraphDestination : public TdxElementDestination {
public:
  static constexpr int32_t NoValue = TdxDestinationAndXmlBasedImporter::NoValue;
  // The numbering id of a w:numId of 0: numbering switched off.
  static constexpr int32_t NumberingOff = -2;

  explicit TdxParagraphDestination(TdxWordProcessingMLBaseImporter& AImporter);

  void ProcessElementClose(TdxXmlReader& AReader) override;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  bool IsChoiceNamespaceSupported(std::string_view ARequiresNamespaceUri) const override;

  virtual TdxDestinationPtr CreateParagraphPropertiesDestination();
  virtual void AddNumbering(TdxParagraph& AParagraph);
  // Without paragraphs in the capabilities a space stands for each paragraph mark.
  virtual bool SuppressInsertParagraph() const;
  virtual TdxParagraph& InsertParagraph();
  virtual void InsertSection();
  virtual void ApplyParagraphProperties(int32_t AParagraphIndex);

  // The top destination as a paragraph reader.
  static TdxParagraphDestination& GetThis(TdxWordProcessingMLBaseImporter& AImporter);
  // The Word 2010 namespaces of shapes and groups of shapes, whose Choice a paragraph and
  // a run read.
  static bool IsShapeNamespace(std::string_view ANamespaceUri);

  bool ShouldInsertSection() const { return FShouldInsertSection; }
  void SetShouldInsertSection(bool AValue) { FShouldInsertSection = AValue; }
  int32_t ListLevelIndex() const { return FListLevelIndex; }
  void SetListLevelIndex(int32_t AValue) { FListLevelIndex = AValue; }
  int32_t NumberingId() const { return FNumberingId; }
  void SetNumberingId(int32_t AValue) { FNumberingId = AValue; }
  // The mark is a tracked deletion (w:del or w:moveFrom in its w:rPr).
  void SetMarkDeleted() { FMarkDeleted = true; }

private:
  TdxParagraph& ParagraphAt(int32_t AParagraphIndex) const;
  void InsertParagraphOrSpace();
  void ApplyFrameProperties(TdxParagraph& AParagraph);
  // A paragraph whose style numbering is switched off keeps no indent from that list.
  static void ResetListIndents(TdxParagraph& AParagraph);

  // A deleted paragraph that holds nothing outside a table is left out, as accepting
  // the deletion would; one with text keeps its mark, which a table may follow.
  bool IsDeletedWhole() const;

  bool FShouldInsertSection = false;
  bool FMarkDeleted = false;
  int32_t FStartLogPosition = 0;
  int32_t FListLevelIndex = NoValue;
  int32_t FNumberingId = NoValue;
};

// w:smartTag: its runs and nested tags belong to the paragraph.
class TdxSmartTagDestination : public TdxElementDestination {
public:
  using TdxElementDestination::TdxElementDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

// w:r. Opening it starts the run's formatting afresh.
class TdxRunDestination : public TdxElementDestination {
public:
  explicit TdxRunDestination(TdxWordProcessingMLBaseImporter& AImporter);

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  bool IsChoiceNamespaceSupported(std::string_view ARequiresNamespaceUri) const override;

protected:
  static TdxElementHandlerTable FillElementHandlerTable();
};

// w:ruby and its w:rubyBase: the base text reads as runs of its own. The phonetic guide
// above it (w:rt) has no place in the model and is left out.
class TdxRubyDestination : public TdxElementDestination {
public:
  using TdxElementDestination::TdxElementDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

// The leaves of run content: each inserts text or a mark at the input position.
class TdxRunContentDestination : public TdxLeafElementDestination {
public:
  using TdxLeafElementDestination::TdxLeafElementDestination;

protected:
  void InsertText(const std::u16string& AText) const;
};

// w:t
class TdxTextDestination : public TdxRunContentDestination {
public:
  using TdxRunContentDestination::TdxRunContentDestination;
  bool ProcessText(TdxXmlReader& AReader) override;

  // The node's text as the document holds it: outside xml:space="preserve" trimmed of
  // spaces and line ends and with inner tabs and line feeds as spaces; then every line
  // end (CR, LF or a pair of both) a line break, U+001E a hyphen and U+001F dropped.
  static std::u16string NormalizeText(std::u16string AText, bool APreserveSpace);
};

// w:cr
class TdxCarriageReturnDestination : public TdxRunContentDestination {
public:
  using TdxRunContentDestination::TdxRunContentDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// w:br: line, page and column breaks.
class TdxRunBreakDestination : public TdxRunContentDestination {
public:
  using TdxRunContentDestination::TdxRunContentDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// w:tab inside a run.
class TdxRunTabDestination : public TdxRunContentDestination {
public:
  using TdxRunContentDestination::TdxRunContentDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// w:sym: one character in a font of its own; the run's font stays for the text after it.
class TdxSymbolDestination : public TdxRunContentDestination {
public:
  using TdxRunContentDestination::TdxRunContentDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// w:separator: the separator line of note separators.
class TdxSeparatorDestination : public TdxRunContentDestination {
public:
  using TdxRunContentDestination::TdxRunContentDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};
