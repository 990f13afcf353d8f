#pragma once

// The document model's content gateway for the public document and the document
// server: the whole document as plain text, RTF, HTML, DOCX or DOC bytes with a cache
// per format, loads and saves through the format registries, a new empty document,
// the position anchors handed out by the public API, and the model's structure
// events re-published.

#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Options.Export.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "model/zaDiveDizu.DocumentModel.Intervals.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.MulticastEvent.h"
#include "platform/Platform.Stream.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// A paragraph of a story: its section and its index.
class TdxParagraphEventArgs : public TdxEventArgs {
public:
  TdxParagraphEventArgs(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex)
      : FPieceTable(APieceTable), FSectionIndex(ASectionIndex), FParagraphIndex(AParagraphIndex) {}
  TdxCustomPieceTable* PieceTable() const { return FPieceTable; }
  int32_t SectionIndex() const { return FSectionIndex; }
  int32_t ParagraphIndex() const { return FParagraphIndex; }

private:
  TdxCustomPieceTable* FPieceTable;
  int32_t FSectionIndex;
  int32_t FParagraphIndex;
};

class TdxFieldEventArgs : public TdxEventArgs {
public:
  TdxFieldEventArgs(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex)
      : FPieceTable(APieceTable), FFieldIndex(AFieldIndex) {}
  TdxCustomPieceTable* PieceTable() const { return FPieceTable; }
  int32_t FieldIndex() const { return FFieldIndex; }

private:
  TdxCustomPieceTable* FPieceTable;
  int32_t FFieldIndex;
};

using TdxInternalAPIEvent = TdxMulticastEvent<void* /*ASender*/, const TdxEventArgs& /*AArgs*/>;

// Plain text as lines: a line ends at CR, LF, CR LF or LF CR; nothing after a U+0000
// counts; a no-break space is a space; U+001D stands for a carriage return. Text after
// the last break is a line only when it is not empty, and no text is one empty line.
// Without paragraphs every break becomes a space and the text is one line.
std::vector<std::u16string> SplitPlainTextIntoLines(std::u16string_view AText, bool AParagraphsAllowed);

class TdxCustomInternalAPI : public TdxStructureChangedForwarder {
public:
  ~TdxCustomInternalAPI() override = default;

  virtual void ClearAnchors() = 0;
  virtual void RegisterAnchor(TdxDocumentModelPositionAnchor* AAnchor) = 0;
  virtual void UnregisterAnchor(TdxDocumentModelPositionAnchor* AAnchor) = 0;

  // The whole document by format; each getter answers its cache and fills it first.
  virtual TdxString GetText() = 0;
  virtual void SetText(const TdxString& AValue) = 0;
  virtual TdxString GetRtfText() = 0;
  virtual void SetRtfText(const TdxString& AValue) = 0;
  virtual TdxString GetHtmlText() = 0;
  virtual void SetHtmlText(const TdxString& AValue) = 0;
  virtual TdxBytes GetOpenXmlBytes() = 0;
  virtual void SetOpenXmlBytes(const TdxBytes& AValue) = 0;
  virtual TdxBytes GetDocBytes() = 0;
  virtual void SetDocBytes(const TdxBytes& AValue) = 0;
  virtual bool GetModified() const = 0;
  virtual void SetModified(bool AValue) = 0;
  virtual const TdxUnitConverter& GetConverter(TzaDiveDizuDocumentUnit AUnit) const = 0;

  virtual void CreateNewDocument() = 0;
  // Replaces the document with the stream's content of the format; null options take
  // the model's defaults for the format.
  virtual void LoadDocumentContent(TzaDiveDizuDocumentFormat AFormat, TdxStream& AStream,
                                   std::shared_ptr<IdxImporterOptions> AOptions) = 0;
  // Writes the document in the format; a format without a writer writes nothing.
  virtual void SaveDocumentContent(TzaDiveDizuDocumentFormat AFormat, TdxStream& AStream,
                                   std::shared_ptr<IdxExporterOptions> AOptions) = 0;
  virtual TdxString GetDocumentPlainTextContent(std::shared_ptr<IdxExporterOptions> AOptions) = 0;

  TdxInternalAPIEvent& OnDocumentReplaced() { return FOnDocumentReplaced; }
  // Arguments: TdxParagraphEventArgs.
  TdxInternalAPIEvent& OnParagraphInserted() { return FOnParagraphInserted; }
  TdxInternalAPIEvent& OnParagraphRemoved() { return FOnParagraphRemoved; }
  TdxInternalAPIEvent& OnParagraphMerged() { return FOnParagraphMerged; }
  // Arguments: TdxFieldEventArgs.
  TdxInternalAPIEvent& OnFieldInserted() { return FOnFieldInserted; }
  TdxInternalAPIEvent& OnFieldRemoved() { return FOnFieldRemoved; }

protected:
  TdxInternalAPIEvent FOnDocumentReplaced;
  TdxInternalAPIEvent FOnParagraphInserted;
  TdxInternalAPIEvent FOnParagraphRemoved;
  TdxInternalAPIEvent FOnParagraphMerged;
  TdxInternalAPIEvent FOnFieldInserted;
  TdxInternalAPIEvent FOnFieldRemoved;
};

class TdxInternalAPI : public TdxCustomInternalAPI {
public:
  explicit TdxInternalAPI(TdxDocumentModel* ADocumentModel);
  TdxInternalAPI(const TdxInternalAPI&) = delete;
  TdxInternalAPI& operator=(const TdxInternalAPI&) = delete;
  ~TdxInternalAPI() override;

  TdxDocumentModel* DocumentModel() const { return FDocumentModel; }

