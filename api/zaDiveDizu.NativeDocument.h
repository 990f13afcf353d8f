#pragma once

// The API object of a whole document: the main story's sub-document object plus the
// document-wide parts (whole content in each format, load and save, caret and selection,
// the active story, clipboard, mail merge, protection and encryption).
// Topics: .Files.cpp (content, load, save, mail merge).

#include "api/zaDiveDizu.NativeApi.Styles.h"
#include "api/zaDiveDizu.NativeProperties.h"
#include "api/zaDiveDizu.NativeSections.h"
#include "api/zaDiveDizu.NativeSelectionCollection.h"
#include "api/zaDiveDizu.NativeSubDocument.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <memory>

class IzaDiveDizuControl;
class IzaDiveDizuMailMergeOptions;

// What the document adds to its main story's sub-document; the layout API knows it as
// its IzaDiveDizuDocument.
class IzaDiveDizuApiDocument : public virtual IzaDiveDizuInterface, public virtual IzaDiveDizuDocument {
public:
  virtual TdxBytes GetDocBytes() = 0;
  virtual TdxBytes GetOpenXmlBytes() = 0;
  virtual std::u16string GetRtfText() = 0;
  virtual std::u16string GetText() = 0;
  virtual void SetDocBytes(const TdxBytes& AValue) = 0;
  virtual void SetOpenXmlBytes(const TdxBytes& AValue) = 0;
  virtual void SetRtfText(const std::u16string& AValue) = 0;
  virtual void SetText(const std::u16string& AValue) = 0;
  // This object for the main story; a new object for each call in a header, footer or text box.
  virtual TdxApiRef<IzaDiveDizuSubDocument> GetActiveSubDocument() = 0;
  virtual TdxApiRef<IzaDiveDizuDocumentPosition> GetCaretPosition() = 0;
  virtual bool GetIsEmpty() = 0;
  // Normalized, in the active story.
  virtual TdxApiRef<IzaDiveDizuDocumentRange> GetSelection() = 0;
  // Made on first request and kept.
  virtual TdxApiRef<IzaDiveDizuSelectionCollection> GetSelections() = 0;
  // Past the end the caret goes to the final paragraph mark.
  virtual void SetCaretPosition(const IzaDiveDizuDocumentPosition* AValue) = 0;
  // A range whose end lies before its start selects backwards.
  virtual void SetSelection(const IzaDiveDizuDocumentRange* AValue) = 0;
  virtual void CreateNewDocument() = 0;
  // Undefined format: detected from the name.
  virtual void LoadDocument(const std::string& AFileName, TzaDiveDizuDocumentFormat AFormat) = 0;
  virtual void LoadDocument(const std::string& AFileName, TzaDiveDizuDocumentFormat AFormat,
                            const std::u16string& ASourceUri) = 0;
  virtual void LoadDocument(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat) = 0;
  virtual void LoadDocument(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat, const std::u16string& ASourceUri) = 0;
  // The file is replaced only after the whole export succeeded.
  virtual void SaveDocument(const std::string& AFileName, TzaDiveDizuDocumentFormat AFormat) = 0;
  virtual void SaveDocument(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat) = 0;
  // The control-bound forms do nothing without an editing control.
  virtual void Copy() = 0;
  virtual void Copy(const IzaDiveDizuDocumentRange* ARange) = 0;
  virtual void Cut() = 0;
  virtual void Cut(const IzaDiveDizuDocumentRange* ARange) = 0;
  virtual void Paste() = 0;
  virtual void Paste(TzaDiveDizuDocumentFormat AFormat) = 0;
  virtual std::shared_ptr<IzaDiveDizuMailMergeOptions> CreateMailMergeOptions() = 0;
  virtual void MailMerge(const std::string& AFileName, TzaDiveDizuDocumentFormat AFormat) = 0;
  virtual void MailMerge(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat) = 0;
  virtual void MailMerge(IzaDiveDizuDocument* ATargetDocument) = 0;
  virtual void MailMerge(const IzaDiveDizuMailMergeOptions* AOptions, const std::string& AFileName,
                         TzaDiveDizuDocumentFormat AFormat) = 0;
  virtual void MailMerge(const IzaDiveDizuMailMergeOptions* AOptions, TdxStream& AStream,
                         TzaDiveDizuDocumentFormat AFormat) = 0;
  virtual void MailMerge(const IzaDiveDizuMailMergeOptions* AOptions, IzaDiveDizuDocument* ATargetDocument) = 0;
  virtual bool GetIsDocumentProtected() = 0;
  virtual void Protect(const std::u16string& APassword) = 0;
  virtual void Unprotect() = 0;
  virtual void SetEncryptionPassword(const std::u16string& APassword) = 0;
  virtual bool HasEncryptionPassword() = 0;
  virtual void ChangeActiveDocument(const IzaDiveDizuSubDocument* ADocument) = 0;
  // The model's defaults, one object each; they cannot be reset.
  virtual TdxApiRef<IzaDiveDizuCharacterPropertiesBase> GetDefaultCharacterProperties() = 0;
  virtual TdxApiRef<IzaDiveDizuParagraphPropertiesBase> GetDefaultParagraphProperties() = 0;
  virtual TdxApiRef<IzaDiveDizuTablePropertiesBase> GetDefaultTableProperties() = 0;
  virtual TdxApiRef<IzaDiveDizuSectionCollection> GetSections() = 0;
  // A section break at APos; the section that now holds APos.
  virtual TdxApiRef<IzaDiveDizuSection> InsertSection(const IzaDiveDizuDocumentPosition* APos) = 0;
  virtual TdxApiRef<IzaDiveDizuSection> AppendSection() = 0;
  // In a header or footer, the section it belongs to; empty when none.
  virtual TdxApiRef<IzaDiveDizuSection> GetSection(const IzaDiveDizuDocumentPosition* APos) = 0;
  // One object each, made on first request.
  virtual TdxApiRef<IzaDiveDizuAbstractNumberingListCollection> GetAbstractNumberingLists() = 0;
  virtual TdxApiRef<IzaDiveDizuCharacterStyleCollection> GetCharacterStyles() = 0;
  virtual TdxApiRef<IzaDiveDizuNumberingListCollection> GetNumberingLists() = 0;
  virtual TdxApiRef<IzaDiveDizuParagraphStyleCollection> GetParagraphStyles() = 0;
  virtual TdxApiRef<IzaDiveDizuTableStyleCollection> GetTableStyles() = 0;
  virtual TdxApiRef<IzaDiveDizuTableCellStyleCollection> GetTableCellStyles() = 0;
};

