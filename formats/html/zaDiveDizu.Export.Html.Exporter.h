#pragma once

// The HTML writer's entry: the registry entry, the save-path exporter, the document
// skeleton around the content, and the style sheet that gives every declaration
// text its class name.

#include "formats/html/zaDiveDizu.Export.Html.h"
#include "foundation/zaDiveDizu.Options.Export.h"
#include "foundation/zaDiveDizu.ServiceManager.h"
#include "model/zaDiveDizu.DocumentModel.Exporter.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class TdxFolderReplacement;
class TdxHtmlContentExporter;
class TdxOfficeImage;

// Where the content writer registers its CSS classes.
class IdxScriptContainer {
public:
  virtual ~IdxScriptContainer() = default;
  // The class name of the declaration text, registered on first use.
  virtual std::u16string RegisterCssClass(std::u16string_view ADeclarations) = 0;
  virtual void RegisterCommonCssStyle(std::u16string_view ADeclarations, std::u16string_view ATagName) = 0;
  virtual bool IsClientScriptBlockRegistered(std::u16string_view AKey) const = 0;
  virtual void RegisterClientScriptBlock(std::u16string_view AKey, std::u16string_view AScript) = 0;
};

// Gives each exported picture the address written into the document.
class IdxOfficeImageRepository {
public:
  virtual ~IdxOfficeImageRepository() = default;
  virtual std::u16string GetImageSource(TdxOfficeImage* AImage) = 0;
};

// Pictures through the document's URI provider service.
class TdxServiceBasedImageRepository : public IdxOfficeImageRepository {
public:
  TdxServiceBasedImageRepository(IdxServiceProvider* AServiceProvider, std::u16string ARelativeUri,
                                 std::u16string ARootUri)
      : FServiceProvider(AServiceProvider), FRootUri(std::move(ARootUri)), FRelativeUri(std::move(ARelativeUri)) {}
  // Empty without the service.
  std::u16string GetImageSource(TdxOfficeImage* AImage) override;

private:
  IdxServiceProvider* FServiceProvider;
  std::u16string FRootUri;
  std::u16string FRelativeUri;
};

// The style sheet. Declaration texts compare without regard to case; each distinct
// text has a name of its own, so two texts whose hashes collide never share a class.
class TdxStyleWebControl : public TdxHtmlGenericControl, public IdxScriptContainer {
public:
  TdxStyleWebControl();

  std::u16string RegisterCssClass(std::u16string_view ADeclarations) override;
  void RegisterCommonCssStyle(std::u16string_view ADeclarations, std::u16string_view ATagName) override;
  bool IsClientScriptBlockRegistered(std::u16string_view) const override { return true; }
  // Raises ENotSupportedException "RegisterClientScriptBlock".
  void RegisterClientScriptBlock(std::u16string_view AKey, std::u16string_view AScript) override;

  bool HasStyles() const { return !FStyles.empty(); }
  // One ".name{text}" line per class.
  virtual void RenderStyles(TdxHtmlTextWriter& AWriter);
  // One "tag {text}" line per common style.
  virtual void RenderTagStyles(TdxHtmlTextWriter& AWriter);

  // "cs" and the ELF hash of the upper-cased text in hexadecimal.
  static std::u16string CalculateClassName(std::u16string_view ADeclarations);

protected:
  void Render(TdxHtmlTextWriter& AWriter) override;

private:
  struct TRule {
    std::u16string Text;
    std::u16string Name;
  };
  std::u16string UniqueName(std::u16string AName);

  std::vector<TRule> FStyles;
  std::unordered_map<std::u16string, size_t> FStyleIndex;
  std::unordered_set<std::u16string> FClassNames;
  std::vector<TRule> FTagStyles;
  std::unordered_set<std::u16string> FTagStyleTexts;
};

// The document around the content: declaration, html, head with meta, title and
// style sheet, body.
class TdxHtmlExporterBase : public TdxDocumentModelExporter {
public:
  TdxHtmlExporterBase(TdxDocumentModel* ADocumentModel, std::shared_ptr<IdxExporterOptions> AOptions);
  ~TdxHtmlExporterBase() override;

