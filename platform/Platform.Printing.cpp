/*
 * Uses up the scripted answers oldest first, recording each request before answering.
 */
#include "platform/Platform.Printing.h"

bool TdxScriptedPrintDialog::Execute(TdxPrintDialogData& AData) {
  Shown.push_back(AData);
  if (Answers.empty()) return false;
  const bool answer = Answers.front();
  Answers.pop_front();
  return answer;
}
