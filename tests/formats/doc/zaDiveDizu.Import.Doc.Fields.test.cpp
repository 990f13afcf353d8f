/*
 * Checks how DOC fields are read and written: the two-byte marks that begin, separate and end a
 * field, the type codes chosen for field keywords, and the data behind hyperlinks and drop-down
 * form fields. Two builders, HyperlinkData and DropDownData, lay out that data byte by byte so
 * that single values can be spoiled. Bad marks and bad hyperlink data must raise the invalid file
 * message, whereas unusable drop-down data merely yields no entry.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.Fields.h"

#include "DocTestSupport.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"

#include <gtest/gtest.h>

namespace {

using namespace velmo::test;

TEST(DocFieldDescriptors, TheFactoryReadsTheKindFromTheLowBits) {
  struct TCase {
    uint8_t First, Second, Boundary;
  };
  // The high bit of the first byte is no part of the kind: 0x93 reads as 0x13 and 0x95 as 0x15.
  // The second byte has no influence on it.
  for (const TCase& c : {TCase{0x13, 88, 0x13}, TCase{0x93, 3, 0x13}, TCase{0x14, 0xFF, 0x14}, TCase{0x95, 0x80, 0x15}}) {
    TReaderOf stream(TBytes{c.First, c.Second});
    const auto descriptor = TdxDocFieldDescriptorFactory::CreateInstance(stream.Reader);
    EXPECT_EQ(descriptor->GetBoundaryType(), c.Boundary) << int(c.First);
  }
  // Values outside 0x13 to 0x15 are refused, including 0x16 right next to the range.
  for (const uint8_t first : {0x16, 0x10, 0x07}) {
    TReaderOf stream(TBytes{first, 0});
    try {
      TdxDocFieldDescriptorFactory::CreateInstance(stream.Reader);
      ADD_FAILURE() << int(first);
    } catch (const EzaDiveDizuArgumentException& e) {
      EXPECT_EQ(e.Message(), u"Invalid Doc file");
    }
  }
}

TEST(DocFieldDescriptors, TypeCodesOfKeywordsAndTokens) {
  struct TCase {
    int32_t Kind;
    std::u16string Text;
    uint8_t Code;
  };
  // Code 1 is the fallback for unknown or empty text, and keywords are case-sensitive, so
  // "hyperlink" gets 1 where "HYPERLINK" gets 88. The token kind counts as well: "EQ" gives 49
  // with kind 0 but 1 with kind 19, and "2+2" gives 34 with kind 1.
  for (const TCase& c : {TCase{0, u"HYPERLINK", 88}, TCase{0, u"REF", 3}, TCase{0, u"SHAPE", 95}, TCase{0, u"TOC", 13},
                         TCase{0, u"MERGEFIELD", 59}, TCase{0, u"hyperlink", 1}, TCase{0, u"NOSUCH", 1},
                         TCase{0, u"=", 34}, TCase{1, u"=", 34}, TCase{1, u"2+2", 34}, TCase{19, u"EQ", 1},
                         TCase{0, u"EQ", 49}, TCase{0, u"", 1}})
    EXPECT_EQ(TdxDocFieldBeginDescriptor::Create(TdxDocFieldCodeToken{c.Kind, c.Text})->FieldType(), c.Code)
        << std::string(c.Text.begin(), c.Text.end());
}

TEST(DocFieldDescriptors, TheReadersFieldKind) {
  struct TCase {
    uint8_t Code;
    TdxDocFieldKind Kind;
  };
  // A code the reader has no kind for, such as 37, gives None and no error.
  for (const TCase& c : {TCase{3, TdxDocFieldKind::Ref}, TCase{72, TdxDocFieldKind::NoteRef},
                         TCase{88, TdxDocFieldKind::Hyperlink}, TCase{83, TdxDocFieldKind::DropDown},
                         TCase{37, TdxDocFieldKind::None}})
    EXPECT_EQ(TdxDocFieldBeginDescriptor(c.Code).CalcFieldType(), c.Kind);
}

TEST(DocFieldDescriptors, FieldTablesRoundTrip) {
  std::vector<std::unique_ptr<IdxDocFieldDescriptor>> table;
  table.push_back(std::make_unique<TdxDocFieldBeginDescriptor>(88));
  table.push_back(std::make_unique<TdxDocFieldSeparatorDescriptor>());
  table.push_back(std::make_unique<TdxDocFieldEndDescriptor>());
  table.push_back(std::make_unique<TdxDocFieldEndDescriptor>(0x40));
  const TBytes written = Written([&](const TdxBinaryWriter& W) {
    for (const auto& descriptor : table) descriptor->Write(W);
  });
  // An end mark is written as 0x95, which is 0x15 with the high bit set, followed by its flags:
  // 0x80 by default, or the 0x40 passed in.
  EXPECT_EQ(written, (TBytes{0x13, 88, 0x14, 0xFF, 0x95, 0x80, 0x95, 0x40}));
  TReaderOf stream(written);
  for (const auto& descriptor : table) {
    // The marks are read in sequence from one reader, so each read has to consume exactly two
    // bytes for the next to line up.
    const auto read = TdxDocFieldDescriptorFactory::CreateInstance(stream.Reader);
    EXPECT_EQ(read->GetBoundaryType(), descriptor->GetBoundaryType());
    // The boundary type does not reveal the second byte, so the rewritten bytes are compared too;
    // this tells the two end marks apart.
    EXPECT_EQ(Written([&](const TdxBinaryWriter& W) { read->Write(W); }),
              Written([&](const TdxBinaryWriter& W) { descriptor->Write(W); }));
  }
}

TBytes HyperlinkData(uint16_t AHeaderSize, uint32_t AFlags, const std::u16string& ADisplay, const std::u16string& AFrame) {
  TByteBuilder b;
  // The size and header take 4 + 2 + 62 = 68 bytes, then come one byte of information flags, 20
  // zeros and the object flags at offset 89. The size stays zero, so reading must not depend on
  // it.
  b.U32(0).U16(AHeaderSize).Zeros(62).U8({0x42}).Zeros(20).U32(AFlags);
  // A name is stored when its flag is set, the display name first. Its count includes the closing
  // zero: "Home" is stored as 5.
  if (AFlags & 0x10) b.U32(static_cast<uint32_t>(ADisplay.size() + 1)).Chars(ADisplay).U16(0);
  if (AFlags & 0x80) b.U32(static_cast<uint32_t>(AFrame.size() + 1)).Chars(AFrame).U16(0);
  return b.Take();
}

TEST(DocHyperlinkInfo, NamesFollowTheirFlags) {
  struct TCase {
    uint32_t Flags;
    std::u16string Display, Frame;
  };
  for (const TCase& c : {TCase{0x90, u"Home", u"_blank"}, TCase{0x10, u"Home", u""}, TCase{0x80, u"", u"top"},
                         TCase{0x03, u"", u""}}) {
    // Names without their flag are left out by the builder, so "Home" and "x" can be passed in
    // regardless and must not turn up in the result. The five leading zeros check that the offset
    // is respected.
    TBytes bytes = TByteBuilder().Zeros(5).Bytes(HyperlinkData(68, c.Flags, u"Home", c.Frame.empty() ? u"x" : c.Frame)).Take();
    TReaderOf stream(bytes);
    const auto info = TdxDocHyperlinkInfo::FromStream(stream.Reader, 5);
    EXPECT_EQ(info->FHyperlinkInformationFlags, 0x42);
    EXPECT_EQ(info->FHyperlinkObjectFlags, c.Flags);
    EXPECT_EQ(info->FDisplayName, c.Display);
    EXPECT_EQ(info->FTargetFrameName, c.Frame);
  }
}

TEST(DocHyperlinkInfo, ABadHeaderOrANameCountBeyondTheStreamIsAnInvalidFile) {
  TBytes overlong = HyperlinkData(68, 0x10, u"ab", u"");
  // The sum is 93, where the count of the display name lies. The new count means almost 4 GB of
  // text, and its byte length no longer fits a signed 32-bit integer.
  Put32(overlong, 4 + 2 + 62 + 1 + 20 + 4, 0x7FFFFFFF);
  for (const TBytes& bytes : {HyperlinkData(67, 0, u"", u""), HyperlinkData(0, 0, u"", u""), overlong}) {
    TReaderOf stream(bytes);
    try {
      TdxDocHyperlinkInfo::FromStream(stream.Reader, 0);
      ADD_FAILURE();
    } catch (const EzaDiveDizuArgumentException& e) {
      EXPECT_EQ(e.Message(), u"Invalid Doc file");
    }
  }
}

// Form field data as the data stream keeps it: the size, a 68-byte header, the version,
// the bits (kind in bits 0-1, chosen entry in bits 2-6), the name, the default index,
// five empty strings and the entries.
TBytes DropDownData(uint16_t AKind, uint16_t AChosen, uint16_t ADefault, const std::vector<std::u16string>& AEntries) {
  TByteBuilder data;
  // Kind 2 with entry 25 chosen gives 2 + 100 with the high bit set, 0x8066.
  data.U32(0xFFFFFFFF).U16(static_cast<uint16_t>(AKind | (AChosen << 2) | 0x8000)).U16(0).U16(0);
  data.U16(4).Chars(u"duck").U16(0).U16(ADefault);
  for (int i = 0; i < 5; ++i) data.U16(0).U16(0);
  data.U16(0xFFFF).U16(static_cast<uint16_t>(AEntries.size())).U16(0);
  // Unlike the name and the five strings before them, entries have no closing zero.
  for (const std::u16string& entry : AEntries) data.U16(static_cast<uint16_t>(entry.size())).Chars(entry);
  const TBytes body = data.Take();
  // The body is built first because the leading size counts it along with the 68-byte header.
  return TByteBuilder().U32(static_cast<uint32_t>(68 + body.size())).U16(68).Zeros(62).Bytes(body).Take();
}

TEST(DocDropDownEntry, TheChosenEntryOrWhileNoneIsChosenTheDefault) {
  const std::vector<std::u16string> entries{u"riri", u"fifi", u"loulou"};
  struct TCase {
    uint16_t Kind, Chosen, Default;
    std::optional<std::u16string> Shown;
  };
  // A chosen value of 25 means no choice was made, so the default index decides. An index of 3 is
  // one past the last of three entries and shows nothing, whether it was chosen or is the default.
  for (const TCase& c : {TCase{2, 25, 0, u"riri"}, TCase{2, 25, 2, u"loulou"}, TCase{2, 1, 0, u"fifi"},
                         TCase{2, 3, 0, std::nullopt}, TCase{2, 25, 3, std::nullopt},
                         // a text box's and a check box's data show nothing
                         TCase{0, 0, 0, std::nullopt}, TCase{1, 1, 0, std::nullopt}}) {
    TReaderOf stream(TByteBuilder().Zeros(3).Bytes(DropDownData(c.Kind, c.Chosen, c.Default, entries)).Take());
    EXPECT_EQ(ReadDocDropDownEntry(stream.Reader, 3), c.Shown) << c.Kind << " " << c.Chosen << " " << c.Default;
  }
}

TEST(DocDropDownEntry, DataCutShortOrOutsideTheStreamShowsNothing) {
  // The last entry is the chosen one, so even the longest cut, 129 of 130 bytes, damages the text
  // that would be shown.
  const TBytes whole = DropDownData(2, 2, 0, {u"a", u"b", u"c"});
  for (size_t length = 0; length < whole.size(); length += 3) {
    TReaderOf stream(TBytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
    EXPECT_EQ(ReadDocDropDownEntry(stream.Reader, 0), std::nullopt) << length;
  }
  // a declared size that stops before the entries
  TBytes declaredShort = whole;
  // 80 bytes end right after the length of the name. The rest is still in the stream, so it is the
  // declared size that has to stop the reader.
  Put32(declaredShort, 0, 80);
  TReaderOf shortStream(declaredShort);
  EXPECT_EQ(ReadDocDropDownEntry(shortStream.Reader, 0), std::nullopt);
  TReaderOf stream(whole);
  // The uncut data does show its entry, which proves that the failures above come from the cuts.
  // The same reader then serves offsets just before and just past the data.
  EXPECT_EQ(ReadDocDropDownEntry(stream.Reader, 0), u"c");
  EXPECT_EQ(ReadDocDropDownEntry(stream.Reader, -1), std::nullopt);
  EXPECT_EQ(ReadDocDropDownEntry(stream.Reader, static_cast<int32_t>(whole.size())), std::nullopt);
}

}  // namespace
