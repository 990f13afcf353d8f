#pragma once

// A document without a window: it owns one inner document server and is its owner.
// The events are raised synchronously at the end of each update and carry no sender;
// the service container is the document model's.

#include "control/zaDiveDizu.Control.InnerDocumentServer.h"
#include "foundation/zaDiveDizu.ServiceManager.h"
#include "platform/Platform.Variant.h"
#include "view/zaDiveDizu.Api.Layout.Painters.Document.h"

#include <memory>
#include <vector>

class TdxInternalDiveDizuDocumentServer;

// What a value handed back for a document variable may offer instead of being a server.
class IdxInternalDiveDizuDocumentServerProvider {
public:
  virtual ~IdxInternalDiveDizuDocumentServerProvider() = default;
  virtual std::shared_ptr<TdxInternalDiveDizuDocumentServer> GetInternalServer() = 0;
};

// Reference counted: held by std::shared_ptr, also inside a TdxVariant.
class TdxInternalDiveDizuDocumentServer : public IdxUnknown,
                                          public IzaDiveDizuDocumentLayoutProvider,
                                          public IdxDocumentServerOwner,
                                          public IdxServiceContainer,
                                          public IzaDiveDizuDocumentServer {
public:
  // For a model the server adopts it (the caller keeps it); without one it makes its own.
  static std::shared_ptr<TdxInternalDiveDizuDocumentServer> Create(TdxDocumentModel* ADocumentModel = nullptr);
  // Without an inner server until Initialize: every read gives nothing then.
  TdxInternalDiveDizuDocumentServer() = default;
  ~TdxInternalDiveDizuDocumentServer() override;
  TdxInternalDiveDizuDocumentServer(const TdxInternalDiveDizuDocumentServer&) = delete;
  TdxInternalDiveDizuDocumentServer& operator=(const TdxInternalDiveDizuDocumentServer&) = delete;

  // A server given as the value, or the one its provider gives; none for anything else.
  static std::shared_ptr<TdxInternalDiveDizuDocumentServer> TryConvertInternalDiveDizuDocumentServer(
      const TdxVariant& AValue);

  TdxInnerDiveDizuDocumentServer* GetInnerServer() const { return FInnerServer.get(); }

  // ---- IzaDiveDizuDocumentLayoutProvider: the inner server's layout ----
  // A plain inner server has no public document.
  IzaDiveDizuDocument* GetDocument() override { return nullptr; }
  TdxCalculationModeType GetLayoutCalculationMode() override;
  // Raises "Not implemented" while there is no layout.
  TdxDocumentLayout* GetDocumentLayout() override;
  TdxDocumentLayout* GetDocumentLayoutAsync() override;
  TdxEventToken AddDocumentLayoutInvalidated(TdxPageFormattedHandler AHandler) override;
  TdxEventToken AddPageFormatted(TdxPageFormattedHandler AHandler) override;
  TdxEventToken AddDocumentFormatted(TdxNotifyHandler AHandler) override;
  void RemoveDocumentLayoutInvalidated(TdxEventToken AToken) override;
  void RemovePageFormatted(TdxEventToken AToken) override;
  void RemoveDocumentFormatted(TdxEventToken AToken) override;
  void PerformPageSecondaryFormatting(TdxPage& APage) override;
  void WaitForPrimaryLayoutComplete() override;
  void BeginLayoutAccess() override;
  void EndLayoutAccess() override;

  // ---- IdxDocumentServerOwner ----
  void* GetControl() override { return nullptr; }
  std::unique_ptr<TdxMeasurementAndDrawingStrategy> CreateMeasurementAndDrawingStrategy(
      TdxDocumentModel* ADocumentModel) override;
  std::unique_ptr<TzaDiveDizuControlOptionsBase> CreateOptions(
      const std::shared_ptr<IzaDiveDizuDocumentServer>& ADocumentServer) override;
  void RaiseDeferredEvents(const TdxDocumentModelChangeActions& AChangeActions) override;
  // Servers for other models (mail-merge records and targets), not initialised. This
  // server owns them: they go with it.
  IzaDiveDizuDocumentContainer* CreateDocumentServer(TdxDocumentModel* ADocumentModel);
  IzaDiveDizuDocumentContainer* CreateDocumentContainer(TdxDocumentModel* ADocumentModel) {
    return CreateDocumentServer(ADocumentModel);
  }

  // ---- IdxServiceContainer: the model's ----
  using IdxServiceContainer::GetService;
  std::shared_ptr<void> GetService(std::type_index AServiceType) override;
  void AddService(std::type_index AServiceType, std::shared_ptr<void> AServiceInstance) override;
  void AddService(std::type_index AServiceType, std::shared_ptr<void> AServiceInstance, bool APromote) override;
  void AddService(std::type_index AServiceType, IdxServiceCreatorCallback& ACallback) override;
  void AddService(std::type_index AServiceType, IdxServiceCreatorCallback& ACallback, bool APromote) override;
  void RemoveService(std::type_index AServiceType) override;
  void RemoveService(std::type_index AServiceType, bool APromote) override;

  // ---- IzaDiveDizuDocumentServer: the inner server's ----
  TdxDocumentModel* GetDocumentModel() const override;
  bool GetIsUpdateLocked() const override;
  TdxBatchUpdateHelper* GetBatchUpdateHelper() const override;
  void BeginUpdate() override;
  void EndUpdate() override;
  void CancelUpdate() override;
  float GetDpiX() const;
  float GetDpiY() const;
  bool GetModified() const;
  void SetModified(bool AValue);
  TdxString GetText() const;
  void SetText(const TdxString& AValue);
  TdxString GetRtfText() const;
  void SetRtfText(const TdxString& AValue);
  TdxString GetHtmlText() const;
  void SetHtmlText(const TdxString& AValue);
  bool CreateNewDocument();
  // Automatic starts the inner server's own background layout, Manual drops it.
  void SetLayoutCalculationMode(TdxCalculationModeType AValue);
  TzaDiveDizuControlOptionsBase* GetOptions() const;
  // Loads, saves and merges of the inner server; nothing without one.
  virtual void LoadDocument(TdxStream& AStream, TzaDiveDizuDocumentFormat ADocumentFormat);
  virtual void LoadDocument(const TdxString& AFileName);
  virtual void LoadDocument(const TdxString& AFileName, TzaDiveDizuDocumentFormat ADocumentFormat);
  virtual void LoadDocumentTemplate(TdxStream& AStream, TzaDiveDizuDocumentFormat ADocumentFormat);
  virtual void LoadDocumentTemplate(const TdxString& AFileName);
  virtual void LoadDocumentTemplate(const TdxString& AFileName, TzaDiveDizuDocumentFormat ADocumentFormat);
  virtual void SaveDocument(TdxStream& AStream, TzaDiveDizuDocumentFormat ADocumentFormat);
  virtual void SaveDocument(const TdxString& AFileName, TzaDiveDizuDocumentFormat ADocumentFormat);
  std::shared_ptr<IzaDiveDizuMailMergeOptions> CreateMailMergeOptions();
  void MailMerge(TdxDocumentModel& ATargetModel);
  void MailMerge(const IzaDiveDizuMailMergeOptions* AOptions, TdxDocumentModel& ATargetModel);
  void MailMerge(const TdxString& AFileName, TzaDiveDizuDocumentFormat AFormat);
  void MailMerge(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat);
  void MailMerge(const IzaDiveDizuMailMergeOptions* AOptions, const TdxString& AFileName,
                 TzaDiveDizuDocumentFormat AFormat);
  void MailMerge(const IzaDiveDizuMailMergeOptions* AOptions, TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat);

  // The inner server's events; subscribe through them.
  TdxInnerDiveDizuDocumentServer::TEvents* GetEvents() const;

protected:
  // The options of a server without a window.
  virtual std::unique_ptr<TzaDiveDizuControlOptionsBase> CreateOptionsCore(
      const std::shared_ptr<IzaDiveDizuDocumentServer>& ADocumentServer);
  // Creates and initialises the inner server; Create calls it after construction so
  // that a subclass's CreateInnerServer is the one called.
  void Initialize(TdxDocumentModel* ADocumentModel);
  virtual std::unique_ptr<TdxInnerDiveDizuDocumentServer> CreateInnerServer(TdxDocumentModel* ADocumentModel);

private:
  // Runs AAction on the inner server when there is one.
  template <class F>
  void WithInner(F AAction) {
    if (FInnerServer) AAction(*FInnerServer);
  }

  std::unique_ptr<TdxInnerDiveDizuDocumentServer> FInnerServer;
  std::vector<std::unique_ptr<TdxInnerDiveDizuDocumentServer>> FHandedOutServers;
  int32_t FLayoutAccessDepth = 0;
  // The formatter the outermost access holds, handed back by its end.
  TdxBackgroundFormatter* FAccessedFormatter = nullptr;
};
