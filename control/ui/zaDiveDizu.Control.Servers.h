#pragma once

// The inner control, servers, view repository and options that bind the concrete
// editing control to the inner-control framework.

#include "control/zaDiveDizu.Control.InnerControl.h"
#include "control/zaDiveDizu.Control.InternalDocumentServer.h"
#include "control/zaDiveDizu.Control.Options.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <array>
#include <string_view>

class TdxCustomDiveDizuControl;

// Mail-merge options in the document API's form, for either server below.
struct TzaDiveDizuNativeMailMerge {
  static std::shared_ptr<IzaDiveDizuMailMergeOptions> CreateOptions();
  // The field engine's copy of API options; for options of another class, the defaults.
  static std::unique_ptr<TdxMailMergeOptions> GetOptions(const IzaDiveDizuMailMergeOptions* AOptions);
};

class TzaDiveDizuCustomInnerControl : public TdxInnerDiveDizuControl {
public:
  using TdxInnerDiveDizuControl::TdxInnerDiveDizuControl;
  std::shared_ptr<IzaDiveDizuMailMergeOptions> CreateMailMergeOptions() override {
    return TzaDiveDizuNativeMailMerge::CreateOptions();
  }
  std::unique_ptr<TdxMailMergeOptions> GetMailMergeOptions(const IzaDiveDizuMailMergeOptions* AOptions) override {
    return TzaDiveDizuNativeMailMerge::GetOptions(AOptions);
  }
};

// The concrete control's inner control: the search and dialog commands, the password
// query of encrypted documents and the export hook reach the control.
class TzaDiveDizuInnerControl : public TzaDiveDizuCustomInnerControl {
public:
  TzaDiveDizuInnerControl(TdxCustomDiveDizuControl& AControl, IdxInnerDiveDizuControlOwner* AOwner);
  // The control's handler first; when none answered, the query dialog.
  virtual bool GetEncryptionPassword(TdxString& APassword);
  void OnBeforeExport(void* ASender, TdxBeforeExportEventArgs& AArgs) override;

protected:
  void SubscribeDocumentModelEvents() override;

private:
  TdxCustomDiveDizuControl& FControl;
};

// A server for a document without a window; asked for a password it always asks the user.
class TzaDiveDizuInnerDocumentServer : public TdxInnerDiveDizuDocumentServer {
public:
  using TdxInnerDiveDizuDocumentServer::TdxInnerDiveDizuDocumentServer;
  std::shared_ptr<IzaDiveDizuMailMergeOptions> CreateMailMergeOptions() override {
    return TzaDiveDizuNativeMailMerge::CreateOptions();
  }
  std::unique_ptr<TdxMailMergeOptions> GetMailMergeOptions(const IzaDiveDizuMailMergeOptions* AOptions) override {
    return TzaDiveDizuNativeMailMerge::GetOptions(AOptions);
  }
  virtual bool GetEncryptionPassword(TdxString& APassword);

protected:
  void SubscribeDocumentModelEvents() override;
};

class TzaDiveDizuInternalDocumentServer : public TdxInternalDiveDizuDocumentServer {
public:
  // Over ADocumentModel (kept by the caller), or over a new empty document.
  static std::shared_ptr<TzaDiveDizuInternalDocumentServer> Create(TdxDocumentModel* ADocumentModel = nullptr);

protected:
  std::unique_ptr<TdxInnerDiveDizuDocumentServer> CreateInnerServer(TdxDocumentModel* ADocumentModel) override;
};

// Fixed indices: 0 print layout, 1 simple, 2 draft.
class TzaDiveDizuViewRepository : public TzaDiveDizuCustomViewRepository {
public:
  using TzaDiveDizuCustomViewRepository::TzaDiveDizuCustomViewRepository;
  TzaDiveDizuView* GetPrintLayoutView() const { return GetView(0); }
  TzaDiveDizuView* GetSimpleView() const { return GetView(1); }
  TzaDiveDizuView* GetDraftView() const { return GetView(2); }

protected:
  void CreateViews() override;
};

// The control's Options: the inherited groups, published in a fixed order.
class TzaDiveDizuControlOptions : public TzaDiveDizuControlCustomOptions {
public:
  struct TPublishedGroup {
    std::string_view Name;
    TzaDiveDizuNotificationOptions* (*Get)(const TzaDiveDizuControlOptions& AOptions);
  };
  static constexpr size_t PublishedGroupCount = 22;
  static const std::array<TPublishedGroup, PublishedGroupCount>& PublishedGroups();

protected:
  using TzaDiveDizuControlCustomOptions::TzaDiveDizuControlCustomOptions;
};
