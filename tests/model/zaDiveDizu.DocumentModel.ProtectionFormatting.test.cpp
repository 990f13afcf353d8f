#include "model/zaDiveDizu.DocumentModel.ProtectionFormatting.h"
#include "support/TestSupport.h"

#include "model/TestFullCacheSimpleDocumentModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using velmo::test::MessageOf;

namespace {

using velmo::test::AllRunsEnd;
using velmo::test::AllRunsStart;
using velmo::test::TReportedChange;
using velmo::test::TTestFullCacheSimpleDocumentModel;

// Redraw, ResetSecondaryLayout, RaiseContentChanged, RaiseModifiedChanged, RaiseDocumentProtectionChanged.
constexpr uint32_t ProtectionActions = 0x200889;
// ResetSecondaryLayout, RaiseContentChanged, RaiseModifiedChanged.
constexpr uint32_t PermissionActions = 0x888;

TReportedChange Reported(uint32_t ABits) {
  return {TdxDocumentModelChangeActions::FromBits(ABits), AllRunsStart, AllRunsEnd};
}

class ProtectionFormatting : public ::testing::Test {
protected:
  TTestFullCacheSimpleDocumentModel Model;
  std::unique_ptr<TdxDocumentProtectionProperties> Protection =
      Model.Create<TdxDocumentProtectionProperties>(&Model);
};

TEST_F(ProtectionFormatting, ANewDocumentIsUnprotected) {
  EXPECT_EQ(Protection->GetIndex(), 0);
  EXPECT_FALSE(Protection->GetEnforceProtection());
  EXPECT_EQ(Protection->GetProtectionType(), TdxDocumentProtectionType::None);
  EXPECT_EQ(Protection->GetHashAlgorithmType(), TdxHashAlgorithmType::None);
  EXPECT_EQ(Protection->GetHashIterationCount(), 0);
  EXPECT_TRUE(Protection->GetPasswordHash().empty());
  EXPECT_TRUE(Protection->GetPasswordPrefix().empty());
  EXPECT_TRUE(Protection->GetWord2003PasswordHash().empty());
  EXPECT_TRUE(Protection->GetOpenOfficePasswordHash().empty());
}

TEST_F(ProtectionFormatting, NoModelIsRefused) {
  EXPECT_EQ(MessageOf([] { TdxDocumentProtectionProperties properties(nullptr); }), u"ADocumentModel");
}

TEST_F(ProtectionFormatting, EveryChangeReportsTheProtectionActionsOnce) {
  const struct {
    const char* Name;
    std::function<void(TdxDocumentProtectionProperties&)> Set;
  } table[] = {
      {"EnforceProtection", [](auto& P) { P.SetEnforceProtection(true); }},
      {"ProtectionType", [](auto& P) { P.SetProtectionType(TdxDocumentProtectionType::ReadOnly); }},
      {"HashAlgorithmType", [](auto& P) { P.SetHashAlgorithmType(TdxHashAlgorithmType::SHA512); }},
      {"HashIterationCount", [](auto& P) { P.SetHashIterationCount(100000); }},
      {"PasswordHash", [](auto& P) { P.SetPasswordHash({0xAB}); }},
      {"PasswordPrefix", [](auto& P) { P.SetPasswordPrefix({0x01, 0x02}); }},
      {"Word2003PasswordHash", [](auto& P) { P.SetWord2003PasswordHash({0xCD, 0xEF}); }},
      {"OpenOfficePasswordHash", [](auto& P) { P.SetOpenOfficePasswordHash({0x10}); }},
      {"Batch", [](auto& P) {
         P.BeginUpdate();
         P.SetEnforceProtection(true);
         P.SetProtectionType(TdxDocumentProtectionType::ReadOnly);
         P.SetHashAlgorithmType(TdxHashAlgorithmType::SHA512);
         P.EndUpdate();
       }},
  };
  for (const auto& row : table) {
    TTestFullCacheSimpleDocumentModel model;
    const auto protection = model.Create<TdxDocumentProtectionProperties>(&model);
    row.Set(*protection);
    EXPECT_EQ(model.HistoryCount(), 1) << row.Name;
    EXPECT_EQ(model.Reported, std::vector{Reported(ProtectionActions)}) << row.Name;
    model.Undo();
    EXPECT_EQ(protection->GetIndex(), 0) << row.Name;
  }
}

TEST_F(ProtectionFormatting, EqualBytesInAnotherBufferRecordNothing) {
  Protection->SetPasswordHash({1, 2, 3, 4});
  const TdxBytes sameBytes = {1, 2, 3, 4};
  Protection->SetPasswordHash(sameBytes);
  EXPECT_EQ(Model.HistoryCount(), 1);
  EXPECT_EQ(Model.DocumentCache().DocumentProtectionInfoCache().GetCount(), 2);
}

TEST_F(ProtectionFormatting, EmptyAndNonEmptyBytesDiffer) {
  Protection->SetWord2003PasswordHash({0});
  EXPECT_EQ(Model.HistoryCount(), 1);
  Protection->SetWord2003PasswordHash({});
  EXPECT_EQ(Model.HistoryCount(), 2);
  EXPECT_EQ(Protection->GetIndex(), 0);
  TdxDocumentProtectionInfo shorter;
  TdxDocumentProtectionInfo longer;
  shorter.SetPasswordPrefix({1, 2});
  longer.SetPasswordPrefix({1, 2, 0});
  EXPECT_FALSE(shorter.Equals(longer));
}

TEST_F(ProtectionFormatting, ARangePermissionChangeResetsTheSecondaryLayoutAndRaisesContentAndModified) {
  const auto permission = Model.Create<TdxRangePermissionProperties>(Model.GetMainPart());
  EXPECT_EQ(permission->GetUserName(), u"");
  EXPECT_EQ(permission->GetGroup(), u"");
  permission->SetUserName(u"jana@example.cz");
  permission->SetGroup(u"Everyone");
  permission->SetGroup(u"Everyone");
  EXPECT_EQ(Model.HistoryCount(), 2);
  EXPECT_EQ(Model.Reported, (std::vector{Reported(PermissionActions), Reported(PermissionActions)}));
}

TEST_F(ProtectionFormatting, UserNamesDifferingInLetterCaseAreTwoCacheItems) {
  const auto first = Model.Create<TdxRangePermissionProperties>(Model.GetMainPart());
  const auto second = Model.Create<TdxRangePermissionProperties>(Model.GetMainPart());
  first->SetUserName(u"Jana");
  second->SetUserName(u"jana");
  EXPECT_NE(first->GetIndex(), second->GetIndex());
  EXPECT_EQ(Model.DocumentCache().RangePermissionInfoCache().GetCount(), 3);
}

TEST_F(ProtectionFormatting, APermissionMadeFromAKnownIndexTakesItWithoutHistory) {
  const auto source = Model.Create<TdxRangePermissionProperties>(Model.GetMainPart());
  source->SetGroup(u"Editors");
  const auto copy = Model.Create<TdxRangePermissionProperties>(Model.GetMainPart());
  copy->SetIndexInitial(source->GetIndex());
  EXPECT_EQ(copy->GetGroup(), u"Editors");
  EXPECT_EQ(Model.HistoryCount(), 1);
}

}  // namespace
