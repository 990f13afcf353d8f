#include "foundation/zaDiveDizu.Types.h"
#include "foundation/zaDiveDizu.Utils.FastComparer.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Format.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

class TCountedBox : public TdxReferencedObject {
public:
  explicit TCountedBox(int& ADestroyed) : FDestroyed(ADestroyed) {}
  ~TCountedBox() override { ++FDestroyed; }

private:
  int& FDestroyed;
};

TEST(ReferencedObject, NullIsIgnoredByBothOperations) {
  TCountedBox* box = nullptr;
  TdxReferencedObject::AddReference(box);
  TdxReferencedObject::Release(box);
  EXPECT_EQ(box, nullptr);
}

TEST(ReferencedObject, LastReleaseDestroysAndClearsTheVariable) {
  int destroyed = 0;
  auto* box = new TCountedBox(destroyed);
  TCountedBox* other = box;
  TdxReferencedObject::AddReference(box);
  TdxReferencedObject::AddReference(box);
  TdxReferencedObject::Release(other);
  EXPECT_EQ(destroyed, 0);
  EXPECT_NE(other, nullptr);
  TdxReferencedObject::Release(box);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(box, nullptr);
}

TEST(ReferencedObject, HandlesShareOneObjectAcrossThreads) {
  int destroyed = 0;
  TdxReference<TCountedBox> handle(new TCountedBox(destroyed));
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([handle] {
      for (int i = 0; i < 10000; ++i) TdxReference<TCountedBox> copy(handle);
    });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(handle->ReferenceCount(), 1);
  handle.Reset();
  EXPECT_EQ(destroyed, 1);
}

TEST(BorderTypes, SidesCombineAndCompareAsOneByte) {
  EXPECT_EQ(TdxBorderTypes::Horizontal, 12);
  EXPECT_EQ(TdxBorderTypes::Vertical, 3);
  EXPECT_EQ(TdxBorderTypes(TdxBorderTypes::Horizontal) & TdxBorderTypes(TdxBorderTypes::Top),
            TdxBorderTypes(TdxBorderTypes::Top));
  EXPECT_FALSE(TdxBorderTypes(3) == TdxBorderTypes(12));
}

TEST(CompareInteger, OrdersSignedValues) {
  EXPECT_EQ(CompareInteger(-5, 3), -1);
  EXPECT_EQ(CompareInteger(3, -5), 1);
  EXPECT_EQ(CompareInteger(7, 7), 0);
  EXPECT_EQ(CompareInteger(INT32_MIN, INT32_MAX), -1);
}

TEST(ValueHelper, TellsDatesFromPlainFloatingValues) {
  EXPECT_FALSE(TValueHelper::IsDateTime(TdxVariant(1.5)));
  EXPECT_TRUE(TValueHelper::IsDateTime(TdxVariant::DateTime(45000.25)));
  EXPECT_TRUE(TValueHelper::IsDateTime(TdxVariant(45000.0, TdxVariant::TFloatType::Date)));
  EXPECT_TRUE(TValueHelper::IsExtended(TdxVariant(1.5)));
  EXPECT_FALSE(TValueHelper::IsExtended(TdxVariant(1)));
  EXPECT_TRUE(TValueHelper::IsString(TdxVariant(u"x")));
  EXPECT_FALSE(TValueHelper::IsString(TdxVariant(1)));
  EXPECT_TRUE(TValueHelper::IsInterface(TdxVariant(std::make_shared<IdxUnknown>())));
}

TEST(ValueHelper, ToFloatReadsStringsWithTheCultureSeparator) {
  const TdxFormatSettings saved = GetFormatSettings();
  SetFormatSettings({u',', u' '});
  EXPECT_DOUBLE_EQ(TValueHelper::ToFloat(TdxVariant(u"2,5")), 2.5);
  EXPECT_THROW(TValueHelper::ToFloat(TdxVariant(u"2.5")), EPlatformConversion);
  EXPECT_THROW(TValueHelper::ToFloat(TdxVariant(u"abc")), EPlatformConversion);
  SetFormatSettings(saved);
  EXPECT_DOUBLE_EQ(TValueHelper::ToFloat(TdxVariant(int64_t{1} << 40)), 1099511627776.0);
  EXPECT_DOUBLE_EQ(TValueHelper::ToFloat(TdxVariant(7)), 7.0);
}

TEST(EventArgs, HyperlinkClickReadsModifierBits) {
  TdxHyperlinkClickEventArgs args(nullptr, 0x4000 | 0x2000);
  EXPECT_TRUE(args.GetControl());
  EXPECT_TRUE(args.GetShift());
  EXPECT_FALSE(args.GetAlt());
}

}  // namespace
