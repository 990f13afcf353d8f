#include "model/zaDiveDizu.DocumentModel.Protection.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using TFormat = TzaDiveDizuDocumentFormat;

// A model whose format decides the check, protected with APassword.
std::unique_ptr<TdxDocumentModel> Protected(TFormat AFormat, const TdxString& APassword) {
  auto model = std::make_unique<TdxDocumentModel>();
  model->DocumentSaveOptions().SetCurrentFormat(AFormat);
  model->EnforceDocumentProtection(APassword);
  return model;
}

}  // namespace

TEST(DocumentProtection, EnforcingWithAPasswordStoresSha1HashesAndAFreshSalt) {
  TdxDocumentModel model;
  EXPECT_FALSE(model.GetIsDocumentProtectionEnabled());
  model.EnforceDocumentProtection(u"secret");
  const TdxDocumentProtectionProperties& protection = model.ProtectionProperties();
  EXPECT_TRUE(model.GetIsDocumentProtectionEnabled());
  EXPECT_EQ(protection.GetProtectionType(), TdxDocumentProtectionType::ReadOnly);
  EXPECT_EQ(protection.GetHashAlgorithmType(), TdxHashAlgorithmType::SHA1);
  EXPECT_EQ(protection.GetHashIterationCount(), 100000);
  EXPECT_EQ(protection.GetPasswordPrefix().size(), 16u);
  EXPECT_EQ(protection.GetWord2003PasswordHash().size(), 4u);
  EXPECT_EQ(protection.GetPasswordHash().size(), 20u);
  EXPECT_EQ(protection.GetOpenOfficePasswordHash().size(), 20u);
  const TdxBytes firstSalt = protection.GetPasswordPrefix();
  model.EnforceDocumentProtection(u"secret");
  EXPECT_NE(protection.GetPasswordPrefix(), firstSalt);
}

TEST(DocumentProtection, EnforcedWithoutAPasswordAnyPasswordLiftsItInEveryFormat) {
  for (TFormat format : {TFormat::Undefined, TFormat::PlainText, TFormat::Rtf, TFormat::Html, TFormat::OpenXml}) {
    const auto model = Protected(format, u"");
    const TdxDocumentProtectionProperties& protection = model->ProtectionProperties();
    EXPECT_EQ(protection.GetHashAlgorithmType(), TdxHashAlgorithmType::None);
    EXPECT_EQ(protection.GetHashIterationCount(), 0);
    EXPECT_TRUE(protection.GetPasswordPrefix().empty());
    EXPECT_TRUE(protection.GetPasswordHash().empty());
    EXPECT_TRUE(protection.GetWord2003PasswordHash().empty());
    EXPECT_TRUE(protection.GetOpenOfficePasswordHash().empty());
    EXPECT_TRUE(model->RemoveDocumentProtection(u"anything")) << static_cast<int>(format);
    EXPECT_FALSE(model->GetIsDocumentProtectionEnabled());
  }
}

// Under RTF and the other formats the stored legacy hash decides; under OpenXml the
// salted hash does. Either way only the right password lifts protection.
TEST(DocumentProtection, OnlyTheRightPasswordLiftsProtectionInEveryFormat) {
  for (TFormat format : {TFormat::OpenXml, TFormat::Rtf, TFormat::Html}) {
    const auto model = Protected(format, u"secret");
    const TdxDocumentProtectionProperties& protection = model->ProtectionProperties();
    const TdxBytes hash = protection.GetPasswordHash();
    EXPECT_FALSE(model->RemoveDocumentProtection(u"Secret")) << static_cast<int>(format);
    EXPECT_TRUE(model->GetIsDocumentProtectionEnabled());
    EXPECT_EQ(protection.GetPasswordHash(), hash);
    EXPECT_TRUE(model->RemoveDocumentProtection(u"secret")) << static_cast<int>(format);
    EXPECT_FALSE(model->GetIsDocumentProtectionEnabled());
    EXPECT_EQ(protection.GetPasswordHash(), hash);  // lifting keeps the hashes
  }
}

