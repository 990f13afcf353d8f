#pragma once

// The piece-table commands of a simple story: text, plain text, paragraph marks,
// inline pictures and custom objects, fields, and the deletion of a range.

#include "model/zaDiveDizu.DocumentModel.Commands.Core.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include <cstdint>
#include <memory>
#include <string>

// Typed access to the simple story of a command.
template <class TBase>
class TdxSimplePieceTableCommandT : public TBase {
public:
  using TBase::TBase;
  TdxSimplePieceTable* GetPieceTable() const { return static_cast<TdxSimplePieceTable*>(this->FPieceTable); }
};
using TdxSimplePieceTableCommand = TdxSimplePieceTableCommandT<TdxCustomPieceTableCommand>;
using TdxSimplePieceTableInsertObjectCommand = TdxSimplePieceTableCommandT<TdxPieceTableInsertObjectCommand>;
using TdxSimplePieceTableInsertObjectAtLogPositionCommand =
    TdxSimplePieceTableCommandT<TdxPieceTableInsertObjectAtLogPositionCommand>;

// The input position is the caller's; the insertions advance it.
class TdxPieceTableInsertObjectAtInputPositionCommand : public TdxSimplePieceTableInsertObjectCommand {
public:
  // A negative log position raises the argument error naming "logPosition"; one past
  // the story's end raises it when the command executes, before any change.
  TdxPieceTableInsertObjectAtInputPositionCommand(TdxSimplePieceTable* APieceTable, TdxInputPosition& APosition,
                                                  bool AForceVisible);

protected:
  int32_t CalculateInsertionParagraphIndex() override { return FPosition->ParagraphIndex(); }

  bool FForceVisible;
  TdxInputPosition* FPosition;
};

class TdxPieceTableInsertTextAtLogPositionCommand : public TdxSimplePieceTableInsertObjectAtLogPositionCommand {
public:
  // An empty text raises the argument error naming "text".
  TdxPieceTableInsertTextAtLogPositionCommand(TdxSimplePieceTable* APieceTable, int32_t ALogPosition,
                                              const std::u16string& AText, bool AForceVisible);

protected:
  TdxDocumentModelChangeType GetChangeType() const override { return TdxDocumentModelChangeType::InsertText; }
  // The text continues the run typed last whenever it starts where that run ends.
  void ExecuteCore() override;

  std::u16string FText;
};

// Line breaks (CR, LF or CR LF) become paragraph marks; every later line takes the
// formatting of the first line's run.
class TdxPieceTableInsertPlainTextAtLogPositionCommand : public TdxPieceTableInsertTextAtLogPositionCommand {
public:
  using TdxPieceTableInsertTextAtLogPositionCommand::TdxPieceTableInsertTextAtLogPositionCommand;

protected:
  void ExecuteCore() override { InsertPlainTextCore(FLogPosition, FText); }
  void InsertPlainTextCore(int32_t ALogPosition, const std::u16string& AText);
};

class TdxPieceTableInsertTextAtInputPositionCommand : public TdxPieceTableInsertObjectAtInputPositionCommand {
public:
  TdxPieceTableInsertTextAtInputPositionCommand(TdxSimplePieceTable* APieceTable, TdxInputPosition& APosition,
                                                const std::u16string& AText, bool AForceVisible);

protected:
  TdxDocumentModelChangeType GetChangeType() const override { return TdxDocumentModelChangeType::InsertText; }
  void ExecuteCore() override { GetPieceTable()->InsertTextCore(*FPosition, FText, FForceVisible); }

  std::u16string FText;
};

// Every line with the input position's formatting, never forcing visibility.
class TdxPieceTableInsertPlainTextAtInputPositionCommand : public TdxPieceTableInsertTextAtInputPositionCommand {
public:
  TdxPieceTableInsertPlainTextAtInputPositionCommand(TdxSimplePieceTable* APieceTable, TdxInputPosition& APosition,
                                                     const std::u16string& AText)
      : TdxPieceTableInsertTextAtInputPositionCommand(APieceTable, APosition, AText, false) {}

protected:
  void ExecuteCore() override { InsertPlainTextCore(*FPosition, FText); }
  void InsertPlainTextCore(TdxInputPosition& APos, const std::u16string& AText);
};

