#pragma once

// The DOCX package writer: which parts a save writes and in which order, their
// relationships and content types, the root elements' namespaces, header, footer, note
// and web-settings parts, the pictures stored in the package, and the encrypted save.
// Topic splits: .Parts.cpp (package parts, relationships, content types), .Headers.cpp
// (headers, footers, notes), .Images.cpp (pictures), .Lists.cpp (numbering, defaults,
// settings, bookmarks, names), .Encryption.cpp (the encrypted save), .Charts.cpp (charts
// and the parts they came with); the DrawingML writer is .Drawing.cpp.

#include "formats/docx/zaDiveDizu.Export.OpenXml.Base.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class IdxOpenXMLDrawingObject;
class IdxOpenXMLDrawingObjectContent;
class TdxOpenXmlDocumentExporterOptions;
class TdxChartImage;
struct TdxChartPackagePart;
class TdxSectionHeaderFooterBase;
class TdxPictureFloatingObjectContent;
class TdxTextBoxFloatingObjectContent;
class TdxTextBoxProperties;

// Ordered (key, value) pairs; duplicates allowed, the first match wins.
class TdxPairStringList {
public:
  using TItem = std::pair<std::string, std::string>;

  void Add(std::string AKey, std::string AValue) { FItems.emplace_back(std::move(AKey), std::move(AValue)); }
  // Case-sensitive; false and an empty value when no key matches.
  bool TryGetValue(std::string_view AKey, std::string& AValue) const;
  bool Contains(std::string_view AKey) const;
  bool Empty() const { return FItems.empty(); }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

private:
  std::vector<TItem> FItems;
};

// What the part being written relates to beside the package's fixed parts: its pictures
// and its charts, each relationship id to the target part.
struct TdxPartRelations {
  TdxPairStringList Images;
  TdxPairStringList Charts;
  bool Empty() const { return Images.Empty() && Charts.Empty(); }
};

// A note to write and its index in the model's collection, which is its id.
template <class TNote>
struct TdxExportedNote {
  int32_t FIndex;
  TNote* FNote;
};

class TdxOpenXmlExporter : public TdxWordProcessingMLBaseExporter {
public:
  TdxOpenXmlExporter(TdxDocumentModel* ADocumentModel, std::shared_ptr<IdxExporterOptions> AOptions);
  ~TdxOpenXmlExporter() override;

  using TdxWordProcessingMLBaseExporter::Export;
  // The whole package; a document with a password is written as an encrypted package
  // (a compound file). Without an output stream raises "OutputStream is nil".
  void Export(TdxStream& AOutputStream) override;
  void Export() override;

  const TdxOpenXmlDocumentExporterOptions& GetOptions() const;
  void ExportBookmarkStart(TdxBookmark& ABookmark) override;
  void ExportBookmarkEnd(TdxBookmark& ABookmark) override;

  // Name limits.
  TdxString PrepareBookmarkName(const TdxString& AName);
  TdxString PrepareStyleName(const TdxString& AName);
  static TdxString CutNameToPermittedLength(const TdxString& AName, std::set<TdxString>& ANames, int32_t ALength);
  // Twips to EMU, truncated.
  static int64_t ModelUnitsToEMU(int64_t AValue);

