#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct InstructionCase {
  const char16_t* Uri;
  const char16_t* Anchor;
  const char16_t* ToolTip;
  const char16_t* Target;
  const char16_t* Instruction;
};

constexpr InstructionCase InstructionCases[] = {
    {u"", u"", u"", u"", u"HYPERLINK"},
    {u"http://example.org", u"", u"", u"", u"HYPERLINK \"http://example.org\""},
    {u"C:\\docs\\a.doc", u"", u"", u"", u"HYPERLINK \"C:\\\\docs\\\\a.doc\""},
    {u"", u"top", u"", u"", u"HYPERLINK \\l \"top\""},
    {u"http://x", u"top", u"Go there", u"_blank", u"HYPERLINK \"http://x\" \\l \"top\" \\o \"Go there\" \\t \"_blank\""},
    {u"", u"", u"say \"hi\"", u"", u"HYPERLINK \\o \"say \\\\\"hi\\\\\"\""},
};

TEST(HyperlinkInstructionBuilder, WritesAddressThenSwitchesInOrder) {
  for (const InstructionCase& c : InstructionCases) {
    TdxHyperlinkInfo info;
    info.SetNavigateUri(c.Uri);
    info.SetAnchor(c.Anchor);
    info.SetToolTip(c.ToolTip);
    info.SetTarget(c.Target);
    EXPECT_EQ(TdxHyperlinkInstructionBuilder(info).GetFieldInstruction(), c.Instruction);
  }
}

TEST(HyperlinkUriHelper, BackslashesAreDoubledAndHalvedBack) {
  const std::u16string uri = u"\\\\server\\share\\a.doc";
  EXPECT_EQ(TdxHyperlinkUriHelper::ConvertToHyperlinkUri(uri), u"\\\\\\\\server\\\\share\\\\a.doc");
  EXPECT_EQ(TdxHyperlinkUriHelper::ConvertFromHyperlinkUri(TdxHyperlinkUriHelper::ConvertToHyperlinkUri(uri)), uri);
}

TEST(HyperlinkInfo, ClonesEveryValue) {
  TdxHyperlinkInfo info;
  info.SetNavigateUri(u"u");
  info.SetAnchor(u"a");
  info.SetTarget(u"t");
  info.SetToolTip(u"o");
  info.SetVisited(true);
  const auto copy = info.Clone();
  EXPECT_EQ(copy->NavigateUri() + copy->Anchor() + copy->Target() + copy->ToolTip(), u"uato");
  EXPECT_TRUE(copy->Visited());
  EXPECT_TRUE(TdxHyperlinkInfo::Empty().NavigateUri().empty());
}

std::unique_ptr<TdxHyperlinkInfo> Info(const char16_t* AUri) {
  auto result = std::make_unique<TdxHyperlinkInfo>();
  result->SetNavigateUri(AUri);
  return result;
}

TEST(HyperlinkInfoCollection, KeysMoveFromTheFirstShiftedField) {
  TdxHyperlinkInfoCollection infos;
  infos.Add(1, Info(u"one"));
  infos.Add(4, Info(u"four"));
  infos.Add(7, Info(u"seven"));
  infos.RecalcKeys(4, 2);
  EXPECT_EQ(infos.FieldIndexes(), (std::vector<int32_t>{1, 6, 9}));
  EXPECT_EQ(infos.GetItem(6)->NavigateUri(), u"four");
  infos.RecalcKeys(6, -1);
  EXPECT_EQ(infos.FieldIndexes(), (std::vector<int32_t>{1, 5, 8}));
  EXPECT_EQ(infos.GetItem(8)->NavigateUri(), u"seven");
}

TEST(HyperlinkInfoCollection, DuplicatesAreRefusedButReplacedBySetItem) {
  TdxHyperlinkInfoCollection infos;
  infos.Add(2, Info(u"a"));
  EXPECT_THROW(infos.Add(2, Info(u"b")), EPlatformArgument);
  infos.SetItem(2, Info(u"c"));
  EXPECT_EQ(infos.GetItem(2)->NavigateUri(), u"c");
  EXPECT_THROW(infos.GetItem(3), EzaDiveDizuException);
}

TEST(HyperlinkInfoCollection, AnUnmappedRecordStaysHeldForRedo) {
  TdxHyperlinkInfoCollection infos;
  TdxHyperlinkInfo* held = infos.Add(0, Info(u"a"));
  infos.Remove(0);
  EXPECT_FALSE(infos.IsHyperlink(0));
  EXPECT_EQ(infos.GetCount(), 1);
  infos.Add(0, held);
  EXPECT_EQ(infos.GetItem(0), held);
  infos.Clear();
  EXPECT_EQ(infos.GetCount(), 0);
  EXPECT_FALSE(infos.IsHyperlink(0));
}

}  // namespace
