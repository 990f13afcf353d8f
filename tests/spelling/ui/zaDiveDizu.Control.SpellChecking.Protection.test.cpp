// Check as you type in a shown editing control follows the document's protection: what
// may not be edited is not marked.
#include "SpellingControlTestSupport.h"
#include "model/zaDiveDizu.DocumentModel.Protection.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmo::test {

class SpellingProtectionTest : public TSpellingControlTest {};

TEST_F(SpellingProtectionTest, AProtectionChangeChecksTheDocumentAgain) {
  Start(u"Tohle je chzba.");
  ASSERT_EQ(Marks(), (std::vector<TMark>{{9, 14, TdxSpellingError::seMisspelling}}));
  TdxDocumentProtection::EnforceDocumentProtection(Model(), u"");
  ProcessEvents();
  WaitForSpellCheck();
  EXPECT_TRUE(Marks().empty());
  TdxDocumentProtection::ForceRemoveDocumentProtection(Model());
  ProcessEvents();
  WaitForSpellCheck();
  EXPECT_EQ(Marks(), (std::vector<TMark>{{9, 14, TdxSpellingError::seMisspelling}}));
}

}  // namespace velmo::test
