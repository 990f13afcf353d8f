#pragma once

// Fields of a WordprocessingML story: simple fields (w:fldSimple), complex fields spread
// over runs (w:fldChar, w:instrText) and hyperlinks (w:hyperlink), all written as field
// marks at the importer's input position. Open fields wait on the story's field stack,
// which links nested fields to the field around them.

#include "formats/core/zaDiveDizu.DocumentFormats.DocumentFormatUtils.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.ImporterBase.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

class TdxHyperlinkInfo;

class TdxFieldDestinationBase : public TdxElementDestination {
public:
  explicit TdxFieldDestinationBase(TdxWordProcessingMLBaseImporter& AImporter);

protected:
  virtual void ProcessFieldBegin(bool ADisableUpdate);
  // A separator or end without an open field is ignored, and so is a second separator.
  virtual void ProcessFieldSeparator();
  virtual void ProcessFieldEnd();
  TdxImportFieldHelper& ImportFieldHelper() { return FImportFieldHelper; }

private:
  TdxImportFieldHelper FImportFieldHelper;
};

// w:fldSimple: the code in "instr", the result in the children.
class TdxFieldSimpleDestination : public TdxFieldDestinationBase {
public:
  using TdxFieldDestinationBase::TdxFieldDestinationBase;

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  // An empty "instr" leaves the children plain content.
  void ProcessElementOpen(TdxXmlReader& AReader) override;
  void ProcessElementClose(TdxXmlReader& AReader) override;

private:
  std::string FFieldCode;
};

// w:fldChar: begin, separate or end of a complex field.
class TdxFieldCharDestination : public TdxFieldDestinationBase {
public:
  using TdxFieldDestinationBase::TdxFieldDestinationBase;

  const TdxElementHandlerTable& GetElementHandlerTable() const override { return TdxElementHandlerTable::Empty(); }
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// w:hyperlink: a HYPERLINK field built from the attributes, the children its result.
// Where the document allows no hyperlinks, the children are plain content.
class TdxHyperlinkDestination : public TdxFieldDestinationBase {
public:
  using TAttributeHandler = void (*)(TdxWordProcessingMLBaseImporter& AImporter, TdxHyperlinkInfo& AInfo,
                                     const std::string& AValue);
  using TdxHyperlinkAttributeHandlerTable = std::unordered_map<std::string_view, TAttributeHandler>;

  explicit TdxHyperlinkDestination(TdxWordProcessingMLBaseImporter& AImporter);

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
  void ProcessElementClose(TdxXmlReader& AReader) override;

  static const TdxHyperlinkAttributeHandlerTable& GetAttributeHandlerTable();
  // Attributes without a handler (extensions of later versions) are ignored.
  virtual std::unique_ptr<TdxHyperlinkInfo> CreateHyperlinkInfo(TdxXmlReader& AReader);

private:
  bool FInsertField;
};
