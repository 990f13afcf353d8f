#pragma once

// Small pieces the spell checker's forms share.

#include <QString>

#include <memory>
#include <string>

class QListWidget;
class QPushButton;
class QWidget;
class TdxSpellCheckerSuggestionList;

namespace dxSpellCheckerForms {

inline QString Qs(const std::u16string& AText) {
  return QString::fromUtf16(AText.data(), static_cast<qsizetype>(AText.size()));
}
inline std::u16string Us(const QString& AText) { return AText.toStdU16String(); }

// A button alone in its holder, so that the holder can be shown or hidden as one item.
QPushButton* AddButton(QWidget& AHolder);
void SetDefaultButton(QPushButton* AButton);
// The list takes the suggestions in order with the first selected; without any it
// holds only "(No suggestions)". Answers whether there were suggestions.
bool FillSuggestionList(QListWidget& AList, std::unique_ptr<TdxSpellCheckerSuggestionList> ASuggestions);

}  // namespace dxSpellCheckerForms
