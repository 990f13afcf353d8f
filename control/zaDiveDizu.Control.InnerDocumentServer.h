#pragma once

// The non-visual heart of one editable document: it owns the model, its options and
// measurement strategy, turns each finished model update into layout work and into
// its own events, and raises those when its owner says (a window control one message
// loop turn later, a non-visual owner at once).

#include "control/zaDiveDizu.Control.Strategies.h"
#include "foundation/zaDiveDizu.Types.h"
#include "foundation/zaDiveDizu.Utils.BatchUpdateHelper.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.FileEvents.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.MulticastEvent.h"
#include "view/zaDiveDizu.View.Core.DocumentServer.h"

#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <typeindex>

class TdxBackgroundFormatter;
class TdxDocumentFormattingController;
class TdxDocumentLayout;
class TdxPredefinedFontSizeCollection;
struct TdxPageFormattingCompleteEventArgs;
class TzaDiveDizuControlOptionsBase;
enum class TzaDiveDizuDocumentUnit : uint8_t;
class IdxDocumentSaveOptions;
class TdxMailMergeOptions;
class TdxStream;
// The public API's mail-merge options; the server passes them on unread.
class IzaDiveDizuMailMergeOptions;
class IzaDiveDizuDocument;
class TdxMailMergeStartedEventArgs;
class TdxMailMergeRecordStartedEventArgs;
class TdxMailMergeRecordFinishedEventArgs;
class TdxMailMergeFinishedEventArgs;
class TdxMailMergeGetTargetDocumentEventArgs;
class TzaDiveDizuBeforePagePaintEventArgs;

// What a document server asks of the object that holds it. The model's own
// IdxInnerDiveDizuDocumentServerOwner (table widths) is the other half: an owner implements both.
class IdxDocumentServerOwner {
public:
  virtual ~IdxDocumentServerOwner() = default;
  // The sender of every event the server raises.
  virtual void* GetControl() = 0;
  virtual std::unique_ptr<TdxMeasurementAndDrawingStrategy> CreateMeasurementAndDrawingStrategy(
      TdxDocumentModel* ADocumentModel) = 0;
  virtual std::unique_ptr<TzaDiveDizuControlOptionsBase> CreateOptions(
      const std::shared_ptr<IzaDiveDizuDocumentServer>& ADocumentServer) = 0;
  // Decides when the server's deferred raising runs (see CreateDeferredRaising).
  virtual void RaiseDeferredEvents(const TdxDocumentModelChangeActions& AChangeActions) = 0;
};

// The actions of updates not raised yet and the main story's runs they cover.
struct TdxDocumentDeferredChanges {
  TdxDocumentModelChangeActions FChangeActions;
  int32_t FStartRunIndex = 0;
  int32_t FEndRunIndex = 0;
};

class TdxHeaderFooterEditingEventArgs : public TdxEventArgs {};

using TdxHeaderFooterEditingEvent = TdxMulticastEvent<void* /*ASender*/, const TdxHeaderFooterEditingEventArgs&>;
// The answer starts true; a subscriber may set it to false.
using TdxCloseQueryEvent = TdxMulticastEvent<void* /*ASender*/, bool& /*ACanClose*/>;
using TdxServerPageFormattedEvent = TdxMulticastEvent<void* /*ASender*/, const TdxPageFormattedEventArgs&>;

// Hands out a measurer it does not own.
class TdxExplicitBoxMeasurerProvider : public IdxBoxMeasurerProvider {
public:
  explicit TdxExplicitBoxMeasurerProvider(TdxBoxMeasurer& AMeasurer) : FMeasurer(&AMeasurer) {}
  TdxBoxMeasurer& GetMeasurer() override { return *FMeasurer; }

private:
  TdxBoxMeasurer* FMeasurer;
};