  // Namespaces of the parts.
  static constexpr std::string_view WordProcessingNamespace =
      "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
  static constexpr std::string_view RelsNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  static constexpr std::string_view PackageRelsNamespace =
      "http://schemas.openxmlformats.org/package/2006/relationships";
  static constexpr std::string_view ContentTypesNamespace =
      "http://schemas.openxmlformats.org/package/2006/content-types";
  static constexpr std::string_view WpsNamespace = "http://schemas.microsoft.com/office/word/2010/wordprocessingShape";
  static constexpr std::string_view McNamespace = "http://schemas.openxmlformats.org/markup-compatibility/2006";
  static constexpr std::string_view W10Namespace = "urn:schemas-microsoft-com:office:word";
  static constexpr std::string_view VmlNamespace = "urn:schemas-microsoft-com:vml";
  static constexpr std::string_view OfficeNamespace = "urn:schemas-microsoft-com:office:office";
  static constexpr std::string_view Wp14Namespace =
      "http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing";
  static constexpr std::string_view WpNamespace =
      "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
  static constexpr std::string_view DrawingMLNamespace = "http://schemas.openxmlformats.org/drawingml/2006/main";
  static constexpr std::string_view DrawingMLPictureNamespace =
      "http://schemas.openxmlformats.org/drawingml/2006/picture";
  static constexpr std::string_view XmlNamespace = "http://www.w3.org/XML/1998/namespace";

protected:
  // Package (.Parts.cpp).
  TdxZipArchiveWriter* GetPackage() override { return FPackage.get(); }
  virtual const TdxPairStringList& GetUsedContentTypes() const { return FUsedContentTypes; }
  virtual const TdxPairStringList& GetOverriddenContentTypes() const { return FOverriddenContentTypes; }
  virtual void AddCompressedPackages();
  virtual void ExportFootNotesAndEndNotes();
  virtual void ExportWebSettings();
  virtual std::unique_ptr<TdxMemoryStream> CreateWebSettingsContent();
  virtual void GenerateWebSettingsContent(TdxXmlWriter& AWriter);
  virtual void ExportFontTable();
  virtual void GenerateFontTableContent(TdxXmlWriter& AWriter);
  virtual void InitializeExport();
  virtual std::string CalcDocumentRelationId();
  virtual void ExportDocumentContent();
  virtual void ExportPackageRelations();
  virtual void ExportDocumentRelations();
  virtual void ExportHeaderFooterRelations(std::u16string_view AFileName);
  virtual void ExportContentTypes();
  virtual void ExportStyles();
  virtual void ExportNumbering();
  virtual void ExportSettings();
  virtual void GenerateDocumentRelationsContent(TdxXmlWriter& AWriter);
  virtual void GenerateDocumentRelations(TdxXmlWriter& AWriter);
  virtual void GenerateHeaderFooterRelationsContent(TdxXmlWriter& AWriter);
  virtual void GenerateDocumentXmlContent(TdxXmlWriter& AWriter);
  virtual void GeneratePackageRelationsContent(TdxXmlWriter& AWriter);
  virtual void GenerateContentTypesContent(TdxXmlWriter& AWriter);
  virtual void RegisterContentTypeOverride(std::string APartName, std::string AContentType);
  virtual void GenerateDocumentContent();
  virtual void RegisterNamespaces();
  virtual void ExportDocumentBackground();
  virtual void ExportDocumentVersion() {}

  // Pictures (.Images.cpp): the relationship id of a picture stored for the part being made.
  virtual std::string ExportImageData(TdxOfficeImage& AImage);
  virtual void ExportImageData(TdxInlinePictureRun& ARun);
  using TdxWordProcessingMLBaseExporter::ExportImageData;
  // v:imagedata with r:id.
  virtual void ExportImageReference(std::string_view ARelationId);
  void ExportImageReference(TdxInlinePictureRun& ARun) override;
  void ExportImageReference(TdxFloatingObjectAnchorRun& ARun) override;
  TdxPairStringList& GetImageRelationsTable() { return FPartRelationsStack.back()->Images; }
  TdxExportedImageTable& GetExportedImageTable() override { return *FExportedImageTableStack.back(); }
  TdxString GetImageExtension(TdxOfficeImage& AImage) override;
  std::vector<uint8_t> GetImageBytes(TdxOfficeImage& AImage) override;
  std::unique_ptr<TdxMemoryStream> GetImageBytesStream(TdxOfficeImage& AImage) override;

  // Charts (.Charts.cpp): the relationship id of the chart's part for the part being made;
  // the chart part and what it relates to are written once per save.
  virtual std::string ExportChartData(const TdxChartImage& AChart);

  // Settings (.Lists.cpp).
  virtual void GenerateStylesContent(TdxXmlWriter& AWriter);
  virtual void GenerateNumberingContent(TdxXmlWriter& AWriter);
  virtual void GenerateSettingsContent(TdxXmlWriter& AWriter);
  virtual void ExportSettingsCore();

