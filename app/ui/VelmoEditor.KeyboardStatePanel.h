#pragma once

// The status bar's keyboard-state panel: CAPS, NUM and SCRL shown active while their
// lock is on, and OVR or INS for the editing control's overtype mode. The panel reads
// the states again after every key event and whenever the window gains the focus, so
// a lock switched in another window shows when the user comes back.

#include "platform/Platform.KeyboardState.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class TzaDiveDizuControl;

class TdxKeyboardStatePanel final : public QWidget {
public:
  TdxKeyboardStatePanel(TzaDiveDizuControl& AControl, QWidget* AParent);
  ~TdxKeyboardStatePanel() override;

  QLabel* Indicator(const QString& ACaption) const;
  QLabel* OvertypeIndicator() const { return FOvertype; }
  void Refresh();

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  QPointer<TzaDiveDizuControl> FControl;
  QLabel* FCaps;
  QLabel* FNum;
  QLabel* FScroll;
  QLabel* FOvertype;
  bool FRefreshQueued = false;
};
