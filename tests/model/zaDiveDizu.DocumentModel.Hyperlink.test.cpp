/*
 * Checks how link data passes between its forms: values to a HYPERLINK instruction and back,
 * addresses to URLs, paths and tooltips, and document runs to the link around them. Tests of
 * single values compare a filled TdxHyperlinkInfo or a raw address with a table row.
 * ReadInstruction undoes what the instruction builder writes, so that values full of quotes and
 * backslashes can be checked by a round trip. The collection tests follow records keyed by field
 * index while keys shift, clash or are unmapped. The calculator fixture builds a small document
 * with four links and asks for the link at each run in ascending order.
 */
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"

#include "foundation/zaDiveDizu.Fields.Tokens.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"

#include "TestSimpleModelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// One row: the four values put into the link and the exact instruction text expected from them. An
// empty value stands for a part that the instruction leaves out.
struct InstructionCase {
  const char16_t* Uri;
  const char16_t* Anchor;
  const char16_t* ToolTip;
  const char16_t* Target;
  const char16_t* Instruction;
};

// The address comes first without a switch, then \l, \o and \t in that order. In the third row
// each backslash of C:\docs\a.doc is doubled within the quotes, and in the last two rows a quote
// inside a value gets a backslash before it.
constexpr InstructionCase InstructionCases[] = {
    {u"", u"", u"", u"", u"HYPERLINK"},
    {u"http://example.org", u"", u"", u"", u"HYPERLINK \"http://example.org\""},
    {u"C:\\docs\\a.doc", u"", u"", u"", u"HYPERLINK \"C:\\\\docs\\\\a.doc\""},
    {u"", u"top", u"", u"", u"HYPERLINK \\l \"top\""},
    {u"http://x", u"top", u"Go there", u"_blank", u"HYPERLINK \"http://x\" \\l \"top\" \\o \"Go there\" \\t \"_blank\""},
    {u"", u"", u"say \"hi\"", u"", u"HYPERLINK \\o \"say \\\"hi\\\"\""},
    {u"", u"a\"b", u"", u"\"_top\"", u"HYPERLINK \\l \"a\\\"b\" \\t \"\\\"_top\\\"\""},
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

// The arguments go address, anchor, tooltip, target. All four have the same type, so a swapped
// pair compiles and shows up only as a failed comparison.
TdxHyperlinkInfo MakeInfo(const std::u16string& AUri, const std::u16string& AAnchor, const std::u16string& AToolTip,
                          const std::u16string& ATarget) {
  TdxHyperlinkInfo info;
  info.SetNavigateUri(AUri);
  info.SetAnchor(AAnchor);
  info.SetToolTip(AToolTip);
  info.SetTarget(ATarget);
  return info;
}

// A HYPERLINK instruction read back as the field-code scanner reads one (words and
// switches up to a blank or a backslash, quoted texts) and as the field takes its
// arguments (the address with its backslashes halved).
TdxHyperlinkInfo ReadInstruction(const std::u16string& ACode) {
  // The quoted flag tells an address from a switch later: a quoted text that no switch has claimed
  // is taken as the address.
  std::vector<std::pair<bool, std::u16string>> tokens;  // quoted?, text
  for (size_t i = 0; i < ACode.size();) {
    if (ACode[i] == u' ') {
      ++i;
    } else if (ACode[i] == u'"') {
      TdxQuotedTextReader reader;
      // Add answers false at the quote that ends the text, which stops the loop on that quote; the
      // increment after the loop then steps over it. An escaped quote inside the value must not
      // end the loop, so that decision is left to the reader.
      for (++i; i < ACode.size() && reader.Add(ACode[i]); ++i) {}
      ++i;
      tokens.emplace_back(true, reader.Text());
    } else {
      // The first character is taken unconditionally, because a switch starts with the very
      // backslash that ends a word. Without this step \l would give an empty word and the outer
      // loop would never advance.
      const size_t start = i++;
      for (; i < ACode.size() && ACode[i] != u' ' && ACode[i] != u'\\'; ++i) {}
      tokens.emplace_back(false, ACode.substr(start, i - start));
    }
  }
  // The at call throws on an empty instruction instead of reading past the end.
  EXPECT_EQ(tokens.at(0).second, u"HYPERLINK");
  TdxHyperlinkInfo info;
  for (size_t i = 1; i < tokens.size(); ++i) {
    const auto& [quoted, text] = tokens[i];
    if (quoted) {
      // Only the address goes through the halving; the values of the switches are used just as the
      // quoted text reader returns them.
      info.SetNavigateUri(TdxHyperlinkUriHelper::ConvertFromHyperlinkUri(text));
      continue;
    }
    // A switch takes the next token as its value and moves the index past it, so that value is not
    // mistaken for an address. A switch at the very end makes at throw.
    const std::u16string value = tokens.at(++i).second;
    if (text == u"\\l") info.SetAnchor(value);
    if (text == u"\\o") info.SetToolTip(value);
    if (text == u"\\t") info.SetTarget(value);
  }
  return info;
}

TEST(HyperlinkInstructionBuilder, QuotesAndBackslashesInAnyValueReadBackAsTheSameLink) {
  // The values put quotes and backslashes where they are easiest to confuse: an address and a
  // tooltip that end in a backslash right before the closing quote, a backslash followed by a
  // quote, and a target made of backslashes alone. Empty values must come back empty, since their
  // switches are not written.
  const TdxHyperlinkInfo infos[] = {
      MakeInfo(u"\\\\srv\\share\\", u"a\"b", u"say \"hi\" \\", u"_\"top\""),
      MakeInfo(u"http://x/?q=\"1\"", u"", u"C:\\dir\\", u""),
      MakeInfo(u"", u"top", u"\\\"", u"\\\\"),
  };
  for (const TdxHyperlinkInfo& info : infos) {
    const TdxHyperlinkInfo read = ReadInstruction(TdxHyperlinkInstructionBuilder(info).GetFieldInstruction());
    EXPECT_EQ(read.NavigateUri(), info.NavigateUri());
    EXPECT_EQ(read.Anchor(), info.Anchor());
    EXPECT_EQ(read.ToolTip(), info.ToolTip());
    EXPECT_EQ(read.Target(), info.Target());
  }
}

// The URL is address, # and anchor, and stays empty without an address. An explicit tooltip wins
// over the URL, and the URL over the bare anchor. An anchor that starts with an underscore is not
// shown by itself: with no address, _x gives "Current Document", while top gives "top".
TEST(HyperlinkInfo, TheUrlAndTheToolTipShownComeFromAddressAndAnchor) {
  struct TCase {
    const char16_t* Uri;
    const char16_t* Anchor;
    const char16_t* ToolTip;
    const char16_t* Url;
    const char16_t* Shown;
  } cases[] = {
      {u"", u"", u"", u"", u""},
      {u"http://x", u"top", u"", u"http://x#top", u"http://x#top"},
      {u"http://x", u"", u"", u"http://x", u"http://x"},
      {u"", u"top", u"", u"", u"top"},
      {u"", u"_x", u"", u"", u"Current Document"},
      {u"http://x", u"_x", u"", u"http://x#_x", u"http://x#_x"},
      {u"http://x", u"top", u"tip", u"http://x#top", u"tip"},
  };
  for (const TCase& c : cases) {
    const TdxHyperlinkInfo info = MakeInfo(c.Uri, c.Anchor, c.ToolTip, u"");
    EXPECT_EQ(info.CreateUrl(), c.Url);
    EXPECT_EQ(info.GetActualToolTip(), c.Shown);
  }
}

// Web addresses end up with single forward slashes and file paths with single backslashes, apart
// from the pair that opens a server path. For example, ftp:host gains its two slashes, and
// ./docs/./a.doc loses both dot steps to become docs\a.doc, while a leading .. is kept. Text that
// fits no kind, such as a<b, comes back unchanged.
TEST(HyperlinkUriHelper, NormalisesTheFirstKindOfAddressThatMatches) {
  struct TCase {
    const char16_t* Uri;
    const char16_t* Normal;
  } cases[] = {
      {u"example.org", u"example.org"},
      {u"http:\\\\host\\a", u"http://host/a"},
      {u"https://host:8080/a\\\\b", u"https://host:8080/a/b"},
      {u"ftp:host", u"ftp://host"},
      {u"HTTP://host", u"HTTP://host"},
      {u"file:///C:/dir//a.doc", u"C:\\dir\\a.doc"},
      {u"file://server/share/a.doc", u"\\\\server\\share\\a.doc"},
      {u"C:/", u"C:\\"},
      {u"C:/dir//a.doc", u"C:\\dir\\a.doc"},
      {u"\\\\server//share\\a", u"\\\\server\\share\\a"},
      {u"mailto:a@b.cz", u"mailto:a@b.cz"},
      {u"./docs/./a.doc", u"docs\\a.doc"},
      {u"../a.doc", u"..\\a.doc"},
      {u"a<b", u"a<b"},
  };
  for (const TCase& c : cases) EXPECT_EQ(TdxHyperlinkUriHelper::EnsureUriIsValid(c.Uri), c.Normal);
}

TEST(HyperlinkUriHelper, TellsTheKindsOfAddressCaseSensitively) {
  using H = TdxHyperlinkUriHelper;
  struct TCase {
    const char16_t* Uri;
    bool File, Url, Local, Remote, Mail, Relative;
  } cases[] = {
      {u"file:///C:/a", true, false, false, false, false, false},
      {u"http://host", false, true, false, false, false, false},
      {u"HTTP://host", false, false, false, false, false, false},
      {u"C:\\a", false, false, true, false, false, false},
      {u"\\\\srv\\a", false, false, false, true, false, false},
      {u"mailto:a@b", false, false, false, false, true, false},
      {u"MAILTO:a@b", false, false, false, false, false, false},
      {u"host", false, false, false, false, false, true},
      {u"", false, false, false, false, false, false},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(H::IsFileUri(c.Uri), c.File);
    EXPECT_EQ(H::IsUrl(c.Uri), c.Url);
    EXPECT_EQ(H::IsLocalPath(c.Uri), c.Local);
    EXPECT_EQ(H::IsRemotePath(c.Uri), c.Remote);
    EXPECT_EQ(H::IsMailAddress(c.Uri), c.Mail);
    EXPECT_EQ(H::IsRelativePath(c.Uri), c.Relative);
  }
}

TEST(HyperlinkUriHelper, PathsBecomeFileUrlsAndRelativePathsResolveAgainstTheBase) {
  using H = TdxHyperlinkUriHelper;
  EXPECT_EQ(H::ConvertToUrl(u"C:\\dir\\\\a.doc"), u"file:///C:/dir/a.doc");
  EXPECT_EQ(H::ConvertToUrl(u"\\\\server\\share\\a"), u"file://server/share/a");
  EXPECT_EQ(H::ConvertToUrl(u"http://x\\y"), u"http://x\\y");
  // The base names a document, so its last part is dropped first: from C:\a\b the two steps up
  // reach C:\, and f.doc is added there.
  EXPECT_EQ(H::ConvertRelativePathToAbsolute(u"..\\..\\f.doc", u"C:\\a\\b\\c.doc"), u"C:\\f.doc");
  EXPECT_EQ(H::ConvertRelativePathToAbsolute(u".\\sub/x.doc", u"C:\\dir\\base.doc"), u"C:\\dir\\sub\\x.doc");
  EXPECT_EQ(H::ConvertRelativePathToAbsolute(u"../x.doc", u"base.doc"), u"x.doc\\");
  // A base of blanks counts as no base, and the path is returned as it came.
  EXPECT_EQ(H::ConvertRelativePathToAbsolute(u"x.doc", u" \t"), u"x.doc");
}

TEST(HyperlinkUriHelper, BackslashesAreDoubledAndHalvedBack) {
  const std::u16string uri = u"\\\\server\\share\\a.doc";
  // Each backslash is doubled by itself, so the leading pair of a server path becomes four.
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
  // Four distinct letters joined in a fixed order show a lost value and a swapped one alike.
  EXPECT_EQ(copy->NavigateUri() + copy->Anchor() + copy->Target() + copy->ToolTip(), u"uato");
  EXPECT_TRUE(copy->Visited());
  EXPECT_TRUE(TdxHyperlinkInfo::Empty().NavigateUri().empty());
}

// The record is handed over as a unique_ptr because the collection takes ownership of what is
// added.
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
  // Keys from 4 upwards move by 2, so 4 and 7 become 6 and 9 while 1 stays. The second call names
  // the key by its new value, 6, and moves 6 and 9 back by one.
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
  // Asking for a key that has no record raises; it does not return null.
  EXPECT_THROW(infos.GetItem(3), EzaDiveDizuException);
}