// A DOC file brings only its legacy hash; under RTF that is what the password meets.
TEST(DocumentProtection, AStoredLegacyHashAloneChecksThePassword) {
  TdxDocumentModel model;
  model.DocumentSaveOptions().SetCurrentFormat(TFormat::Rtf);
  TdxDocumentProtectionProperties& protection = model.ProtectionProperties();
  protection.SetEnforceProtection(true);
  protection.SetProtectionType(TdxDocumentProtectionType::ReadOnly);
  protection.SetWord2003PasswordHash(TdxPasswordHashCodeCalculator::CalculateLegacyPasswordHash(u"pass"));
  EXPECT_FALSE(model.RemoveDocumentProtection(u"pas"));
  EXPECT_FALSE(model.RemoveDocumentProtection(u""));
  EXPECT_TRUE(model.RemoveDocumentProtection(u"pass"));
}

namespace {

// Accepts every hash, as a kind of model that checks passwords elsewhere would.
class TTrustingModel : public TdxDocumentModel {
public:
  bool CheckPasswordHash(const TdxBytes&, const TdxBytes&) const override { return true; }
};

}  // namespace

TEST(DocumentProtection, TheModelsHashCheckDecides) {
  TTrustingModel model;
  model.DocumentSaveOptions().SetCurrentFormat(TFormat::OpenXml);
  model.EnforceDocumentProtection(u"secret");
  const TdxSimpleDocumentModel& simple = model;
  EXPECT_TRUE(simple.GetIsDocumentProtectionEnabled());
  EXPECT_TRUE(model.RemoveDocumentProtection(u"wrong"));
  EXPECT_FALSE(simple.GetIsDocumentProtectionEnabled());
}

TEST(DocumentProtection, ForcedRemovalNeedsNoPassword) {
  const auto model = Protected(TFormat::OpenXml, u"secret");
  model->ForceRemoveDocumentProtection();
  EXPECT_FALSE(model->GetIsDocumentProtectionEnabled());
  EXPECT_FALSE(model->ProtectionProperties().GetPasswordHash().empty());
}

// The key's low word is the published 16-bit password verifier ("password" 83AF,
// "test" CBEB); the legacy hash holds the key high byte first.
TEST(PasswordHashCodeCalculator, TheLegacyKeyEndsInThePublishedVerifier) {
  const std::pair<const char16_t*, TdxBytes> cases[] = {{u"password", {0x83, 0xAF}}, {u"test", {0xCB, 0xEB}}};
  for (const auto& [password, verifier] : cases) {
    const TdxBytes hash = TdxPasswordHashCodeCalculator::CalculateLegacyPasswordHash(password);
    ASSERT_EQ(hash.size(), 4u);
    EXPECT_EQ(TdxBytes(hash.begin() + 2, hash.end()), verifier);
  }
}

// The legacy key by the ECMA-376 legacy password algorithm, computed separately with the
// code table generated from its rule (each entry the previous one shifted left, 0x1021
// added on overflow): one character takes the last row, fifteen the first.
TEST(PasswordHashCodeCalculator, TheLegacyHashMatchesTheEcma376ReferenceVectors) {
  const std::pair<const char16_t*, TdxBytes> cases[] = {
      {u"password", {0x14, 0x7A, 0x83, 0xAF}},
      {u"a", {0x9D, 0x77, 0xCE, 0x88}},
      {u"123456789012345", {0x82, 0x65, 0x9E, 0xB1}},
      {u"Example", {0x64, 0xCE, 0xED, 0x7E}},
  };
  for (const auto& [password, hash] : cases)
    EXPECT_EQ(TdxPasswordHashCodeCalculator::CalculateLegacyPasswordHash(password), hash) << Utf16ToUtf8(password);
  EXPECT_EQ(TdxPasswordHashCodeCalculator::CalculateLegacyKey(u"password"), 0xAF837A14u);
}

// The salted hash over the key's hex text, computed separately from the published steps.
TEST(PasswordHashCodeCalculator, IteratesTheSaltedHashOfTheKeyText) {
  EXPECT_EQ(TdxPasswordHashCodeCalculator::CalculatePasswordHash(u"secret", Base64Decode("ZUdHa+D8F/OAKP3I7ssUnQ=="),
                                                                 100000, TdxHashAlgorithmType::SHA1),
            Base64Decode("oUBSyHy39iGatq0DVuBsmpYcVBw="));
}