  // Headers, footers and notes (.Headers.cpp).
  virtual std::string ExportHeader(TdxSectionHeader& AHeader);
  virtual std::string ExportFooter(TdxSectionFooter& AFooter);
  virtual std::string GenerateHeaderRelationId();
  virtual std::string GenerateFooterRelationId();
  virtual void ExportHeaderCore(TdxXmlWriter& AWriter, TdxSectionHeader& AHeader);
  virtual void ExportFooterCore(TdxXmlWriter& AWriter, TdxSectionFooter& AFooter);
  virtual void ExportHeaderReference(std::string_view AType, std::string_view ARelationId);
  virtual void ExportFooterReference(std::string_view AType, std::string_view ARelationId);
  void ExportFirstPageHeader(TdxSectionHeader& AHeader, bool ALinkedToPrevious) override;
  void ExportOddPageHeader(TdxSectionHeader& AHeader, bool ALinkedToPrevious) override;
  void ExportEvenPageHeader(TdxSectionHeader& AHeader, bool ALinkedToPrevious) override;
  void ExportFirstPageFooter(TdxSectionFooter& AFooter, bool ALinkedToPrevious) override;
  void ExportOddPageFooter(TdxSectionFooter& AFooter, bool ALinkedToPrevious) override;
  void ExportEvenPageFooter(TdxSectionFooter& AFooter, bool ALinkedToPrevious) override;
  virtual void PopulateExportedFootNotes();
  virtual void ExportFootNotes();
  virtual void GenerateFootNotesContent(TdxXmlWriter& AWriter);
  virtual void ExportFootNotesCore(TdxXmlWriter& AWriter);
  virtual void PopulateExportedEndNotes();
  virtual void ExportEndNotes();
  virtual void GenerateEndNotesContent(TdxXmlWriter& AWriter);
  virtual void ExportEndNotesCore(TdxXmlWriter& AWriter);
  void ExportFootNoteReference(TdxFootNoteRun& ARun) override;
  void ExportEndNoteReference(TdxEndNoteRun& ARun) override;

  // DrawingML (.Drawing.cpp).
  void WriteWp14DrawingStartElement(std::string_view AName);
  void WriteWpDrawingStartElement(std::string_view AName);
  void WriteADrawingStartElement(std::string_view AName);
  void WritePicDrawingStartElement(std::string_view AName);
  void WriteMcStartElement(std::string_view AName);
  void WriteWpsStartElement(std::string_view AName);
  void WriteWpDrawingEndElement();
  void WriteWp14DrawingEndElement();
  void WriteADrawingEndElement();
  void WritePicDrawingEndElement();
  void WriteMcEndElement();
  void WriteWpsEndElement();
  virtual void ExportImageAsDrawing(TdxInlinePictureRun& ARun);
  void ExportFloatingObjectAnchorRun(TdxFloatingObjectAnchorRun& ARun) override;
  void WriteFloatingObjectDrawing(IdxOpenXMLDrawingObject& AObject, IdxOpenXMLDrawingObjectContent& AContent);
  int32_t WriteFloatingObjectAnchor(IdxOpenXMLDrawingObject& AObject, TdxTextBoxFloatingObjectContent& AContent);
  void ExportFloatingObjectProperties(IdxOpenXMLDrawingObject& AObject, const TdxString& AName, int32_t AId);
  void ExportRelativeSize(IdxOpenXMLDrawingObject& AObject);
  void WriteFloatingObjectPercentPositionH2010(IdxOpenXMLDrawingObject& AObject);
  void WriteFloatingObjectPercentPositionV2010(IdxOpenXMLDrawingObject& AObject);