  void ClearAnchors() override { FDocumentPositions.clear(); }
  void RegisterAnchor(TdxDocumentModelPositionAnchor* AAnchor) override { FDocumentPositions.push_back(AAnchor); }
  void UnregisterAnchor(TdxDocumentModelPositionAnchor* AAnchor) override;
  int32_t AnchorCount() const { return static_cast<int32_t>(FDocumentPositions.size()); }

  TdxString GetText() override;
  // The same text sets it again when the cache is empty while the document is not.
  void SetText(const TdxString& AValue) override;
  TdxString GetRtfText() override { return GetTextContent(TzaDiveDizuDocumentFormat::Rtf); }
  void SetRtfText(const TdxString& AValue) override { SetTextContent(TzaDiveDizuDocumentFormat::Rtf, AValue); }
  TdxString GetHtmlText() override { return GetTextContent(TzaDiveDizuDocumentFormat::Html); }
  void SetHtmlText(const TdxString& AValue) override { SetTextContent(TzaDiveDizuDocumentFormat::Html, AValue); }
  TdxBytes GetOpenXmlBytes() override { return GetBytesContent(TzaDiveDizuDocumentFormat::OpenXml); }
  void SetOpenXmlBytes(const TdxBytes& AValue) override { SetBytesContent(TzaDiveDizuDocumentFormat::OpenXml, AValue); }
  TdxBytes GetDocBytes() override { return GetBytesContent(TzaDiveDizuDocumentFormat::Doc); }
  void SetDocBytes(const TdxBytes& AValue) override { SetBytesContent(TzaDiveDizuDocumentFormat::Doc, AValue); }
  bool GetModified() const override { return FDocumentModel->GetModified(); }
  void SetModified(bool AValue) override { FDocumentModel->SetModified(AValue); }
  const TdxUnitConverter& GetConverter(TzaDiveDizuDocumentUnit AUnit) const override;

  void CreateNewDocument() override;
  void LoadDocumentContent(TzaDiveDizuDocumentFormat AFormat, TdxStream& AStream,
                           std::shared_ptr<IdxImporterOptions> AOptions) override;
  void SaveDocumentContent(TzaDiveDizuDocumentFormat AFormat, TdxStream& AStream,
                           std::shared_ptr<IdxExporterOptions> AOptions) override;
  TdxString GetDocumentPlainTextContent(std::shared_ptr<IdxExporterOptions> AOptions) override;
  // Every plain-text import of the system ends here: the lines become the main
  // story's paragraphs in set-content mode.
  void SetDocumentPlainTextContentCore(const TdxString& AText, TdxDocumentModelChangeType AChangeType);
  void ResetCachedContent();

  // Every notification moves the anchors first; paragraph and field changes are then
  // raised as events.
  void OnParagraphInserted(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                           int32_t ARunIndex, void* ACell, bool AIsParagraphMerged, int32_t AActualParagraphIndex,
                           int32_t AHistoryNotificationId) override;
  void OnParagraphRemoved(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                          int32_t ARunIndex, int32_t AHistoryNotificationId) override;
  void OnParagraphMerged(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                         int32_t ARunIndex, int32_t AHistoryNotificationId) override;
  void OnFieldRemoved(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) override;
  void OnFieldInserted(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) override;

protected:
  void ForEachFollower(const TFollowerNotification& ANotify) override;

private:
  using TTextCache = std::optional<TdxString>;
  using TBytesCache = std::optional<TdxBytes>;

  TTextCache& TextCache(TzaDiveDizuDocumentFormat AFormat);
  TBytesCache& BytesCache(TzaDiveDizuDocumentFormat AFormat);
  TdxString GetTextContent(TzaDiveDizuDocumentFormat AFormat);
  TdxBytes GetBytesContent(TzaDiveDizuDocumentFormat AFormat);
  void SetTextContent(TzaDiveDizuDocumentFormat AFormat, const TdxString& AValue);
  void SetBytesContent(TzaDiveDizuDocumentFormat AFormat, const TdxBytes& AValue);
  // Clears the caches and replaces the document with AAction while this object's
  // model subscriptions follow set-content mode.
  template <class F>
  void SetContent(F&& AAction);
  // The document in the format, exported into memory; the default options raise no event.
  TdxBytes ExportToBytes(TzaDiveDizuDocumentFormat AFormat, std::shared_ptr<IdxExporterOptions> AOptions);
  void LoadPlainText(TdxStream& AStream, TdxPlainTextDocumentImporterOptions& AOptions);
  std::shared_ptr<IdxImporterOptions> CreateImporterOptions(TzaDiveDizuDocumentFormat AFormat) const;
  std::shared_ptr<IdxExporterOptions> CreateExporterOptions(TzaDiveDizuDocumentFormat AFormat) const;
  void RaiseIfSubscribed(const TdxInternalAPIEvent& AEvent, const TdxEventArgs& AArgs) {
    if (!AEvent.Empty()) AEvent.Invoke(this, AArgs);
  }
  void OnEndDocumentUpdate(const TdxEventArgs& AArgs);
  void OnDocumentReplacedCore();

  TdxDocumentModel* FDocumentModel;
  std::vector<TdxDocumentModelPositionAnchor*> FDocumentPositions;  // not owned
  std::array<std::unique_ptr<TdxUnitConverter>, 5> FUnitConverters;
  TTextCache FCachedPlainTextContent;
  TTextCache FCachedRtfContent;
  TTextCache FCachedHtmlContent;
  TBytesCache FCachedOpenXmlContent;
  TBytesCache FCachedDocContent;
  bool FSetContentMode = false;
  TdxDocumentModelEvent::TToken FContentChangedToken = 0;
  TdxDocumentModelEvent::TToken FBeforeEndUpdateToken = 0;
  TdxDocumentModelEvent::TToken FAfterEndUpdateToken = 0;
};
