#pragma once

// The date-and-time dialog: a list of the present moment in thirteen patterns, refilled
// at every showing; Ok inserts the chosen entry at the main window's caret.

#include "platform/Platform.DateTime.h"

#include <QDialog>

#include <array>
#include <string_view>

class QListWidget;
class QPushButton;
class TForm1;

class TfDatumCas : public QDialog {
public:
  static const std::array<std::u16string_view, 13>& Patterns();

  explicit TfDatumCas(TForm1& AForm);

  QListWidget* lbCas() const { return FList; }
  QPushButton* bVlozit() const { return FOk; }
  QPushButton* bStorno() const { return FCancel; }

  // The patterns formatted from AValue, in list order.
  static std::vector<std::u16string> FormattedEntries(TdxDateTime AValue);
  void FillList();

protected:
  void showEvent(QShowEvent* AEvent) override;

private:
  void bVlozitClick();

  TForm1& FForm;
  QListWidget* FList;
  QPushButton* FOk;
  QPushButton* FCancel;
};
