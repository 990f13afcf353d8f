/*
 * Registers command classes in a list shared by the whole process, then checks the list's order
 * and its transfer to a control's command table.
 */
#include "control/zaDiveDizu.Control.DialogCommands.h"

#include "commands/zaDiveDizu.Commands.Selection.Extension.h"
#include "view/support/TestDiveDizuControl.h"

#include <gtest/gtest.h>

namespace {

using C = TdxControlCommandClass;

class DialogCommandClassesTest : public ::testing::Test {
protected:
  void TearDown() override {
    // Both classes are unregistered whatever the test did, so Unregister must accept a class that
    // is not in the list.
    for (const C* commandClass : {&C::Of<TdxSelectAllCommand>(), &C::Of<TdxDeselectAllCommand>()})
      TdxDialogCommandClasses::Unregister(*commandClass);
  }
};

TEST_F(DialogCommandClassesTest, AClassRegisteredAgainMovesToTheEnd) {
  TdxDialogCommandClasses::Register(C::Of<TdxSelectAllCommand>());
  TdxDialogCommandClasses::Register(C::Of<TdxDeselectAllCommand>());
  TdxDialogCommandClasses::Register(C::Of<TdxSelectAllCommand>());
  // Registering the first class again leaves two entries, not three. The comparison covers the
  // whole list, so nothing else may be registered at this point.
  const std::vector<const C*> expected{&C::Of<TdxDeselectAllCommand>(), &C::Of<TdxSelectAllCommand>()};
  EXPECT_EQ(TdxDialogCommandClasses::Classes(), expected);
  TdxDialogCommandClasses::Unregister(C::Of<TdxDeselectAllCommand>());
  EXPECT_EQ(TdxDialogCommandClasses::Classes(), std::vector<const C*>{&C::Of<TdxSelectAllCommand>()});
}

TEST_F(DialogCommandClassesTest, RegisteredClassesReachAControlsTable) {
  velmo::test::TTestDiveDizuControl control;
  // The control must lack the command beforehand, or the check at the end would prove nothing.
  EXPECT_EQ(control.CreateCommand(TdxDeselectAllCommand::Id()), nullptr);
  TdxDialogCommandClasses::Register(C::Of<TdxDeselectAllCommand>());
  TdxDialogCommandClasses::RegisterCommands(control);
  EXPECT_NE(control.CreateCommand(TdxDeselectAllCommand::Id()), nullptr);
}

}  // namespace
