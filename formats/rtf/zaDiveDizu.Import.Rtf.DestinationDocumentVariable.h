#pragma once

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationStringValue.h"

// A "docvar" group: its first nested group gives the variable's name, the later ones
// its value; the variable is stored when the group closes, unless name or value is
// empty. The variable that carries the update-before-print setting sets the document
// property instead.
class TdxDocumentVariableDestination : public TdxStringValueDestinationT<TdxDocumentVariableDestination> {
public:
  using TdxStringValueDestinationT::TdxStringValueDestinationT;

  void NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) override;
  void AfterPopRtfState() override;

private:
  TdxString FName;
  TdxString FValue;
  bool FIsNameRead = true;
};

// "docvar" for the text destinations.
void AddDocumentVariableKeywords(TdxKeywordTranslatorTable& ATable);