TEST(PasswordHashCodeCalculator, EmptyPasswordsAndTheAlgorithms) {
  using TCalculator = TdxPasswordHashCodeCalculator;
  EXPECT_EQ(TCalculator::CalculateLegacyKey(u""), 0u);
  EXPECT_TRUE(TCalculator::CalculateLegacyPasswordHash(u"").empty());
  EXPECT_EQ(TCalculator::CalculatePasswordHash(u"", {}, 0, TdxHashAlgorithmType::None), TdxBytes(4, 0));
  // Only the first 15 characters take part in the legacy key.
  EXPECT_EQ(TCalculator::CalculateLegacyKey(u"123456789012345"), TCalculator::CalculateLegacyKey(u"123456789012345x"));
  const TdxBytes salt(16, 7);
  const std::pair<TdxHashAlgorithmType, size_t> sizes[] = {
      {TdxHashAlgorithmType::MD2, 16},    {TdxHashAlgorithmType::MD4, 16},    {TdxHashAlgorithmType::MD5, 16},
      {TdxHashAlgorithmType::SHA1, 20},   {TdxHashAlgorithmType::SHA256, 32}, {TdxHashAlgorithmType::SHA384, 48},
      {TdxHashAlgorithmType::SHA512, 64},
  };
  for (const auto& [algorithm, size] : sizes)
    EXPECT_EQ(TCalculator::CalculatePasswordHash(u"pw", salt, 3, algorithm).size(), size);
  try {
    TCalculator::CalculatePasswordHash(u"pw", salt, 1, TdxHashAlgorithmType::MAC);
    FAIL() << "no error";
  } catch (const EPlatformException& error) {
    EXPECT_EQ(error.Message(), u"Unsupported hash algorithm (Code: 5).");
  }
}

namespace {

TdxRangePermissionInfo Everyone() {
  TdxRangePermissionInfo info;
  info.SetGroup(u"Everyone");
  return info;
}

}  // namespace

TEST(RangeEditableChecker, UnderProtectionOnlyAGrantedPermissionContainingTheRangeAllowsEditing) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  story.InsertText(0, u"0123456789012345678901234");
  const TdxRangeEditableChecker checker(&story);
  EXPECT_TRUE(checker.CanEditRange(5, 15));  // unprotected
  model.EnforceDocumentProtection(u"");
  EXPECT_FALSE(checker.CanEditRange(12, 18));  // no permission yet
  TdxRangePermissionInfo stranger;
  stranger.SetUserName(u"somebody else");
  story.ApplyDocumentPermission(10, 20, stranger);
  EXPECT_FALSE(checker.CanEditRange(12, 18));  // granted to another user only
  story.ApplyDocumentPermission(10, 20, Everyone());
  EXPECT_TRUE(checker.CanEditRange(12, 18));
  EXPECT_FALSE(checker.CanEditRange(5, 15));
}

TEST(RangeEditableChecker, ARangePastTheDocumentEndIsClippedFirst) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  story.InsertText(0, u"0123456789");
  model.EnforceDocumentProtection(u"");
  story.ApplyDocumentPermission(5, story.GetDocumentEndLogPosition(), Everyone());
  EXPECT_TRUE(TdxRangeEditableChecker(&story).CanEditRange(6, 1000));
}

TEST(RangeEditableChecker, TheStoryAndTheSectionsAskTheStorysChecker) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  story.InsertText(0, u"0123456789");
  const TdxCustomSection& section = *model.GetSections()->GetItem(0);
  EXPECT_TRUE(story.CanEditRange(2, 5));
  EXPECT_TRUE(story.CanEditRangeLength(2, 3));
  EXPECT_TRUE(model.CanEditSection(section));
  model.EnforceDocumentProtection(u"");
  EXPECT_FALSE(story.CanEditRange(2, 5));
  EXPECT_FALSE(story.CanEditRangeLength(2, 3));
  EXPECT_FALSE(model.CanEditSection(section));
}