class TdxNativeDocument : public TdxNativeSubDocument, public IzaDiveDizuApiDocument {
public:
  static TdxReference<TdxNativeDocument> Create(TdxInnerDiveDizuDocumentServer* AServer);

  using TdxNativeSubDocument::GetOpenXmlBytes;
  using TdxNativeSubDocument::GetRtfText;
  using TdxNativeSubDocument::GetText;
  TdxPieceTable* GetPieceTable() override { return TdxNativeSubDocument::GetPieceTable(); }
  using TdxNativeSubDocumentBase::GetDocumentModel;
  TdxDocumentModel* GetDocumentModel() override { return TdxNativeSubDocumentBase::GetDocumentModel(); }

  // ---- whole content, load, save, mail merge (.Files.cpp) ----
  TdxBytes GetDocBytes() override;
  TdxBytes GetOpenXmlBytes() override;
  std::u16string GetRtfText() override;
  std::u16string GetText() override;
  void SetDocBytes(const TdxBytes& AValue) override;
  void SetOpenXmlBytes(const TdxBytes& AValue) override;
  void SetRtfText(const std::u16string& AValue) override;
  void SetText(const std::u16string& AValue) override;
  bool GetIsEmpty() override;
  void CreateNewDocument() override;
  void LoadDocument(const std::string& AFileName, TzaDiveDizuDocumentFormat AFormat) override;
  void LoadDocument(const std::string& AFileName, TzaDiveDizuDocumentFormat AFormat,
                    const std::u16string& ASourceUri) override;
  void LoadDocument(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat) override;
  void LoadDocument(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat, const std::u16string& ASourceUri) override;
  void SaveDocument(const std::string& AFileName, TzaDiveDizuDocumentFormat AFormat) override;
  void SaveDocument(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat) override;
  std::shared_ptr<IzaDiveDizuMailMergeOptions> CreateMailMergeOptions() override;
  void MailMerge(const std::string& AFileName, TzaDiveDizuDocumentFormat AFormat) override;
  void MailMerge(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat) override;
  void MailMerge(IzaDiveDizuDocument* ATargetDocument) override;
  void MailMerge(const IzaDiveDizuMailMergeOptions* AOptions, const std::string& AFileName,
                 TzaDiveDizuDocumentFormat AFormat) override;
  void MailMerge(const IzaDiveDizuMailMergeOptions* AOptions, TdxStream& AStream,
                 TzaDiveDizuDocumentFormat AFormat) override;
  void MailMerge(const IzaDiveDizuMailMergeOptions* AOptions, IzaDiveDizuDocument* ATargetDocument) override;

  // ---- caret, selection, active story ----
  TdxApiRef<IzaDiveDizuSubDocument> GetActiveSubDocument() override;
  TPositionRef GetCaretPosition() override;
  TRangeRef GetSelection() override;
  TdxApiRef<IzaDiveDizuSelectionCollection> GetSelections() override;
  void SetCaretPosition(const IzaDiveDizuDocumentPosition* AValue) override;
  void SetSelection(const IzaDiveDizuDocumentRange* AValue) override;
  void ChangeActiveDocument(const IzaDiveDizuSubDocument* ADocument) override;