class TdxInnerDiveDizuDocumentServer : public IzaDiveDizuDocumentServer, private IdxBatchUpdateHandler {
public:
  TdxInnerDiveDizuDocumentServer(IdxDocumentServerOwner* AOwner, float ADpiX, float ADpiY);
  explicit TdxInnerDiveDizuDocumentServer(IdxDocumentServerOwner* AOwner);
  // The model stays the caller's.
  TdxInnerDiveDizuDocumentServer(IdxDocumentServerOwner* AOwner, TdxDocumentModel* ADocumentModel);
  ~TdxInnerDiveDizuDocumentServer() override;
  TdxInnerDiveDizuDocumentServer(const TdxInnerDiveDizuDocumentServer&) = delete;
  TdxInnerDiveDizuDocumentServer& operator=(const TdxInnerDiveDizuDocumentServer&) = delete;

  virtual void BeginInitialize();
  virtual void EndInitialize();

  // ---- IdxBatchUpdatable ----
  bool GetIsUpdateLocked() const override;
  TdxBatchUpdateHelper* GetBatchUpdateHelper() const override { return FBatchUpdateHelper.get(); }
  void BeginUpdate() override;
  void EndUpdate() override;
  void CancelUpdate() override;

  // ---- the document ----
  TdxDocumentModel* GetDocumentModel() const override { return FDocumentModel; }
  IdxDocumentServerOwner* GetOwner() const { return FOwner; }
  void* GetControl() const { return FOwner->GetControl(); }
  float GetDpiX() const { return FDpiX; }
  float GetDpiY() const { return FDpiY; }
  // The thread that ran BeginInitialize.
  std::thread::id GetThreadId() const { return FThreadId; }
  TzaDiveDizuControlOptionsBase* GetOptions() const { return FOptions.get(); }
  TdxMeasurementAndDrawingStrategy* GetMeasurementAndDrawingStrategy() const {
    return FMeasurementAndDrawingStrategy.get();
  }
  // The strategy's; none before EndInitialize.
  TdxBoxMeasurer* GetMeasurer() const;
  TdxPredefinedFontSizeCollection* GetPredefinedFontSizeCollection() const {
    return FPredefinedFontSizeCollection.get();
  }
  bool GetIsDocumentProtected() const;
  virtual bool GetReadOnly() const { return FReadOnly; }
  virtual void SetReadOnly(bool AValue) { FReadOnly = AValue; }
  virtual bool GetEnabled() const { return true; }
  bool GetIsEditable() const { return !GetReadOnly() && GetEnabled(); }
  bool GetModified() const;
  void SetModified(bool AValue);
  TdxString GetText() const;
  void SetText(const TdxString& AValue);
  TdxString GetRtfText() const;
  void SetRtfText(const TdxString& AValue);
  TdxString GetHtmlText() const;
  void SetHtmlText(const TdxString& AValue);

  // ---- services: the document's ----
  std::shared_ptr<void> GetService(std::type_index AServiceType) const;
  void AddService(std::type_index AServiceType, std::shared_ptr<void> AServiceInstance);
  void AddService(std::type_index AServiceType, std::shared_ptr<void> AServiceInstance, bool APromote);
  void RemoveService(std::type_index AServiceType);
  void RemoveService(std::type_index AServiceType, bool APromote);

  // ---- units ----
  TzaDiveDizuDocumentUnit GetMeasurementUnit() const { return FMeasurementUnit; }
  virtual void SetMeasurementUnit(TzaDiveDizuDocumentUnit AValue);
  // Document reads as Inch.
  TzaDiveDizuDocumentUnit GetUIUnit() const;
  TdxDocumentLayoutUnit GetLayoutUnit() const;
  virtual void SetLayoutUnit(TdxDocumentLayoutUnit AValue);

  // ---- closing and new documents ----
  bool CanCloseExistingDocument();
  virtual bool RaiseDocumentClosing();
  // False when a DocumentClosing subscriber keeps the modified document.
  bool CreateNewDocument(bool ARaiseDocumentClosing);

