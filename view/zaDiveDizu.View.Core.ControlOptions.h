#pragma once

#include "foundation/zaDiveDizu.Options.Export.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "foundation/zaDiveDizu.Options.h"
#include "view/zaDiveDizu.View.Core.DocumentServer.h"

#include <memory>
#include <vector>

// The options the control and the document server publish. Every group but the
// rulers and hyperlinks is the document model's own object, so that a setting made
// here acts on the document and the other way round; without a document server those
// groups read as null. The changes of the watched groups come out as changes of this
// object, so one subscriber hears every option change. Destroy it before the model.
class TzaDiveDizuControlOptionsBase : public TzaDiveDizuNotificationOptions {
public:
  ~TzaDiveDizuControlOptionsBase() override;

  const std::shared_ptr<IzaDiveDizuDocumentServer>& GetDocumentServer() const { return FDocumentServer; }

  // The document model's groups. A setter copies the values into the existing group.
  TdxAuthenticationOptions* GetAuthentication() const;
  void SetAuthentication(const TdxAuthenticationOptions& AValue) { AssignGroup(GetAuthentication(), AValue); }
  TdxAutoCorrectOptions* GetAutoCorrect() const;
  void SetAutoCorrect(const TdxAutoCorrectOptions& AValue) { AssignGroup(GetAutoCorrect(), AValue); }
  TzaDiveDizuBehaviorOptions* GetBehavior() const;
  void SetBehavior(const TzaDiveDizuBehaviorOptions& AValue) { AssignGroup(GetBehavior(), AValue); }
  TdxBookmarkOptions* GetBookmarks() const;
  void SetBookmarks(const TdxBookmarkOptions& AValue) { AssignGroup(GetBookmarks(), AValue); }
  TdxCopyPasteOptions* GetCopyPaste() const;
  void SetCopyPaste(const TdxCopyPasteOptions& AValue) { AssignGroup(GetCopyPaste(), AValue); }
  TdxDocumentCapabilitiesOptions* GetDocumentCapabilities() const;
  void SetDocumentCapabilities(const TdxDocumentCapabilitiesOptions& AValue) {
    AssignGroup(GetDocumentCapabilities(), AValue);
  }
  TdxDocumentSaveOptions* GetDocumentSaveOptions() const;
  void SetDocumentSaveOptions(const TdxDocumentSaveOptions& AValue) { AssignGroup(GetDocumentSaveOptions(), AValue); }
  TzaDiveDizuDocumentExportOptions* GetExport() const;
  void SetExport(const TzaDiveDizuDocumentExportOptions& AValue) { AssignGroup(GetExport(), AValue); }
  TzaDiveDizuDocumentImportOptions* GetImport() const;
  void SetImport(const TzaDiveDizuDocumentImportOptions& AValue) { AssignGroup(GetImport(), AValue); }
  TdxFieldOptions* GetFields() const;
  void SetFields(const TdxFieldOptions& AValue) { AssignGroup(GetFields(), AValue); }
  TdxFormattingMarkVisibilityOptions* GetFormattingMarkVisibility() const;
  void SetFormattingMarkVisibility(const TdxFormattingMarkVisibilityOptions& AValue) {
    AssignGroup(GetFormattingMarkVisibility(), AValue);
  }
  TzaDiveDizuLayoutOptions* GetLayout() const;
  void SetLayout(const TzaDiveDizuLayoutOptions& AValue) { AssignGroup(GetLayout(), AValue); }
  TzaDiveDizuMailMergeOptions* GetMailMerge() const;
  void SetMailMerge(const TzaDiveDizuMailMergeOptions& AValue) { AssignGroup(GetMailMerge(), AValue); }
  TdxPrintingOptions* GetPrinting() const;
  void SetPrinting(const TdxPrintingOptions& AValue) { AssignGroup(GetPrinting(), AValue); }
  TdxRangePermissionOptions* GetRangePermissions() const;
  void SetRangePermissions(const TdxRangePermissionOptions& AValue) { AssignGroup(GetRangePermissions(), AValue); }
  TdxDocumentSearchOptions* GetSearch() const;
  void SetSearch(const TdxDocumentSearchOptions& AValue) { AssignGroup(GetSearch(), AValue); }
  TdxSpellCheckerOptions* GetSpellChecker() const;
  void SetSpellChecker(const TdxSpellCheckerOptions& AValue) { AssignGroup(GetSpellChecker(), AValue); }
  TdxTableOptions* GetTableOptions() const;
  void SetTableOptions(const TdxTableOptions& AValue) { AssignGroup(GetTableOptions(), AValue); }

  // The formatting-mark visibility group's value; false without a document server.
  bool GetShowHiddenText() const;
  void SetShowHiddenText(bool AValue);

  // The groups of the control's window, owned here.
  TdxHorizontalRulerOptions* GetHorizontalRuler() const { return FHorizontalRuler.get(); }
  void SetHorizontalRuler(const TdxHorizontalRulerOptions& AValue) { FHorizontalRuler->Assign(&AValue); }
  TdxVerticalRulerOptions* GetVerticalRuler() const { return FVerticalRuler.get(); }
  void SetVerticalRuler(const TdxVerticalRulerOptions& AValue) { FVerticalRuler->Assign(&AValue); }
  TdxHyperlinkOptions* GetHyperlinks() const { return FHyperlinks.get(); }
  void SetHyperlinks(const TdxHyperlinkOptions& AValue) { FHyperlinks->Assign(&AValue); }

  // From control options: every group in a fixed order, then the base's
  // assignment; one notification for all of it.
  void Assign(const TzaDiveDizuNotificationOptions* ASource) override;

protected:
  explicit TzaDiveDizuControlOptionsBase(std::shared_ptr<IzaDiveDizuDocumentServer> ADocumentServer)
      : FDocumentServer(std::move(ADocumentServer)) {}

  void CreateInnerOptions() override;
  void SubscribeInnerOptions() override { SubscribeInnerOptionsEvents(); }
  virtual void SubscribeInnerOptionsEvents();
  virtual void UnsubscribeInnerOptionsEvents();

private:
  struct TSubscription {
    TzaDiveDizuNotificationOptions* Group;
    TzaDiveDizuNotificationOptionsChangedEvent::TToken Token;
  };

  TdxDocumentModel* DocumentModel() const;
  void CopyGroups(const TzaDiveDizuControlOptionsBase& ASource);
  // Nothing without a target: a control without a document server has no model group.
  static void AssignGroup(TzaDiveDizuNotificationOptions* ATarget, const TzaDiveDizuNotificationOptions& ASource) {
    if (ATarget) ATarget->Assign(&ASource);
  }

  std::shared_ptr<IzaDiveDizuDocumentServer> FDocumentServer;
  std::unique_ptr<TdxVerticalRulerOptions> FVerticalRuler;
  std::unique_ptr<TdxHorizontalRulerOptions> FHorizontalRuler;
  std::unique_ptr<TdxHyperlinkOptions> FHyperlinks;
  std::vector<TSubscription> FSubscriptions;
};
