#pragma once

// HYPERLINK: keeps the field's hyperlink information (address, anchor, target frame,
// tooltip) in step with its code. The visible result is the user's text: an update
// changes only the link, with undo, and fills an empty result with the address.

#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"

#include <memory>

class TdxHyperlinkInfo;

class TdxHyperlinkField : public TdxCalculatedFieldBase {
public:
  static TdxCalculatedFieldPtr Create() { return std::make_shared<TdxHyperlinkField>(); }
  TdxString GetFieldTypeName() const override { return u"HYPERLINK"; }
  const TdxSwitchTable& GetSwitchesWithArguments() const override;
  TdxUpdateFieldOperationTypes GetAllowedUpdateFieldTypes(const TdxFieldUpdateOnLoadOptions* AOptions) const override;
  void Initialize(TdxSimplePieceTable& APieceTable, std::unique_ptr<TdxInstructionCollection> AInstructions) override;
  // Stores the information and answers an empty value that leaves the result as it is.
  TdxCalculatedFieldValuePtr Update(TdxSimplePieceTable& ASourcePieceTable, TdxMailMergeDataMode AMailMergeDataMode,
                                    TdxField& ADocumentField) override;
  // Null when the story keeps none for the field.
  virtual TdxHyperlinkInfo* GetHyperlinkInfo(TdxSimplePieceTable& APieceTable, const TdxField& AField) const;

  const TdxString& Location() const { return FLocation; }
  const TdxString& LocationInFile() const { return FLocationInFile; }
  bool AppendCoordinates() const { return FAppendCoordinates; }
  bool OpenInNewWindow() const { return FOpenInNewWindow; }
  const TdxString& ScreenTip() const { return FScreenTip; }
  const TdxString& Target() const { return FTarget; }

protected:
  TdxCalculatedFieldValuePtr GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                    TdxMailMergeDataMode AMailMergeDataMode,
                                                    TdxField& ADocumentField) override;

private:
  TdxString FLocation;
  TdxString FLocationInFile;
  bool FAppendCoordinates = false;
  bool FOpenInNewWindow = false;
  TdxString FScreenTip;
  TdxString FTarget;
};
