/*
 * Builds small comment tables byte by byte and checks what TdxDocCommentsIterator::Create reads
 * back from them. CommentFile lays the tables one behind another in a single buffer and stores the
 * offset and size of the regions in the FIB, which goes to the iterator together with the stream.
 * The tests then compare the iterator's tables with expected values, or damage a count in the
 * finished bytes and expect an exception.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.Comments.h"

#include "DocTestSupport.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"

#include <gtest/gtest.h>

namespace {

using namespace velmo::test;
using TPositions = std::vector<int32_t>;

// Tag links a comment to a name entry, whose tags are numbered 100 + i: 100 picks the first entry,
// -1 picks none.
struct TComment {
  int32_t Reference;
  std::u16string Initials;
  uint16_t Author;
  int32_t Tag;
};

// The comment tables in one stream, with the FIB pairs pointing at them.
struct TCommentFile {
  TdxFileInformationBlock Fib;
  TBytes Bytes;
};

// AStarts, AStartValues and AEnds run in parallel, one item per range. AComments may be longer
// than they are, which is how a comment without a range is expressed.
TCommentFile CommentFile(const std::vector<std::u16string>& AAuthors, const TPositions& AStarts,
                         const TPositions& AStartValues, const TPositions& AEnds, const std::vector<TComment>& AComments) {
  TByteBuilder authors, names, starts, ends, references;
  for (const auto& author : AAuthors) authors.U16(static_cast<uint16_t>(author.size())).Chars(author);
  // The 10 counts the extra bytes behind each name: the loop writes a zero-length name, then 2 + 4
  // + 4 bytes that hold the tag.
  names.U16(0xFFFF).U16(static_cast<uint16_t>(AStarts.size())).U16(10);
  for (size_t i = 0; i < AStarts.size(); ++i) names.U16(0).U16(0).U32(static_cast<uint32_t>(100 + i)).U32(0);
  for (const int32_t start : AStarts) starts.U32(static_cast<uint32_t>(start));
  // A closing position ends each position table, so n items take n + 1 positions. The expected
  // lists in the tests leave 999 out.
  starts.U32(999);
  for (const int32_t value : AStartValues) starts.U32(static_cast<uint32_t>(value));
  for (const int32_t end : AEnds) ends.U32(static_cast<uint32_t>(end));
  ends.U32(999);
  for (const TComment& comment : AComments) references.U32(static_cast<uint32_t>(comment.Reference));
  references.U32(999);
  for (const TComment& comment : AComments) {
    references.U8({static_cast<uint8_t>(comment.Initials.size()), 0});
    std::u16string initials = comment.Initials;
    // Padding to nine characters keeps every record at 30 bytes (2 + 18 + 2 + 4 + 4), whatever the
    // length of the initials.
    initials.resize(9, u'\0');
    references.Chars(initials).U16(comment.Author).U32(0).U32(static_cast<uint32_t>(comment.Tag));
  }
  TByteBuilder extensions;
  for (size_t i = 0; i < AComments.size(); ++i) extensions.U32(static_cast<uint32_t>(0x1000 + i)).U16(0).U32(0).U32(0).U32(0);
  TCommentFile file;
  TByteBuilder all;
  // Relies on Take() leaving the content of the buffer in place: the offset is the length written
  // so far, measured before the part is appended.
  const auto region = [&](TByteBuilder& APart, int32_t& AOffset, int32_t& ASize) {
    AOffset = static_cast<int32_t>(all.Take().size());
    const TBytes part = APart.Take();
    ASize = static_cast<int32_t>(part.size());
    all.Bytes(part);
  };
  region(authors, file.Fib.FCommentsAuthorTableOffset, file.Fib.FCommentsAuthorTableSize);
  region(names, file.Fib.FCommentsNameTableOffset, file.Fib.FCommentsNameTableSize);
  region(starts, file.Fib.FCommentsFirstTableOffset, file.Fib.FCommentsFirstTableSize);
  region(ends, file.Fib.FCommentsLimTableOffset, file.Fib.FCommentsLimTableSize);
  // Without starts the region still holds the four bytes of 999, so the size is cleared to make it
  // truly empty.
  if (AStarts.empty()) file.Fib.FCommentsFirstTableSize = 0;
  region(references, file.Fib.FCommentsReferenceOffset, file.Fib.FCommentsReferenceSize);
  // These records get no FIB pair and are found by their place directly behind the references, so
  // nothing may be written in between.
  all.Bytes(extensions.Take());
  file.Bytes = all.Take();
  return file;
}

TEST(DocComments, ACommentWithoutARangeTakesItsReferencePositionAtItsIndex) {
  const TCommentFile file =
      CommentFile({u"Ann", u"Bo\u0001b"}, {2}, {0}, {6}, {{8, u"AB", 0, 100}, {20, u"BOB", 1, -1}});
  TReaderOf stream(file.Bytes);
  const auto comments = TdxDocCommentsIterator::Create(file.Fib, stream.Reader);
  // Only index 0 has a range, 2 to 6. The comment at index 1 gets its reference position 20 as
  // both start and end.
  EXPECT_EQ(comments->FirstTable().FCharacterPositions, (TPositions{2, 20}));
  EXPECT_EQ(comments->LimTable().FCharacterPositions, (TPositions{6, 20}));
  const TdxDocCommentsInfoTable& info = comments->InfoTable();
  EXPECT_EQ(info.FReferenceNameTable, (std::vector<std::u16string>{u"100", u"dxcomment1"}));
  EXPECT_EQ(info.FInitialsTable, (std::vector<std::u16string>{u"AB", u"BOB"}));
  EXPECT_EQ(info.FAuthorIndexTable, (TPositions{0, 1}));
  EXPECT_EQ(info.FDateTimeDTTMTable, (TPositions{0x1000, 0x1001}));
  EXPECT_EQ(comments->CommentsReferences(), (TPositions{8, 20}));
  EXPECT_EQ(comments->AuthorTable().FData, (std::vector<std::u16string>{u"Ann", u"Bob"}));
  EXPECT_EQ(comments->NameTable().FExtraData, (std::vector<std::u16string>{u"100"}));
  // Starts and ends are merged in ascending order, and 20, which stands in both tables, appears
  // once. Reference 8 belongs to a comment with a range and is not included.
  EXPECT_EQ(comments->Converter().OriginalPositions(), (TPositions{2, 6, 20}));
}

TEST(DocComments, StartsFollowTheirDescriptorValuesStably) {
  const TCommentFile file = CommentFile({}, {5, 1, 9, 3}, {2, 0, 2, 1}, {4, 6, 8, 10}, {});
  TReaderOf stream(file.Bytes);
  const auto comments = TdxDocCommentsIterator::Create(file.Fib, stream.Reader);
  // Sorting the pairs 5/2, 1/0, 9/2, 3/1 by value gives 1, 3, 5, 9; the two starts with value 2
  // keep their order.
  EXPECT_EQ(comments->FirstTable().FCharacterPositions, (TPositions{1, 3, 5, 9}));
  EXPECT_EQ(comments->FirstTable().FIndexCharacterPositions, (TPositions{0, 1, 2, 2}));
}

TEST(DocComments, AnEmptyStartRegionReadsNoPositions) {
  const TCommentFile file = CommentFile({}, {}, {}, {}, {});
  TReaderOf stream(file.Bytes);
  const auto comments = TdxDocCommentsIterator::Create(file.Fib, stream.Reader);
  EXPECT_TRUE(comments->FirstTable().FCharacterPositions.empty());
  EXPECT_TRUE(comments->Converter().OriginalPositions().empty());
}

TEST(DocComments, CountsBeyondTheirRegionAreAnInvalidFile) {
  TCommentFile names = CommentFile({}, {2}, {0}, {6}, {});
  // The count follows the two-byte 0xFFFF mark, hence + 2. The FIB sizes stay correct, so only the
  // count is wrong.
  Put16(names.Bytes, names.Fib.FCommentsNameTableOffset + 2, 5000);
  TCommentFile authors = CommentFile({u"Ann"}, {}, {}, {}, {});
  Put16(authors.Bytes, authors.Fib.FCommentsAuthorTableOffset, 0x7000);
  for (const TCommentFile* file : {&names, &authors}) {
    TReaderOf stream(file->Bytes);
    try {
      TdxDocCommentsIterator::Create(file->Fib, stream.Reader);
      ADD_FAILURE();
    } catch (const EzaDiveDizuArgumentException& e) {
      EXPECT_EQ(e.Message(), u"Invalid Doc file");
    }
  }
}

}  // namespace