  // ---- the server's own layout (Automatic mode) ----
  TdxCalculationModeType GetLayoutCalculationMode() const { return FLayoutCalculationMode; }
  void SetLayoutCalculationMode(TdxCalculationModeType AValue);
  virtual TdxDocumentFormattingController* GetFormattingController() const { return FFormattingController.get(); }
  virtual TdxDocumentLayout* GetModelDocumentLayout() const { return FModelDocumentLayout; }
  TdxBackgroundFormatter* GetFormatter() const { return FFormatter.get(); }
  // Raises "Not implemented" without a layout.
  TdxDocumentLayout& CalculatePrintDocumentLayout(TdxInnerDiveDizuDocumentServer* AServer);
  static TdxDocumentLayoutResetType CalculateDocumentLayoutResetType(const TdxDocumentModelChangeActions& AActions);

  // ---- deferred events ----
  // What the owner runs for RaiseDeferredEvents, now or later: it raises only while the
  // server lives and is not being destroyed, so a procedure queued past the server's end
  // does nothing.
  std::function<void()> CreateDeferredRaising(const TdxDocumentModelChangeActions& AActions) const;
  void RaiseDeferredEventsCore(const TdxDocumentModelChangeActions& AActions);
  // Applies what updates carrying PerformActionsOnIdle collected.
  virtual void OnApplicationIdle();
  void ApplyFontAndForeColor();
  // Whether a subscriber handled AException; a subscriber that raises counts as no.
  bool RaiseUnhandledException(const std::exception& AException);
  // The default numbering lists for dialogs and the public API, made on first use.
  TdxDocumentModel* GetDocumentModelTemplate();

  // ---- loading and saving (.Files.cpp) ----
  // A load tries the given format, then the detected one, then every rated one, each on
  // a scratch model: only a format that reads the whole stream replaces the content.
  // When none does, the load chain's choice of the readers' errors is raised and the
  // document, its file name, format, password and modified flag are as they were.
  void LoadDocument(TdxStream& AStream, TzaDiveDizuDocumentFormat ADocumentFormat);
  void LoadDocumentTemplate(TdxStream& AStream, TzaDiveDizuDocumentFormat ADocumentFormat);
  void LoadDocument(const TdxString& AFileName);
  void LoadDocument(const TdxString& AFileName, TzaDiveDizuDocumentFormat ADocumentFormat);
  // The file fills the document without becoming its current file.
  void LoadDocumentTemplate(const TdxString& AFileName);
  void LoadDocumentTemplate(const TdxString& AFileName, TzaDiveDizuDocumentFormat ADocumentFormat);
  bool LoadDocumentCore(TdxStream& AStream, TzaDiveDizuDocumentFormat ADocumentFormat, const TdxString& ASourceUri);
  void SaveDocument(TdxStream& AStream, TzaDiveDizuDocumentFormat ADocumentFormat);
  // The file is written only after the whole export succeeded; then the name and
  // format are recorded in the model's save options or in AOptions.
  void SaveDocument(const TdxString& AFileName, TzaDiveDizuDocumentFormat ADocumentFormat);
  void SaveDocument(const TdxString& AFileName, TzaDiveDizuDocumentFormat ADocumentFormat,
                    IdxDocumentSaveOptions& AOptions);
  void SaveDocumentCore(TdxStream& AStream, TzaDiveDizuDocumentFormat ADocumentFormat, const TdxString& ATargetUri);
  // Without the model's export manager service "Could not find service: IdxDocumentExportManagerService".
  static void SaveDocumentCore(TdxDocumentModel& ADocumentModel, TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat,
                               const TdxString& ATargetUri);