class TdxPieceTableInsertParagraphAtLogPositionCommand : public TdxSimplePieceTableInsertObjectAtLogPositionCommand {
public:
  using TdxSimplePieceTableInsertObjectAtLogPositionCommand::TdxSimplePieceTableInsertObjectAtLogPositionCommand;

protected:
  TdxDocumentModelChangeType GetChangeType() const override { return TdxDocumentModelChangeType::InsertParagraph; }
  void ExecuteCore() override;
  // Gives the new mark run its formatting before numbering is applied.
  virtual void FormatParagraphMark(TdxTextRunBase& ARun) { (void)ARun; }
};

// A field symbol's character at the log position, as a field symbol run.
class TdxPieceTableInsertFieldSymbolResultAtInputPositionCommand : public TdxPieceTableInsertTextAtLogPositionCommand {
public:
  TdxPieceTableInsertFieldSymbolResultAtInputPositionCommand(TdxSimplePieceTable* APieceTable, int32_t ALogPosition,
                                                             char16_t ASymbol)
      : TdxPieceTableInsertTextAtLogPositionCommand(APieceTable, ALogPosition, std::u16string(1, ASymbol), false),
        FSymbol(ASymbol) {}

protected:
  void ExecuteCore() override {
    GetPieceTable()->InsertInsertFieldSymbolResultCore(FParagraphIndex, FLogPosition, FForceVisible, FSymbol);
  }

  char16_t FSymbol;
};

// A separator mark at the log position.
class TdxPieceTableInsertSeparatorAtLogPositionCommand : public TdxSimplePieceTableInsertObjectAtLogPositionCommand {
public:
  using TdxSimplePieceTableInsertObjectAtLogPositionCommand::TdxSimplePieceTableInsertObjectAtLogPositionCommand;

protected:
  TdxDocumentModelChangeType GetChangeType() const override { return TdxDocumentModelChangeType::InsertText; }
  void ExecuteCore() override { GetPieceTable()->InsertSeparatorTextRunCore(FParagraphIndex, FLogPosition); }
};

class TdxPieceTableInsertParagraphAtInputPositionCommand : public TdxPieceTableInsertParagraphAtLogPositionCommand {
public:
  TdxPieceTableInsertParagraphAtInputPositionCommand(TdxSimplePieceTable* APieceTable,
                                                     TdxInputPosition& AInputPosition, int32_t ALogPosition,
                                                     bool AForceVisible)
      : TdxPieceTableInsertParagraphAtLogPositionCommand(APieceTable, ALogPosition, AForceVisible),
        FInputPosition(&AInputPosition) {}

protected:
  void FormatParagraphMark(TdxTextRunBase& ARun) override {
    GetPieceTable()->ApplyFormatting(ARun, *FInputPosition, FForceVisible);
  }

  TdxInputPosition* FInputPosition;
};

class TdxPieceTableInsertInlinePictureAtLogPositionCommand : public TdxSimplePieceTableInsertObjectAtLogPositionCommand {
public:
  // Keeps its own reference to the picture in the document's image cache.
  TdxPieceTableInsertInlinePictureAtLogPositionCommand(TdxSimplePieceTable* APieceTable, int32_t ALogPosition,
                                                       TdxOfficeImageReference& AImage, int32_t AScaleX,
                                                       int32_t AScaleY, bool AForceVisible);

protected:
  TdxDocumentModelChangeType GetChangeType() const override { return TdxDocumentModelChangeType::InsertInlinePicture; }
  void ExecuteCore() override;

  int32_t FScaleX;
  int32_t FScaleY;
  std::unique_ptr<TdxOfficeImageReference> FImage;
};

class TdxPieceTableInsertInlineCustomObjectAtLogPositionCommand
    : public TdxSimplePieceTableInsertObjectAtLogPositionCommand {
public:
  TdxPieceTableInsertInlineCustomObjectAtLogPositionCommand(TdxSimplePieceTable* APieceTable, int32_t ALogPosition,
                                                            std::shared_ptr<IdxInlineCustomObject> ACustomObject,
                                                            int32_t AScaleX, int32_t AScaleY, bool AForceVisible)
      : TdxSimplePieceTableInsertObjectAtLogPositionCommand(APieceTable, ALogPosition, AForceVisible),
        FCustomObject(std::move(ACustomObject)),
        FScaleX(AScaleX),
        FScaleY(AScaleY) {}

protected:
  TdxDocumentModelChangeType GetChangeType() const override {
    return TdxDocumentModelChangeType::InsertInlineCustomObject;
  }
  void ExecuteCore() override {
    FResult = GetPieceTable()->InsertInlineCustomObjectCore(FParagraphIndex, FLogPosition, FCustomObject,
                                                            static_cast<float>(FScaleX), static_cast<float>(FScaleY),
                                                            FForceVisible);
  }

  std::shared_ptr<IdxInlineCustomObject> FCustomObject;
  int32_t FScaleX;
  int32_t FScaleY;
};