TEST(HyperlinkInfoCollection, AnUnmappedRecordStaysHeldForRedo) {
  TdxHyperlinkInfoCollection infos;
  // Add returns a plain pointer to the record the collection owns. Remove drops only the key, so
  // the count stays 1 and the pointer can be mapped again; Clear is what releases the record, and
  // held must not be used after it.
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

// "one two three four" with links on every word but "three", whose record holds only
// a tooltip.
class HyperlinkCalculator : public velmo::test::TSimpleModelTest<> {
protected:
  void SetUp() override {
    // The words start at 0, 4, 8 and 14, which are the positions used below.
    Insert(0, u"one two three four");
    // From the end, so that the positions before stay where they are.
    Story().CreateHyperlink(14, 4, MakeInfo(u"C:\\docs\\a.doc", u"", u"", u""));
    Story().CreateHyperlink(8, 5, MakeInfo(u"", u"", u"tip", u""));
    Story().CreateHyperlink(4, 3, MakeInfo(u"http://x.org", u"top", u"", u""));
    Story().CreateHyperlink(0, 3, MakeInfo(u"", u"_bm", u"", u""));
  }
  // The field, in field order, around the run; -1 outside every field.
  int32_t FieldAt(int32_t ARunIndex) {
    for (int32_t i = 0; i < Story().Fields().GetCount(); ++i) {
      const TdxField& field = *Story().Fields().GetItem(i);
      if (field.GetFirstRunIndex() <= ARunIndex && ARunIndex <= field.GetLastRunIndex()) return i;
    }
    return -1;
  }
};

TEST_F(HyperlinkCalculator, AnswersTheLinkAroundEachRunOfAnIncreasingWalk) {
  // Both arrays are indexed by field order, which follows the text and not the order of creation.
  // Field 0 has an anchor alone and field 2 a tooltip alone, so both have an empty URL, and the
  // path in field 3 is answered as a file URL.
  const char16_t* urls[] = {u"", u"http://x.org#top", u"", u"file:///C:/docs/a.doc"};
  const char16_t* anchors[] = {u"_bm", u"top", u"", u""};
  ASSERT_EQ(Story().Fields().GetCount(), 4);
  TdxHyperlinkCalculator calculator(Story());
  int32_t linked = 0;
  for (int32_t run = 0; run < Story().Runs()->GetCount(); ++run) {
    const int32_t field = FieldAt(run);
    EXPECT_EQ(calculator.GetUrl(run), field < 0 ? u"" : urls[field]) << run;
    EXPECT_EQ(calculator.GetAnchor(run), field < 0 ? u"" : anchors[field]) << run;
    // Counts the runs inside the two fields that have a URL. Without the check after the loop, the
    // comparisons could pass on empty strings alone.
    linked += field == 1 || field == 3;
  }
  EXPECT_GT(linked, 2);
  // A run before the current link starts the walk over.
  const int32_t second = Story().Fields().GetItem(1)->GetFirstRunIndex();
  EXPECT_EQ(calculator.GetUrl(second), u"http://x.org#top");
  // In a document without links the answer is an empty URL.
  EXPECT_EQ(TdxHyperlinkCalculator(velmo::test::TTestSimpleDocumentModel().Main()).GetUrl(0), u"");
}

}  // namespace