  // ---- mail merge (.Files.cpp): this document is the template and stays unchanged ----
  void MailMerge(TdxDocumentModel& ATargetModel);
  void MailMerge(const IzaDiveDizuMailMergeOptions* AOptions, TdxDocumentModel& ATargetModel);
  // The public document's model is the target; none raises the argument error.
  void MailMerge(IzaDiveDizuDocument* ATargetDocument);
  void MailMerge(const IzaDiveDizuMailMergeOptions* AOptions, IzaDiveDizuDocument* ATargetDocument);
  void MailMerge(const TdxString& AFileName, TzaDiveDizuDocumentFormat AFormat);
  void MailMerge(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat);
  void MailMerge(const IzaDiveDizuMailMergeOptions* AOptions, const TdxString& AFileName,
                 TzaDiveDizuDocumentFormat AFormat);
  void MailMerge(const IzaDiveDizuMailMergeOptions* AOptions, TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat);
  // The server has no public options: none, and the model's defaults for them.
  virtual std::shared_ptr<IzaDiveDizuMailMergeOptions> CreateMailMergeOptions() { return nullptr; }
  virtual std::unique_ptr<TdxMailMergeOptions> GetMailMergeOptions(const IzaDiveDizuMailMergeOptions* AOptions);

  // ---- events: the sender is the owner's control, the layout events' the server ----
  struct TEvents {
    TdxNotifyEvent ContentChanged, PlainTextChanged, RtfTextChanged, HtmlTextChanged, OpenXmlBytesChanged;
    TdxNotifyEvent ModifiedChanged, UnitChanging, UnitChanged, SelectionChanged, DocumentProtectionChanged;
    TdxNotifyEvent ActiveViewChanged, DocumentLoaded, EmptyDocumentCreated, UpdateUI, AfterExport;
    TdxNotifyEvent PageBackgroundChanged, DocumentFormatted;
    TdxHeaderFooterEditingEvent StartHeaderFooterEditing, FinishHeaderFooterEditing;
    TdxCloseQueryEvent DocumentClosing;
    TdxServerPageFormattedEvent DocumentLayoutInvalidated, PageFormatted;
    // The model's own arguments.
    TdxDocumentModelEvent InitializeDocument, InvalidFormatException;
    TdxCalculateDocumentVariableEvent CalculateDocumentVariable;
    TdxMulticastEvent<void* /*ASender*/, TzaDiveDizuUnhandledExceptionEventArgs&> UnhandledException;
    TdxBeforeImportEvent BeforeImport;
    TdxBeforeExportEvent BeforeExport;
    TdxMulticastEvent<void* /*ASender*/, TdxMailMergeStartedEventArgs&> MailMergeStarted;
    TdxMulticastEvent<void* /*ASender*/, TdxMailMergeRecordStartedEventArgs&> MailMergeRecordStarted;
    TdxMulticastEvent<void* /*ASender*/, TdxMailMergeRecordFinishedEventArgs&> MailMergeRecordFinished;
    TdxMulticastEvent<void* /*ASender*/, TdxMailMergeFinishedEventArgs&> MailMergeFinished;
    TdxMulticastEvent<void* /*ASender*/, TdxMailMergeGetTargetDocumentEventArgs&> MailMergeGetTargetDocument;
    TdxMulticastEvent<void* /*ASender*/, TzaDiveDizuBeforePagePaintEventArgs&> BeforePagePaint;
  };
  TEvents Events;