// Deletes a range through the story's delete-content operation and reports the
// change from the first paragraph it touched to the end of the story.
class TdxPieceTableDeleteTextCommand : public TdxSimplePieceTableCommand {
public:
  // A negative log position raises the argument error naming "logPosition"; one past
  // the story's end raises it when the command executes, before any change.
  TdxPieceTableDeleteTextCommand(TdxSimplePieceTable* APieceTable, int32_t ALogPosition, int32_t ALength);

  bool FAllowPartiallyDeletingField = false;
  bool FBackspacePressed = false;
  bool FDocumentLastParagraphSelected = false;
  bool FForceRemoveInnerFields = false;
  bool FLeaveFieldIfResultIsRemoved = false;
  bool SectionBreakDeleted() const { return FSectionBreakDeleted; }

protected:
  void CalculateExecutionParameters() override {}
  void CalculateApplyChangesParameters() override { FParagraphIndex = FPieceTable->FindParagraphIndex(FLogPosition); }
  void ExecuteCore() override;
  void ApplyChanges() override;

  int32_t FLength;
  int32_t FLogPosition;
  int32_t FParagraphIndex = -1;
  bool FSectionBreakDeleted = false;
};

// Turns ALength characters at the log position into the code of a new field with an
// empty result; a range past the story's end stops at its final mark.
class TdxPieceTableCreateFieldCommand : public TdxSimplePieceTableInsertObjectAtLogPositionCommand {
public:
  TdxPieceTableCreateFieldCommand(TdxSimplePieceTable* APieceTable, int32_t ALogPosition, int32_t ALength,
                                  bool AForceVisible)
      : TdxSimplePieceTableInsertObjectAtLogPositionCommand(APieceTable, ALogPosition, AForceVisible),
        FLength(ALength) {}

  TdxField* InsertedField() const { return FInsertedField; }

protected:
  TdxDocumentModelChangeType GetChangeType() const override { return TdxDocumentModelChangeType::InsertText; }
  void ExecuteCore() override;

  int32_t FLength;
  TdxField* FInsertedField = nullptr;
};

// Marks existing text as a field's code and the text after it as its result; the
// positions count the marks inserted before them, and each stops at the final mark.
class TdxPieceTableCreateFieldWithResultCommand : public TdxSimplePieceTableInsertObjectCommand {
public:
  // A negative start raises the argument error naming "logPosition"; one past the
  // story's end raises it when the command executes, before any change.
  TdxPieceTableCreateFieldWithResultCommand(TdxSimplePieceTable* APieceTable, int32_t AStartCode, int32_t AEndCode,
                                            int32_t AResultLength, bool AForceVisible);

  TdxField* InsertedField() const { return FInsertedField; }

protected:
  TdxDocumentModelChangeType GetChangeType() const override { return TdxDocumentModelChangeType::InsertText; }
  int32_t CalculateInsertionParagraphIndex() override {
    CheckInsertionLogPosition(*FPieceTable, FStartCode);
    return FPieceTable->FindParagraphIndex(FStartCode);
  }
  void ExecuteCore() override;
  virtual int32_t InsertStartCodeRun();
  virtual int32_t InsertEndCodeRun(int32_t ALogPosition);
  virtual int32_t InsertEndResultRun(int32_t ALogPosition);

  TdxField* FInsertedField = nullptr;
  int32_t FStartCode;
  int32_t FEndCode;
  int32_t FResultLength;
  bool FForceVisible;
};

// Removes a field with its code and its result end mark; the result stays as text.
class TdxPieceTableDeleteFieldWithoutResultCommand : public TdxSimplePieceTableCommand {
public:
  // A code that holds a paragraph mark raises the internal error before any change.
  TdxPieceTableDeleteFieldWithoutResultCommand(TdxSimplePieceTable* APieceTable, TdxField& AField);

protected:
  void CalculateExecutionParameters() override {}
  void CalculateApplyChangesParameters() override;
  void ExecuteCore() override;
  void ApplyChanges() override;

  TdxField* FField;
  int32_t FRunIndex = -1;
};
