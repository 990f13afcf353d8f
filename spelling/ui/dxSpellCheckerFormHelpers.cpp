/*
 * Stateless helpers that build and load widgets for the spelling dialogs. The list filler takes
 * over the suggestions and lets them go on return, since the rows keep only the words.
 */
#include "spelling/ui/dxSpellCheckerFormHelpers.h"

#include "platform/Platform.ResourceStrings.h"
#include "spelling/dxSpellChecker.h"
#include "spelling/dxSpellCheckerStrs.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace dxSpellCheckerForms {

QPushButton* AddButton(QWidget& AHolder) {
  auto* layout = new QVBoxLayout(&AHolder);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* button = new QPushButton(&AHolder);
  layout->addWidget(button);
  return button;
}

void SetDefaultButton(QPushButton* AButton) {
  AButton->setAutoDefault(true);
  AButton->setDefault(true);
}

bool FillSuggestionList(QListWidget& AList, std::unique_ptr<TdxSpellCheckerSuggestionList> ASuggestions) {
  // Clearing, adding and selecting would each signal a row change, and a form listening for one
  // would take it for the user's pick.
  const QSignalBlocker blocker(&AList);
  AList.clear();
  const bool hasSuggestions = ASuggestions && ASuggestions->Count() > 0;
  if (!hasSuggestions) {
    AList.addItem(Qs(GetResString(sdxSpellCheckerNoSuggestions)));
    // Disabled so that the placeholder row cannot be picked as a word.
    AList.setEnabled(false);
    return false;
  }
  for (int32_t i = 0; i < ASuggestions->Count(); ++i) AList.addItem(Qs(ASuggestions->Items(i).Word()));
  AList.setEnabled(true);
  AList.setCurrentRow(0);
  return true;
}

}  // namespace dxSpellCheckerForms