  // Each raises its event with the owner's control as sender; handlers change the arguments.
  void RaiseBeforeImport(TdxBeforeImportEventArgs& AArgs) { RaiseWith(Events.BeforeImport, AArgs); }
  void RaiseBeforeExport(TdxBeforeExportEventArgs& AArgs) { RaiseWith(Events.BeforeExport, AArgs); }
  void RaiseMailMergeStarted(TdxMailMergeStartedEventArgs& AArgs) { RaiseWith(Events.MailMergeStarted, AArgs); }
  void RaiseMailMergeRecordStarted(TdxMailMergeRecordStartedEventArgs& AArgs) {
    RaiseWith(Events.MailMergeRecordStarted, AArgs);
  }
  void RaiseMailMergeRecordFinished(TdxMailMergeRecordFinishedEventArgs& AArgs) {
    RaiseWith(Events.MailMergeRecordFinished, AArgs);
  }
  void RaiseMailMergeFinished(TdxMailMergeFinishedEventArgs& AArgs) { RaiseWith(Events.MailMergeFinished, AArgs); }
  void RaiseMailMergeGetTargetDocument(TdxMailMergeGetTargetDocumentEventArgs& AArgs) {
    RaiseWith(Events.MailMergeGetTargetDocument, AArgs);
  }
  void RaiseBeforePagePaint(TzaDiveDizuBeforePagePaintEventArgs& AArgs) { RaiseWith(Events.BeforePagePaint, AArgs); }

protected:
  virtual TdxCalculationModeType GetDefaultLayoutCalculationMode() const { return TdxCalculationModeType::Manual; }
  virtual std::unique_ptr<TdxDocumentModel> CreateDocumentModelCore();
  virtual std::unique_ptr<TdxDocumentModel> CreateDocumentModelTemplate();
  virtual void SubscribeDocumentModelEvents();
  virtual void UnsubscribeDocumentModelEvents();
  virtual void InitializeBackgroundFormatter();
  virtual void DisposeBackgroundFormatter();
  void SetFormatter(std::unique_ptr<TdxBackgroundFormatter> AValue);
  virtual void OnFirstBeginUpdateCore() {}
  virtual void OnLastEndUpdateCore() {}

  // The model's update bracket.
  virtual void OnBeginDocumentUpdate(void* ASender, const TdxEventArgs& AArgs);
  virtual void OnEndDocumentUpdate(void* ASender, const TdxEventArgs& AArgs);
  virtual void OnBeginDocumentUpdateCore() {}
  virtual void OnEndDocumentUpdateCore(void* ASender, const TdxDocumentUpdateCompleteEventArgs& AArgs);
  virtual TdxDocumentModelChangeActions ProcessEndDocumentUpdateCore(const TdxDocumentUpdateCompleteEventArgs& AArgs);
  virtual void ApplyChangesCore(const TdxDocumentModelChangeActions& AActions);
  virtual void OnDocumentLayoutChanged(void* ASender, const TdxDocumentUpdateCompleteEventArgs& AArgs);
  virtual TdxDocumentModelPosition NotifyDocumentLayoutChanged(TdxPieceTable& APieceTable,
                                                               TdxDocumentModelDeferredChanges& AChanges,
                                                               TdxDocumentLayoutResetType AResetType);
  virtual void PerformRaiseDeferredEventsCore(const TdxDocumentModelChangeActions& AActions);

  // What the raisings call.
  virtual void OnContentChangedCore(bool ASuppressBindingNotifications, bool ASuppressUpdateUI);
  virtual void RaiseBindingNotifications();
  virtual void OnSelectionChanged();
  virtual void OnModifiedChanged();
  virtual void OnActivePieceTableChanged();
  virtual void OnEmptyDocumentCreated();
  virtual void OnDocumentLoaded();
  virtual void OnUpdateUI() {}
  virtual void ApplyFontAndForeColorCore(TdxCharacterProperties&) {}
  virtual TdxCharacterProperties* GetDefaultCharacterProperties() const;
  void Raise(const TdxNotifyEvent& AEvent) const;
  // The model's export notifications (the view's control hooks have these names too).
  virtual void OnBeforeExport(void*, TdxBeforeExportEventArgs& AArgs) { RaiseBeforeExport(AArgs); }
  virtual void OnAfterExport(void*) { Raise(Events.AfterExport); }

  virtual void RecreateMeasurementAndDrawingStrategy();
  virtual bool CanCloseExistingDocumentCore() const { return !GetModified(); }
  virtual void CreateNewMeasurementAndDrawingStrategy();
  virtual void SetDocumentModelLayoutUnitCore(TdxDocumentLayoutUnit AValue);
  void OnPageFormattingComplete(const TdxPageFormattingCompleteEventArgs& AArgs);

private:
  // Bound to the server but outliving it, so that a late raising can see that it is gone.
  struct TLifetime {
    std::recursive_mutex Monitor;
    bool IsDisposed = false;
    TdxInnerDiveDizuDocumentServer* Server = nullptr;
  };