  // What the base writer leaves abstract.
  std::string ConvertBoolToString(bool AValue) override { return AValue ? "1" : "0"; }
  std::string GetWordProcessingMLValue(const TdxWordProcessingMLValue& AValue) override { return AValue.FOpenXmlValue; }
  using TdxWordProcessingMLBaseExporter::GetWordProcessingMLValue;
  std::string GetWordProcessingNamespace() override { return std::string(WordProcessingNamespace); }
  std::string GetWordProcessingPrefix() override { return "w"; }
  const TdxMLDictionary<TzaDiveDizuShapeRelativeHorizontalPosition>& GetHorizontalPositionTypeAttributeTable() override;
  const TdxMLDictionary<TzaDiveDizuShapeRelativeVerticalPosition>& GetVerticalPositionTypeAttributeTable() override;
  TdxString PrepareFontName(const TdxString& AName) override;
  bool ShouldExportHiddenText() const override { return true; }
  void ExportAbstractNumberingList(TdxAbstractNumberingList& AList, int32_t AIndex) override;
  void ExportNumberingList(TdxNumberingList& AList, int32_t AIndex) override;
  void ExportNumberFormatValue(const IdxListLevel& ALevel) override;
  void ExportParagraphListReference(TdxParagraph& AParagraph) override;
  void ExportParagraphStyleListReference(int32_t ANumberingListIndex, int32_t AListLevelIndex) override;
  void ExportDocumentDefaults() override;
  void ExportDocumentCharacterDefaults() override;
  void ExportDocumentParagraphDefaults() override;
  void ExportDocumentProtectionSettingsCore() override;
  void ExportStyleName(const TdxStyleBase& AStyle) override;

  // Whether the document's web settings have body margins (the part and w:divId).
  bool ShouldExportWebSettings() const;
  // Whether the document's font table has entries (the font table part).
  bool ShouldExportFontTable() const;

  TdxStream* FOutputStream = nullptr;
  std::unique_ptr<TdxZipArchiveWriter> FPackage;
  std::vector<std::unique_ptr<TdxPartRelations>> FPartRelationsStack;
  std::vector<std::unique_ptr<TdxExportedImageTable>> FExportedImageTableStack;
  TdxPairStringList FHyperlinkRelationsTable;
  TdxPairStringList FHeaderRelationsTable;
  TdxPairStringList FFooterRelationsTable;
  TdxPairStringList FFootNoteRelationsTable;
  TdxPairStringList FEndNoteRelationsTable;
  TdxPairStringList FUsedContentTypes;
  TdxPairStringList FOverriddenContentTypes;
  std::vector<TdxExportedNote<TdxFootNote>> FFootNotes;
  std::vector<TdxExportedNote<TdxEndNote>> FEndNotes;
  std::set<TdxString> FBookmarkNames;
  std::set<TdxString> FStyleNames;
  std::string FDocumentRelationId;
  int32_t FHeaderCounter = 0;
  int32_t FFooterCounter = 0;
  int32_t FChartCounter = 0;
  // The kept parts of charts written so far, by the name each is written under, and those
  // names in lower case.
  std::map<const TdxChartPackagePart*, std::string> FWrittenChartParts;
  std::set<std::string> FChartPartNames;
  // The theme part the charts came with, written for the document; empty without one.
  std::string FChartThemePart;
  std::vector<std::string> FIgnorableNamespaces;
  // Inside a text box's VML fallback, where the boxes it holds are VML only.
  bool FInTextBoxFallback = false;

private:
  void ExportPackage(TdxStream& AStream);
  void ExportEncryptedPackage(TdxStream& AStream, const TdxString& APassword);
  // One header or footer part with its own picture tables and relationships; the id
  // of the document's relationship to it.
  std::string ExportHeaderFooterPart(const std::u16string& AFileName, std::string_view AKind,
                                     const TXmlContentAction& AGenerate, const std::function<std::string()>& ARelationId,
                                     TdxPairStringList& ARelations);
  void ExportHeaderFooterCore(std::string_view ARootTag, TdxSectionHeaderFooterBase& AHeaderFooter);
  // Runs AExport, which adds the part AFileName, with picture tables of the part's own,
  // and relates the part's pictures in its own relationship part.
  void ExportPartWithOwnPictures(std::u16string_view AFileName, const std::function<void()>& AExport);
  void WriteHeaderFooterReference(std::string_view ATag, std::string_view AType, std::string_view ARelationId);
  // The XML of one part, with the content writer pointed at it while AGenerate runs.
  std::unique_ptr<TdxMemoryStream> CreatePartContent(const TXmlContentAction& AGenerate);
  void AddPart(std::u16string_view AFileName, const TXmlContentAction& AGenerate);
  // A Relationship element; AKind completes the officeDocument relationship type.
  void WriteRelationship(std::string_view AId, std::string_view AKind, std::string_view ATarget,
                         bool AExternal = false);
  void WriteRelationshipOfType(std::string_view AId, std::string_view AType, std::string_view ATarget,
                               bool AExternal = false);
  void WritePartRelationships(const TdxPartRelations& ARelations);

