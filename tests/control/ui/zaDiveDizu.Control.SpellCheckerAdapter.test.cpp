// The editing control's spelling adapter in the registry: found by the control's
// class and by every class derived from it, with the control's window.
#include "control/ui/zaDiveDizu.Control.SpellCheckerAdapter.h"

#include "CustomControlTestSupport.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

class SpellCheckerAdapterRegistrationTest : public TCustomControlTest {
protected:
  // The base SetUp goes first, so the fixture is complete before the adapter is registered.
  void SetUp() override {
    TCustomControlTest::SetUp();
    RegisterDiveDizuControlSpellCheckerAdapter();
  }
  // The second test has already unregistered in its body, so this call must also work when nothing
  // is registered.
  void TearDown() override { UnregisterDiveDizuControlSpellCheckerAdapter(); }
};

// Shares nothing with the control but the IdxUnknown interface, so no adapter may match it.
class TOtherObject : public IdxUnknown {};

}  // namespace

TEST_F(SpellCheckerAdapterRegistrationTest, TheConcreteControlFindsTheAdapterOfItsBaseClass) {
  std::shared_ptr<IdxSpellCheckerAdapter> adapter;
  // The cast selects the control's IdxUnknown base, the same pointer that GetEdit is compared with
  // below.
  ASSERT_TRUE(TdxSpellCheckerAdapters::CreateAdapter(static_cast<IdxUnknown*>(Control), adapter));
  EXPECT_EQ(adapter->GetEdit(), static_cast<IdxUnknown*>(Control));
  // In Qt, winId() creates the native window if there is none yet.
  EXPECT_EQ(adapter->GetEditorHandle(), static_cast<uintptr_t>(Control->winId()));
  EXPECT_TRUE(TdxSpellCheckerAdapters::IsSupported(static_cast<IdxUnknown*>(Control)));
  TOtherObject other;
  EXPECT_FALSE(TdxSpellCheckerAdapters::IsSupported(&other));
}

TEST_F(SpellCheckerAdapterRegistrationTest, TheCreatorRefusesAnotherClassAndUnregisteringForgetsIt) {
  TdxSpellCheckerCreateAdapterProc creator;
  ASSERT_TRUE(TdxSpellCheckerAdapters::FindAdapter(static_cast<IdxUnknown*>(Control), creator));
  TOtherObject other;
  // Calls the creator directly, past the lookup by class, so its own check of the object has to
  // throw.
  EXPECT_THROW(creator(&other), EPlatformInvalidCast);
  UnregisterDiveDizuControlSpellCheckerAdapter();
  EXPECT_FALSE(TdxSpellCheckerAdapters::IsSupported(static_cast<IdxUnknown*>(Control)));
}

}  // namespace velmo::test