  const std::u16string& FilesPath() const { return FFilesPath; }
  const std::u16string& RelativeUri() const { return FRelativeUri; }

protected:
  virtual void Initialize(const std::u16string& ATargetUri, bool AAbsolute);
  virtual std::unique_ptr<TdxHtmlGenericControl> CreateHtmlDocument(TdxHtmlTextWriter& AWriter,
                                                                    TdxHtmlGenericControl& ABody);
  virtual std::unique_ptr<TdxHtmlGenericControl> CreateTitle();
  virtual IdxScriptContainer* GetScriptContainer();
  virtual void ExportCore(TdxTextWriter& AWriter);
  virtual std::unique_ptr<TdxHtmlGenericControl> ExportBodyControl();
  virtual void ExportBodyContent(TdxWebControlBase& AParent) = 0;
  virtual void SetupBodyTag(TdxHtmlGenericControl& ABody);
  virtual void WriteHtmlDocumentPreamble(TdxHtmlTextWriter& AWriter);
  virtual bool EmbedImages() const = 0;
  virtual bool ExportToBodyTag() const = 0;
  virtual bool ExportStylesAsStyleTag() const = 0;
  virtual bool ExportStylesAsLink() const = 0;
  virtual const TdxEncoding& Encoding() const = 0;
  virtual bool UseHtml5() const { return false; }

  bool ShouldWriteStyles() const;
  void WriteStyles(TdxHtmlControl& AContainer);
  void WriteStyleLink(TdxHtmlControl& AContainer);
  IdxScriptContainer* ScriptContainer() const { return FScriptContainer; }
  IdxOfficeImageRepository* ImageRepository() const { return FImageRepository.get(); }
  IdxServiceProvider* ServiceProvider() const { return FServiceProvider; }

  // The whole document through a stream writer of the actual encoding.
  void ExportToStream(TdxStream& AStream);
  // After a complete export: the folder of the written files goes to the save, which puts
  // it in the place of the earlier save's after the page.
  void HandOverFiles();

private:
  std::u16string FFilesPath;
  // The folder the files are written into, until it is handed over.
  std::unique_ptr<TdxFolderReplacement> FFilesFolder;
  // What the written files' addresses start with: the relative address, or the folder's
  // own file address for absolute ones.
  std::u16string FFilesAddress;
  std::unique_ptr<IdxOfficeImageRepository> FImageRepository;
  std::u16string FRelativeUri;
  IdxScriptContainer* FScriptContainer = nullptr;
  IdxServiceProvider* FServiceProvider;
  std::unique_ptr<TdxStyleWebControl> FStyleControl;
  // Controls of the skeleton that live while it is rendered.
  std::vector<std::unique_ptr<TdxWebControlBase>> FSkeleton;
};

class TdxHtmlExporter : public TdxHtmlExporterBase {
public:
  // Without options the defaults apply.
  TdxHtmlExporter(TdxDocumentModel* ADocumentModel, std::shared_ptr<TdxHtmlDocumentExporterOptions> AOptions);
  ~TdxHtmlExporter() override;

  void Export(TdxStream& AStream) override;
  // The document as text; the caller owns the result.
  std::unique_ptr<TdxChunkedStringBuilder> ExportSaveMemory() override;
  using TdxHtmlExporterBase::Export;

protected:
  virtual std::unique_ptr<TdxHtmlContentExporter> CreateContentExporter(
      TdxDocumentModel* ADocumentModel, std::shared_ptr<TdxHtmlDocumentExporterOptions> AOptions);
  void ExportBodyContent(TdxWebControlBase& AParent) override;
  bool EmbedImages() const override { return FOptions->EmbedImages(); }
  bool ExportToBodyTag() const override { return FOptions->ExportRootTag() == TdxExportRootTag::Body; }
  bool ExportStylesAsStyleTag() const override;
  bool ExportStylesAsLink() const override;
  const TdxEncoding& Encoding() const override;
  bool UseHtml5() const override { return FOptions->UseHtml5(); }

private:
  std::shared_ptr<TdxHtmlDocumentExporterOptions> FOptions;
  std::unique_ptr<TdxHtmlContentExporter> FContentExporter;
};

class TdxHtmlDocumentExporter : public IdxExporter {
public:
  TdxFileDialogFilterPtr Filter() const override;
  TzaDiveDizuDocumentFormat Format() const override { return TzaDiveDizuDocumentFormat::Html; }
  bool SupportsEncryption() const override { return false; }
  std::shared_ptr<IdxExporterOptions> SetupSaving() const override;
  bool SaveDocument(TdxDocumentModel* ADocumentModel, TdxStream& AStream, IdxExporterOptions* AOptions) override;
};

class TdxExportHtmlFormat : public TdxExportFileFormat {
public:
  TzaDiveDizuDocumentFormat GetDocumentFormat() const override { return TzaDiveDizuDocumentFormat::Html; }
  // None for a model that is not a full document model.
  std::unique_ptr<TdxCustomDocumentModelExporter> GetExporter(TdxCustomDocumentModel* ADocumentModel,
                                                              std::shared_ptr<IdxExporterOptions> AOptions) override;
  std::shared_ptr<IdxExporter> GetDocumentExporter() override { return std::make_shared<TdxHtmlDocumentExporter>(); }
};

void RegisterHtmlExportFormat();
void UnregisterHtmlExportFormat();
