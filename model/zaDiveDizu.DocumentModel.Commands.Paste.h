#pragma once

// Paste: clipboard content becomes an intermediate document model of the target's
// kind, whose whole content is then inserted at the end of the selection.

#include "foundation/zaDiveDizu.Options.h"
#include "foundation/zaDiveDizu.Utils.PasteSource.h"
#include "model/zaDiveDizu.DocumentModel.Commands.h"

#include <cstdint>
#include <memory>

class TdxFloatingObjectAnchorRun;

// The caller sets the paste source and executes the command once; until then the
// source is empty.
class TdxPieceTablePasteContentCommand : public TdxPieceTableCommand {
public:
  explicit TdxPieceTablePasteContentCommand(TdxPieceTable* APieceTable);

  virtual TzaDiveDizuDocumentFormat GetFormat() const = 0;
  virtual bool IsDataAvailable() const = 0;

  const std::shared_ptr<IdxPasteSource>& PasteSource() const { return FPasteSource; }
  void SetPasteSource(std::shared_ptr<IdxPasteSource> AValue) { FPasteSource = std::move(AValue); }

protected:
  std::shared_ptr<IdxPasteSource> FPasteSource;
};

// Builds the intermediate model and inserts it; the inner commands report the changes.
class TdxPieceTablePasteContentConvertedToDocumentModelCommandBase : public TdxPieceTablePasteContentCommand {
public:
  // Inserts as the document's copy-paste options say.
  explicit TdxPieceTablePasteContentConvertedToDocumentModelCommandBase(TdxPieceTable* APieceTable);
  TdxPieceTablePasteContentConvertedToDocumentModelCommandBase(TdxPieceTable* APieceTable,
                                                               TzaDiveDizuInsertOptions AInsertOptions);

  TzaDiveDizuInsertOptions InsertOptions() const { return FInsertOptions; }
  bool PasteFromIE() const { return FPasteFromIE; }

  bool FCopyBetweenInternalModels = false;
  // A single pasted floating object goes to the start of the selection's paragraph,
  // clear of the objects already anchored there.
  bool FForceInsertFloatingObjectAtParagraphStart = false;

protected:
  void CalculateExecutionParameters() override {}
  void CalculateApplyChangesParameters() override {}
  void ApplyChanges() override {}
  void ExecuteCore() override;

  // Null when there is nothing to paste.
  virtual std::unique_ptr<TdxDocumentModel> CreateSourceDocumentModel(const TdxString& AAdditionalContent) = 0;
  virtual std::unique_ptr<TdxPieceTableInsertContentConvertedToDocumentModelCommand> CreatePasteDocumentModelCommand(
      TdxPieceTable* APieceTable, TdxDocumentModel* ASourceModel, int32_t ALogPosition,
      TzaDiveDizuInsertOptions AInsertOptions);
  // What travels beside the content (the picture sizes of the RTF).
  virtual TdxString GetAdditionalContentString() { return {}; }
  virtual void PasteContent(TdxDocumentModel* ASourceModel, int32_t ALogPosition, const TdxString& AAdditionalContent);
  // The values, split at "," and ";" with spaces ignored, are the scale X and Y of the
  // source's inline pictures whose image is not stored, in order; a missing value or
  // one that is no integer gives 1.
  virtual void SetSuppressStoreImageSize(TdxDocumentModel& ASourceModel, const TdxString& AAdditionalContent);
  // Section settings come over only with content that ends in an empty paragraph
  // after ordinary text, unless the options keep the document's own.
  virtual bool SuppressCopySectionProperties(const TdxDocumentModel& ASourceModel) const;

  TzaDiveDizuInsertOptions FInsertOptions;
  bool FPasteFromIE = false;

private:
  static TdxFloatingObjectAnchorRun* SingleFloatingObject(const TdxDocumentModel& ASourceModel);
  void OffsetFromAnchoredObjects(TdxFloatingObjectAnchorRun& ANewObject, int32_t AParagraphIndex) const;
};

// Content that arrives as one string, read into the intermediate model by a reader.
class TdxPieceTablePasteTextContentConvertedToDocumentModelCommandBase
    : public TdxPieceTablePasteContentConvertedToDocumentModelCommandBase {
public:
  using TdxPieceTablePasteContentConvertedToDocumentModelCommandBase::
      TdxPieceTablePasteContentConvertedToDocumentModelCommandBase;

protected:
  std::unique_ptr<TdxDocumentModel> CreateSourceDocumentModel(const TdxString& AAdditionalContent) override;
  // A new intermediate model of the target's kind with the target's field options;
  // one for a header, footer or other non-main story allows no sections and no
  // headers or footers.
  virtual std::unique_ptr<TdxDocumentModel> CreateDocumentModelFromContentString(
      const TdxClipboardStringContent& AContent, const TdxString& AAdditionalContent);
  // Null when the paste source has none.
  virtual std::unique_ptr<TdxClipboardStringContent> GetContent() = 0;
  virtual void PopulateDocumentModelFromContentStringCore(TdxDocumentModel& ADocumentModel,
                                                          const TdxClipboardStringContent& AContent,
                                                          const TdxString& AAdditionalContent) = 0;
};

// "Rich Text Format" through the registered RTF reader, with the picture sizes of
// "SuppressStoreImageSize"; content from a browser ("msSourceUrl") is read as such.
class TdxPieceTablePasteRtfTextCommand : public TdxPieceTablePasteTextContentConvertedToDocumentModelCommandBase {
public:
  using TdxPieceTablePasteTextContentConvertedToDocumentModelCommandBase::
      TdxPieceTablePasteTextContentConvertedToDocumentModelCommandBase;

  TzaDiveDizuDocumentFormat GetFormat() const override { return TzaDiveDizuDocumentFormat::Rtf; }
  bool IsDataAvailable() const override;

protected:
  TdxString GetAdditionalContentString() override;
  std::unique_ptr<TdxClipboardStringContent> GetContent() override;
  // Without a registered RTF reader raises "File format is not supported".
  void PopulateDocumentModelFromContentStringCore(TdxDocumentModel& ADocumentModel,
                                                  const TdxClipboardStringContent& AContent,
                                                  const TdxString& AAdditionalContent) override;
};