  // ---- default formatting ----
  TdxApiRef<IzaDiveDizuCharacterPropertiesBase> GetDefaultCharacterProperties() override;
  TdxApiRef<IzaDiveDizuParagraphPropertiesBase> GetDefaultParagraphProperties() override;
  TdxApiRef<IzaDiveDizuTablePropertiesBase> GetDefaultTableProperties() override;

  // ---- styles and numbering lists ----
  TdxApiRef<IzaDiveDizuAbstractNumberingListCollection> GetAbstractNumberingLists() override;
  TdxApiRef<IzaDiveDizuCharacterStyleCollection> GetCharacterStyles() override;
  TdxApiRef<IzaDiveDizuNumberingListCollection> GetNumberingLists() override;
  TdxApiRef<IzaDiveDizuParagraphStyleCollection> GetParagraphStyles() override;
  TdxApiRef<IzaDiveDizuTableStyleCollection> GetTableStyles() override;
  TdxApiRef<IzaDiveDizuTableCellStyleCollection> GetTableCellStyles() override;

  // ---- clipboard ----
  void Copy() override;
  void Copy(const IzaDiveDizuDocumentRange* ARange) override;
  void Cut() override;
  void Cut(const IzaDiveDizuDocumentRange* ARange) override;
  void Paste() override;
  void Paste(TzaDiveDizuDocumentFormat AFormat) override;

  // ---- sections ----
  TdxApiRef<IzaDiveDizuSectionCollection> GetSections() override;
  TdxApiRef<IzaDiveDizuSection> InsertSection(const IzaDiveDizuDocumentPosition* APos) override;
  TdxApiRef<IzaDiveDizuSection> AppendSection() override;
  TdxApiRef<IzaDiveDizuSection> GetSection(const IzaDiveDizuDocumentPosition* APos) override;

  // ---- protection and encryption ----
  bool GetIsDocumentProtected() override;
  void Protect(const std::u16string& APassword) override;
  void Unprotect() override;
  void SetEncryptionPassword(const std::u16string& APassword) override;
  bool HasEncryptionPassword() override;

protected:
  using TdxNativeSubDocument::TdxNativeSubDocument;
  friend class TdxNativeSubDocument;

  void CreateApiObjects() override;
  void DestroyApiObjects() override;
  void DoInitialize() override;
  void DoFinalize() override;
  void DoSubscribeInternalAPIEvents() override;
  void DoUnsubscribeInternalAPIEvents() override;
  virtual void PopulateSections();
  virtual void RegisterSection(TdxSection& ASection);
  virtual TdxApiRef<IzaDiveDizuSection> CreateNativeSection(TdxSection& ASection);
  void InvalidateNumberingLists();
  virtual void LoadDocumentCore(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat, const std::u16string& ASourceUri);
  virtual TdxReference<TdxNativeSubDocument> CreateNativeSubDocument(TdxPieceTable* APieceTable);

private:
  void SubscribeInternalAPIEventsCore();
  void UnsubscribeInternalAPIEventsCore();
  void OnDocumentCleared();
  void OnSectionInserted(const TdxEventArgs& AArgs);
  void OnSectionRemoved(const TdxEventArgs& AArgs);
  TdxApiRef<IzaDiveDizuSection> SectionAt(int32_t AIndex) const;
  // The model's whole content replaced by ASetter; the lists follow the replaced notification.
  template <class TSetter>
  void ReplaceContent(TSetter&& ASetter);
  TdxPieceTable& ActiveStory() const;
  // The control the commands run on; none without an editing control.
  IzaDiveDizuControl* EditingControl() const;
  template <class TCommand, class... TArgs>
  void RunCommand(TArgs&&... AArgs);

  TdxApiRef<IzaDiveDizuSelectionCollection> FSelections;
  TdxApiRef<IzaDiveDizuCharacterPropertiesBase> FDefaultCharacterProperties;
  TdxApiRef<IzaDiveDizuParagraphPropertiesBase> FDefaultParagraphProperties;
  TdxApiRef<IzaDiveDizuTablePropertiesBase> FDefaultTableProperties;
  TdxReference<TdxNativeSectionCollection> FSections;
  uint64_t FSectionInsertedToken = 0;
  uint64_t FSectionRemovedToken = 0;
  TdxApiRef<IzaDiveDizuAbstractNumberingListCollection> FAbstractNumberingLists;
  TdxApiRef<IzaDiveDizuCharacterStyleCollection> FCharacterStyles;
  TdxApiRef<IzaDiveDizuNumberingListCollection> FNumberingLists;
  TdxApiRef<IzaDiveDizuParagraphStyleCollection> FParagraphStyles;
  TdxApiRef<IzaDiveDizuTableStyleCollection> FTableStyles;
  TdxApiRef<IzaDiveDizuTableCellStyleCollection> FTableCellStyles;
  uint64_t FDocumentClearedToken = 0;
  bool FDocumentClearedSubscribed = false;
};
