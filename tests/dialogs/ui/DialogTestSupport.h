#pragma once

// A test control whose user-interface unit a test chooses, the widget application,
// and a scripted message box that records the warnings the dialogs show.

#include "platform/Platform.Dialogs.h"
#include "view/support/TestDiveDizuControl.h"
#include "view/ui/WidgetTestApplication.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmo::test {

class TUnitTestControl : public TTestDiveDizuControl {
public:
  TzaDiveDizuDocumentUnit Unit = TzaDiveDizuDocumentUnit::Inch;
  TzaDiveDizuDocumentUnit GetUIUnit() override { return Unit; }
};

class TDialogTest : public ::testing::Test {
protected:
  TDialogTest() {
    WidgetTestApplication();
    SetMessageBox(Messages);
  }
  ~TDialogTest() override { SetMessageBox(nullptr); }

  std::shared_ptr<TdxScriptedDialogs> Messages = std::make_shared<TdxScriptedDialogs>();
};

}  // namespace velmo::test
