#pragma once

// Short-lived objects that put one piece of content into a story at a log position:
// plain text, one line of text, RTF text, a document from a stream, a copy of a range.
// Each change is one model update; an append goes into a fresh last paragraph.

#include "api/zaDiveDizu.NativeApi.h"

#include <memory>

class TdxDocumentModel;
class TdxPieceTable;

class TdxDocumentContentInserter {
public:
  virtual ~TdxDocumentContentInserter() = default;

  // Whether content went in.
  bool InsertContent(TdxPieceTable& APieceTable, int32_t ALogPosition);
  void CopyFormatting(TdxPieceTable& APieceTable);

  bool FAppend = false;

protected:
  virtual bool CanInsertContent() const = 0;
  virtual bool InsertContentCore(TdxPieceTable& APieceTable, int32_t ALogPosition) = 0;

private:
  bool AppendContent(TdxPieceTable& APieceTable, int32_t ALogPosition);
};

// Line breaks become paragraphs.
class TdxDocumentTextContentInserter : public TdxDocumentContentInserter {
public:
  explicit TdxDocumentTextContentInserter(std::u16string AText) : FText(std::move(AText)) {}

protected:
  bool CanInsertContent() const override { return !FText.empty(); }
  bool InsertContentCore(TdxPieceTable& APieceTable, int32_t ALogPosition) override;

private:
  std::u16string FText;
};

// The text as it is, breaks included.
class TdxDocumentSingleLineTextContentInserter : public TdxDocumentContentInserter {
public:
  explicit TdxDocumentSingleLineTextContentInserter(std::u16string AText) : FText(std::move(AText)) {}

protected:
  bool CanInsertContent() const override { return !FText.empty(); }
  bool InsertContentCore(TdxPieceTable& APieceTable, int32_t ALogPosition) override;

private:
  std::u16string FText;
};

// Text in a format, pasted as the paste command of that format reads it.
class TdxFormattedDocumentContentInserter : public TdxDocumentContentInserter {
public:
  TdxFormattedDocumentContentInserter(std::u16string AText, TzaDiveDizuInsertOptions AInsertOptions)
      : FText(std::move(AText)), FInsertOptions(AInsertOptions) {}

protected:
  bool CanInsertContent() const override { return !FText.empty(); }
  bool InsertContentCore(TdxPieceTable& APieceTable, int32_t ALogPosition) override;
  // Reads the text into an intermediate model and inserts it at the position.
  virtual void PasteText(TdxPieceTable& APieceTable, const std::u16string& AText, int32_t ALogPosition,
                         TzaDiveDizuInsertOptions AInsertOptions) = 0;

private:
  std::u16string FText;
  TzaDiveDizuInsertOptions FInsertOptions;
};

class TdxDocumentRtfTextContentInserter : public TdxFormattedDocumentContentInserter {
public:
  using TdxFormattedDocumentContentInserter::TdxFormattedDocumentContentInserter;

protected:
  void PasteText(TdxPieceTable& APieceTable, const std::u16string& AText, int32_t ALogPosition,
                 TzaDiveDizuInsertOptions AInsertOptions) override;
};

// Content built in an intermediate model and inserted by one command.
class TdxDocumentModelContentInserter : public TdxDocumentContentInserter {
public:
  explicit TdxDocumentModelContentInserter(TzaDiveDizuInsertOptions AInsertOptions) : FInsertOptions(AInsertOptions) {}

protected:
  bool CanInsertContent() const override { return true; }
  bool InsertContentCore(TdxPieceTable& APieceTable, int32_t ALogPosition) override;
  virtual bool GetCopyLastParagraph() const = 0;
  // Null when there is nothing to insert.
  virtual std::unique_ptr<TdxDocumentModel> CreateDocumentModel(TdxDocumentModel& ATarget) = 0;

  TzaDiveDizuInsertOptions FInsertOptions;
};

class TdxBeforeImportEventArgs;

// While a stream is read into the scratch source, the target's handlers see the
// import as their own: each before-import of the source is raised again on the target.
class TdxDocumentStreamContentInserterEventRouter {
public:
  explicit TdxDocumentStreamContentInserterEventRouter(TdxDocumentModel* ADocumentModel)
      : FDocumentModel(ADocumentModel) {}
  void OnBeforeImport(void* ASender, TdxBeforeImportEventArgs& AArgs) const;

private:
  TdxDocumentModel* FDocumentModel;  // the target, not owned
};

class TdxDocumentStreamContentInserter : public TdxDocumentModelContentInserter {
public:
  TdxDocumentStreamContentInserter(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat, std::u16string ASourceUri,
                                   TzaDiveDizuInsertOptions AInsertOptions)
      : TdxDocumentModelContentInserter(AInsertOptions), FStream(&AStream), FFormat(AFormat),
        FSourceUri(std::move(ASourceUri)) {}

protected:
  bool GetCopyLastParagraph() const override { return true; }
  std::unique_ptr<TdxDocumentModel> CreateDocumentModel(TdxDocumentModel& ATarget) override;

private:
  TdxStream* FStream;  // not owned
  TzaDiveDizuDocumentFormat FFormat;
  std::u16string FSourceUri;
};

// A copy of a range of any story of any document of this API.
class TdxDocumentRangeContentInserter : public TdxDocumentModelContentInserter {
public:
  TdxDocumentRangeContentInserter(TdxApiRef<IzaDiveDizuDocumentRange> ASourceRange,
                                  TzaDiveDizuInsertOptions AInsertOptions)
      : TdxDocumentModelContentInserter(AInsertOptions), FSourceRange(std::move(ASourceRange)) {}

protected:
  // An append keeps the copy's last mark: it ends the appended paragraph, so the
  // deleted mark is the copy's own and every mark the text brings stays.
  bool GetCopyLastParagraph() const override { return FAppend; }
  std::unique_ptr<TdxDocumentModel> CreateDocumentModel(TdxDocumentModel& ATarget) override;

private:
  TdxApiRef<IzaDiveDizuDocumentRange> FSourceRange;
};