  // Charts (.Charts.cpp): the kept part under a name of its own in the charts' folder, with
  // what it relates to, the first time it is met; that name.
  std::string WriteChartPackagePart(const TdxChartPackagePart& APart);
  std::string UniqueChartPartName(std::string_view ASourceName);
  void WriteChartGraphic(std::string_view ARelationId);

  // DrawingML pieces (.Drawing.cpp).
  void ExportFloatingPicture(TdxFloatingObjectAnchorRun& ARun, TdxPictureFloatingObjectContent& AContent);
  void ExportFloatingTextBox(TdxFloatingObjectAnchorRun& ARun, TdxTextBoxFloatingObjectContent& AContent);
  void WriteGraphic(std::string_view AUri, const std::function<void()>& AContent);
  void WritePictureGraphic(IdxOpenXMLDrawingObject& AObject, IdxOpenXMLDrawingObjectContent& AContent, int32_t AId);
  void WriteTextBoxGraphic(IdxOpenXMLDrawingObject& AObject, TdxTextBoxFloatingObjectContent& AContent);
  void ExportFloatingObjectAnchorAttributes(IdxOpenXMLDrawingObject& AObject);
  void ExportDistance(std::string_view AName, bool AUse, int32_t AValue);
  void WriteFloatingObjectPositionH(IdxOpenXMLDrawingObject& AObject);
  void WriteFloatingObjectPositionV(IdxOpenXMLDrawingObject& AObject);
  void WriteFloatingObjectPosition(std::string_view ATag, std::string_view ARelativeFrom, bool AAligned,
                                   std::string_view AAlignment, int32_t AOffset);
  void WriteFloatingObjectPercentPosition(std::string_view ATag, std::string_view ARelativeFrom,
                                          std::string_view APercentTag, int32_t APercentOffset,
                                          const std::function<void()>& AFallback);
  void WriteExtentAttributes(const TdxSize& ASize);
  void ExportEffectExtent(IdxOpenXMLDrawingObject& AObject);
  void ExportTextWrap(IdxOpenXMLDrawingObject& AObject);
  void ExportShapeProperties(IdxOpenXMLDrawingObject& AObject);
  void ExportFill(TdxAlphaColor AColor);
  void WriteRelativeSize(std::string_view ATag, std::string_view ARelativeFrom, std::string_view APercentTag,
                         int32_t AValue);
  void ExportTextBoxBodyProperties(const TdxTextBoxProperties& AProperties);
  int32_t ModelUnitsToEmu(int32_t AValue) const;
};

// The DOCX entry of the export registry and its save-path exporter.
class TdxOpenXmlDocumentExporter : public IdxExporter {
public:
  TdxFileDialogFilterPtr Filter() const override { return TdxFileDialogFilter::OpenXml(); }
  TzaDiveDizuDocumentFormat Format() const override { return TzaDiveDizuDocumentFormat::OpenXml; }
  bool SupportsEncryption() const override { return true; }
  std::shared_ptr<IdxExporterOptions> SetupSaving() const override;
  bool SaveDocument(TdxDocumentModel* ADocumentModel, TdxStream& AStream, IdxExporterOptions* AOptions) override;
};

class TdxExportOpenXmlFormat : public TdxExportFileFormat {
public:
  TzaDiveDizuDocumentFormat GetDocumentFormat() const override { return TzaDiveDizuDocumentFormat::OpenXml; }
  // None for a model that is not a full document model.
  std::unique_ptr<TdxCustomDocumentModelExporter> GetExporter(TdxCustomDocumentModel* ADocumentModel,
                                                              std::shared_ptr<IdxExporterOptions> AOptions) override;
  std::shared_ptr<IdxExporter> GetDocumentExporter() override { return std::make_shared<TdxOpenXmlDocumentExporter>(); }
};

void RegisterOpenXmlExportFormat();
void UnregisterOpenXmlExportFormat();