  void OnFirstBeginUpdate() override { OnFirstBeginUpdateCore(); }
  void OnBeginUpdate() override {}
  void OnEndUpdate() override {}
  void OnLastEndUpdate() override { OnLastEndUpdateCore(); }
  void OnCancelUpdate() override {}
  void OnLastCancelUpdate() override { OnLastEndUpdateCore(); }

  // Switched to an empty history around the raising, so nothing of it can be undone.
  template <class TArgs>
  void RaiseWith(const TdxMulticastEvent<void*, TArgs&>& AEvent, TArgs& AArgs) {
    if (!AEvent.Empty()) AEvent.Invoke(GetControl(), AArgs);
  }
  void RaiseWithoutHistory(const TdxNotifyEvent& AEvent);
  void RaiseHeaderFooterEditing(const TdxHeaderFooterEditingEvent& AEvent);
  int32_t FindPageIndex(const TdxDocumentModelPosition& APosition) const;
  void ResumeSuspendedFormatter();
  // The registries' readers and writers become the model's import and export services.
  void AddFormatServices();
  // The file load's steps (.Files.cpp).
  void LoadDocumentFile(const TdxString& AFileName, TzaDiveDizuDocumentFormat ADocumentFormat, bool ALoadAsTemplate);
  TzaDiveDizuDocumentFormat FindLoadableFormat(TdxStream& AStream, TzaDiveDizuDocumentFormat ADocumentFormat,
                                               const TdxString& ASourceUri);
  void MailMergeCore(const IzaDiveDizuMailMergeOptions* AOptions, TdxDocumentModel& ATargetModel);
  void MailMergeToStream(const IzaDiveDizuMailMergeOptions* AOptions, TdxStream& AStream,
                         TzaDiveDizuDocumentFormat AFormat, const TdxString& ATargetUri);

  IdxDocumentServerOwner* FOwner;
  std::shared_ptr<TLifetime> FLifetime = std::make_shared<TLifetime>();
  std::thread::id FThreadId;
  std::unique_ptr<TdxBatchUpdateHelper> FBatchUpdateHelper;
  std::unique_ptr<TdxPredefinedFontSizeCollection> FPredefinedFontSizeCollection;
  TdxDocumentModel* FExistingDocumentModel = nullptr;
  std::unique_ptr<TdxDocumentModel> FOwnDocumentModel;
  TdxDocumentModel* FDocumentModel = nullptr;
  std::unique_ptr<TzaDiveDizuControlOptionsBase> FOptions;
  std::unique_ptr<TdxDocumentModel> FDocumentModelTemplate;
  std::unique_ptr<TdxMeasurementAndDrawingStrategy> FMeasurementAndDrawingStrategy;
  std::unique_ptr<TdxDocumentDeferredChanges> FDocumentDeferredChanges;
  std::unique_ptr<TdxDocumentDeferredChanges> FDocumentDeferredChangesOnIdle;
  // The actions of updates that ended while the model was still locked, raised with the
  // next update that ends unlocked.
  TdxDocumentModelChangeActions FLockedChangeActions;
  // The worker of the server's own layout must not read the model while it changes.
  TdxBackgroundFormatter* FSuspendedFormatter = nullptr;
  TzaDiveDizuDocumentUnit FMeasurementUnit;
  float FDpiX;
  float FDpiY;
  TdxCalculationModeType FLayoutCalculationMode;
  bool FReadOnly = false;
  TdxMeasureGraphics FMeasureContext;
  std::unique_ptr<TdxGdiBoxMeasurer> FMeasurer;
  std::unique_ptr<TdxExplicitBoxMeasurerProvider> FMeasurerProvider;
  std::unique_ptr<TdxDocumentLayout> FOwnModelDocumentLayout;
  TdxDocumentLayout* FModelDocumentLayout = nullptr;
  std::unique_ptr<TdxDocumentFormattingController> FFormattingController;
  std::unique_ptr<TdxBackgroundFormatter> FFormatter;
  std::vector<std::function<void()>> FModelSubscriptions;
};
