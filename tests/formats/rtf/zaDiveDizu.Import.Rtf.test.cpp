/*
 * Feeds small RTF strings to the reader and checks the result at two depths. ReadRtf and
 * TTestRtfImporter give a log of what the parser delivered: text, keyword events and binary bytes,
 * with \par logged as a line feed. LoadRtfModel builds a whole document, so its cases compare
 * story text, which ends in a carriage return, or runs, notes and history. Refused input is
 * compared by message, through ErrorOf, MessageOf or a catch block.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationSkip.h"
#include "foundation/zaDiveDizu.Options.Import.h"

#include "RtfModelLoad.h"
#include "RtfTestSupport.h"
#include "model/TestFullDocumentModel.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

using namespace velmo::test;

namespace {

struct TTextCase {
  const char* Rtf;
  const char16_t* Text;
};

// Gives the text "<nothing raised>" when the read succeeds, so one helper checks both refused and
// accepted input.
std::u16string ErrorOf(std::string_view ARtf) {
  return MessageOf([&] { ReadRtf(ARtf); });
}

// A seed of the reader's fuzzing corpus.
std::string CorpusFile(const char* AName) {
  std::ifstream file(DataPath() / ".." / ".." / "fuzz" / "corpus" / "RtfImport" / AName, std::ios::binary);
  // A missing seed is reported by name but does not stop the test, which goes on with an empty
  // string as its RTF.
  EXPECT_TRUE(file) << AName;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(RtfReaderLoop, TurnsGroupsWordsAndBytesIntoText) {
  // Text after the outermost closing brace is dropped, while a missing closing brace is accepted.
  // One blank after a keyword belongs to the keyword and a second one is text. Keywords are
  // case-sensitive, so \PAR does nothing. In the last case \bin3 takes "{}x" as data, which leaves
  // "a" and "c".
  const TTextCase cases[] = {
      {"{\\rtf1 abc}", u"abc"},
      {"{\\rtf1 abc}def{ghi}", u"abc"},
      {"{\\rtf1 abc\\par", u"abc\n"},
      {"{\\rtf1 a{b{c}}d", u"abcd"},
      {"{\\rtf1 a\r\nb\nc}", u"abc"},
      {"{\\rtf1 \\par\\par x}", u"\n\nx"},
      {"{\\rtf1 \\par \\par  x}", u"\n\n x"},
      {"{\\rtf1 \\PAR x}", u"x"},
      {"{\\rtf1 a\\bin3 {}xc}", u"ac"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadRtf(c.Rtf).Text, c.Text) << c.Rtf;
}

TEST(RtfReaderLoop, ReadsFromTheStartWhateverThePosition) {
  TdxDocumentModel model;
  TTestRtfImporter importer(model);
  auto stream = RtfStream("{\\rtf1 abc}");
  // Position 3 is inside the keyword, at "tf1 abc}", so the text comes out whole only if Import
  // goes back to the start itself.
  stream->SetPosition(3);
  importer.Import(stream.get());
  EXPECT_EQ(importer.Log.Text, u"abc");
}

TEST(RtfReaderLoop, ParametersEndAtTheFirstNonDigit) {
  const struct {
    const char* Rtf;
    // A keyword is logged by name, with "=value" when it has a parameter. A lone minus, as in
    // \fs-x, is consumed but gives no parameter, so the event is "fs" and the text is still "x".
    std::vector<std::u16string> Events;
    const char16_t* Text;
  } cases[] = {
      {"{\\rtf1\\fs20x}", {u"fs=20"}, u"x"},
      {"{\\rtf1\\fs-x}", {u"fs"}, u"x"},
      {"{\\rtf1\\fs-5 x}", {u"fs=-5"}, u"x"},
      {"{\\rtf1\\fs\\b0 x}", {u"fs", u"b=0"}, u"x"},
      {"{\\rtf1\\b-1\\b}", {u"b=-1", u"b"}, u""},
  };
  for (const auto& c : cases) {
    const TRtfLog log = ReadRtf(c.Rtf);
    EXPECT_EQ(log.Events, c.Events) << c.Rtf;
    EXPECT_EQ(log.Text, c.Text) << c.Rtf;
  }
}

TEST(RtfReaderLoop, BinaryDataGoesToTheDestinationUnparsed) {
  const TRtfLog log = ReadRtf("{\\rtf1\\bin3 {\\}x}");
  EXPECT_EQ(log.BinBytes, (std::vector<std::string>{"{", "\\", "}"}));
  EXPECT_EQ(log.Text, u"x");
}

TEST(RtfReaderLoop, BadStreamsRaiseTheReadersErrors) {
  // Blanks or a byte-order mark with no group after them are refused, as is another character
  // before the group. \bin5 finds three of its five bytes, which is the one case here with the
  // end-of-file message.
  const struct {
    const char* Rtf;
    const char16_t* Message;
  } cases[] = {
      {"", u"Invalid RTF file"},
      {"{\\rt", u"Invalid RTF file"},
      {"\xEF\xBB\xBF", u"Invalid RTF file"},
      {" \r\n", u"Invalid RTF file"},
      {"x{\\rtf1 x}", u"Invalid RTF file"},
      {"{\\rtf1\\bin5 abc", u"Unexpected end of file"},
      {"{\\rtf1\\uc-1 x}", u"Invalid RTF file"},
      {"{\\rtf1\\bin-1 x}", u"Invalid RTF file"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.Rtf), c.Message) << c.Rtf;
  // Zero is the smallest length accepted: \bin0 takes no bytes and reading goes on, whereas \bin-1
  // above is refused.
  EXPECT_EQ(ErrorOf("{\\rtf1\\bin0 x}"), u"<nothing raised>");
  // Other programs' files: a byte-order mark or blanks before the group, the keyword capitalized.
  for (const char* start : {"{\\RTF1 x}", " {\\rtf1 x}", "\xEF\xBB\xBF\r\n\t{\\rtf1 x}", "{\\Rtf1 x}"})
    EXPECT_EQ(ErrorOf(start), u"<nothing raised>") << start;
}

// A damaged value either refuses the file with the reader's message or is ignored, as
// the reader ignores other values out of range; no refusal names an argument.
TEST(RtfReaderLoop, DamagedValuesGetTheReadersMessageOrAreIgnored) {
  // In the second case the bad code page 125 leaves 1251 in force, so byte E0 still reads as
  // U+0430. The value 4294967296 is 2 to the power 32, one more than 32 bits hold.
  const struct {
    const char* Rtf;
    const char16_t* Result;  // the message, or the main story's text
  } cases[] = {
      {"{\\rtf1\\ansi\\ansicpg125 x}", u"x\r"},
      {"{\\rtf1\\ansicpg1251\\ansicpg125 \\'e0}", u"\u0430\r"},
      {"{\\rtf1\\ansi\\ansicpg1252\\deff0 x\\bin-5 y}", u"Invalid RTF file"},
      {"{\\rtf1 {\\*\\pnseclvl-1\\pnucrm\\pnstart1}x}", u"x\r"},
      {"{\\rtf1 {\\pn\\pnlvl-1\\pndec}x}", u"x\r"},
      {"{\\rtf1\\fs4294967296 x}", u"x\r"},
      {"{\\rtf1\\fs99999999999999999999 x}", u"x\r"},
      {"{\\rtf1\\li-99999999999 x}", u"x\r"},
  };
  for (const auto& c : cases) {
    std::u16string result;
    // Just the platform's exception counts as a refusal; one of another type leaves the loop and
    // fails the test.
    try {
      result = StoryText(*LoadRtfModel(c.Rtf)->GetPieceTable());
    } catch (const EPlatformException& E) {
      result = E.Message();
    }
    EXPECT_EQ(result, c.Result) << c.Rtf;
  }
}

TEST(RtfOptionalGroups, UnknownOptionalGroupsAreSkippedWhole) {
  // \* skips a group when the word after it is unknown, but has no effect before a known word such
  // as \fs or when it does not come first in its group. Skipping still has to honour \bin: in the
  // second case }} is data of \bin2 and the third brace closes the group. Without \*, an unknown
  // word is dropped and its text stays.
  const TTextCase cases[] = {
      {"{\\rtf1 a{\\*\\unknown{x}y}b}", u"ab"},
      {"{\\rtf1 a{\\*\\unknown{x}y\\bin2 }}}b}", u"ab"},
      {"{\\rtf1 a{\\*\\fs x}b}", u"axb"},
      {"{\\rtf1 a{\\fs\\*\\unknown x}b}", u"axb"},
      {"{\\rtf1 a{x\\*\\unknown y}b}", u"axyb"},
      {"{\\rtf1 a{\\*{x}y}b}", u"axb"},
      {"{\\rtf1 a{\\*{\\unknown x}y}b}", u"ab"},
      {"{\\rtf1 a{\\UNKNOWN x}b}", u"axb"},
      {"{\\rtf1 a{\\*\\FS x}b}", u"ab"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadRtf(c.Rtf).Text, c.Text) << c.Rtf;
  // A known word after \* is still carried out, not merely tolerated.
  EXPECT_EQ(ReadRtf("{\\rtf1 {\\*\\b x}}").Events, (std::vector<std::u16string>{u"b"}));
}

TEST(RtfOptionalGroups, AClosingBraceStopsTheUnicodeFallback) {
  EXPECT_EQ(ReadRtf("{\\rtf1\\uc5 {\\u8364}abc}").Text, u"\u20ACabc");
}

TEST(RtfSpecialCharacters, WordsAndSymbolsGiveTheirCharacters) {
  const TTextCase cases[] = {
      {"{\\rtf1 \\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote}", u"\u2014\u2013\u2018\u2019\u201C\u201D"},
      {"{\\rtf1 \\bullet\\emspace\\enspace\\qmspace}", u"\u2022\u2003\u2002\u2005"},
      {"{\\rtf1 a\\~b\\_c\\-d}", u"a\u00A0b-cd"},
      {"{\\rtf1 \\\\\\{\\}}", u"\\{}"},
      {"{\\rtf1 a\\line b}", u"a\vb"},
      {"{\\rtf1 \\u8364\\emdash x}", u"\u20ACx"},
      {"{\\rtf1 \\u8364\\~x}", u"\u20ACx"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadRtf(c.Rtf).Text, c.Text) << c.Rtf;
}

TEST(RtfSpecialCharacters, TabAndLineFollowTheDocumentAndTheOptions) {
  for (const auto& [substitute, text] :
       {std::pair{TdxLineBreakSubstitute::Space, u"a b"}, std::pair{TdxLineBreakSubstitute::Paragraph, u"a\nb"}}) {
    TdxDocumentModel model;
    std::shared_ptr<TdxRtfDocumentImporterOptions> options =
        TzaDiveDizuNotificationOptions::Create<TdxRtfDocumentImporterOptions>();
    options->SetLineBreakSubstitute(substitute);
    TTestRtfImporter importer(model, options);
    importer.Import(RtfStream("{\\rtf1 a\\line b}").get());
    EXPECT_EQ(importer.Log.Text, text);
  }
  TdxDocumentModel model;
  // The expected text follows the model's own capability, so the test holds with tabs allowed or
  // not; where they are not, a tab is read as a space.
  const bool tabs = model.GetDocumentCapabilities()->TabSymbolAllowed();
  TTestRtfImporter importer(model);
  importer.Import(RtfStream("{\\rtf1 a\\tab b}").get());
  EXPECT_EQ(importer.Log.Text, tabs ? u"a\tb" : u"a b");
}

TEST(RtfGroups, FormattingStateIsRestoredAtTheClosingBrace) {
  const TTextCase cases[] = {
      {"{\\rtf1\\ansicpg1252 {\\ansicpg1251 \\'e0}\\'e0}", u"\u0430\u00E0"},
      {"{\\rtf1 {\\uc0 \\u8364?}\\u8364?}", u"\u20AC?\u20AC"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadRtf(c.Rtf).Text, c.Text) << c.Rtf;
}

TEST(RtfGroups, ASkippedNestedTableEndsAtItsParagraphMark) {
  // The \par that ends the skipping is itself swallowed: no line feed stands before the z.
  EXPECT_EQ(ReadRtf("{\\rtf1 a{\\nonesttables x{y}\\par z}b}").Text, u"azb");
}

// A destination that replaces another in the same group works on what the replaced one
// owns (a picture's properties, a shape, the story a note refers from): the replaced
// destination lives until its group closes.
TEST(RtfGroups, ReplacedDestinationsLiveUntilTheirGroupCloses) {
  const struct {
    // Owns its text, because CorpusFile returns a temporary that a plain pointer would outlive.
    std::string Rtf;
    const char16_t* Text;
    int32_t FootNotes;
  } cases[] = {
      // Found by fuzzing: "picprop" replaces its picture, whose properties it fills.
      {CorpusFile("rtf-picture-properties-29.rtf"), u"\r", 0},
      // The property group closes the picture group; the digits after it are body text.
      {CorpusFile("rtf-import-picture-properties.rtf"),
       u"a010009000003180000000000070000 000000050000000c0232006400070000001b0428000b000a000a000300000000007\r", 0},
      {"{\\rtf1 a{\\pict\\wmetafile8\\picprop{\\sp{\\sn fPseudoInline}{\\sv 1}} 0100090000}b}", u"ab\r", 0},
      {CorpusFile("shape-property-replacing-its-shape.rtf"), u"a\r", 0},
      // The note's reference goes to the header, whose story info the note replaced.
      {CorpusFile("note-after-a-story-switch.rtf"), u"ab\r", 1},
      // The first note's story holds the second one's reference; neither reaches the body.
      {"{\\rtf1 a{\\footnote\\nonesttables\\par\\footnote x}b}", u"ab\r", 1},
  };
  for (const auto& c : cases) {
    // Declared outside the assertion, whose statement runs in a block of its own, so the loaded
    // model is still there for the checks below.
    std::unique_ptr<TdxDocumentModel> model;
    ASSERT_NO_THROW(model = LoadRtfModel(c.Rtf)) << c.Rtf;
    EXPECT_EQ(StoryText(*model->GetPieceTable()), c.Text) << c.Rtf;
    EXPECT_EQ(model->GetFootNotes().GetCount(), c.FootNotes) << c.Rtf;
  }
}

TEST(RtfGroups, NestingIsBounded) {
  // The \rtf1 group is the first level, so MaxGroupDepth - 1 further braces reach the limit
  // exactly, and that depth must still be read.
  const std::string deep = "{\\rtf1 " + std::string(TzaDiveDizuRtfParserStateManager::MaxGroupDepth - 1, '{') + "x";
  EXPECT_EQ(ReadRtf(deep).Text, u"x");
  EXPECT_EQ(MessageOf([] { ReadRtf("{\\rtf1 " + std::string(1000000, '{')); }), u"Invalid RTF file");
}

TEST(RtfGroups, LaterDestinationsGroupsAreSkipped) {
  TdxKeywordTranslatorTable table;
  AddSkippedGroupKeywords(table);
  // Comparing the handler's address shows that these words share one skipping handler, without
  // needing RTF for each.
  for (const char* keyword : {"stylesheet", "info", "annotation", "nonshppict", "shpgrp", "listtext",
                              "pntext", "pntxta", "pntxtb"})
    EXPECT_EQ(table.Find(keyword), &TdxSkipDestination::SkipGroupKeywordHandler) << keyword;
  // \protusertbl is not in the list above because it belongs to the default table of the
  // destination base, so it is checked by its effect.
  EXPECT_EQ(ReadRtf("{\\rtf1 a{\\protusertbl{Jan}}b}").Text, u"ab");
}

TEST(RtfDestinationBase, DefaultTablesHoldTenWordsAndTwoSymbols) {
  const TdxKeywordTranslatorTable& words = TzaDiveDizuRtfDestinationBase::DefaultKeywordHT();
  // The count together with the ten names below pins the whole table: a keyword added or removed
  // fails here.
  EXPECT_EQ(words.Count(), 10u);
  for (const char* keyword : {"bin", "colortbl", "fonttbl", "protusertbl", "ansi", "mac", "pc", "pca", "ansicpg", "hyphauto"})
    EXPECT_NE(words.Find(keyword), nullptr) << keyword;
  EXPECT_EQ(words.Find("Bin"), nullptr);
  const TdxControlCharTranslatorTable& symbols = TzaDiveDizuRtfDestinationBase::DefaultControlCharHT();
  EXPECT_EQ(symbols.Count(), 2u);
  EXPECT_NE(symbols.Find(u'\''), nullptr);
  EXPECT_NE(symbols.Find(u'*'), nullptr);
}

TEST(RtfDestinationBase, HyphAutoSwitchesHyphenation) {
  // A missing parameter means on. The last case switches hyphenation on first, so that off cannot
  // simply be the initial value.
  for (const auto& [rtf, on] : {std::pair{"{\\rtf1\\hyphauto x}", true}, std::pair{"{\\rtf1\\hyphauto1 x}", true},
                                std::pair{"{\\rtf1\\hyphauto\\hyphauto0 x}", false}}) {
    TdxDocumentModel model;
    TTestRtfImporter importer(model);
    importer.Import(RtfStream(rtf).get());
    EXPECT_EQ(model.DocumentProperties().GetHyphenateDocument(), on) << rtf;
  }
}

TEST(RtfDestinationBase, OwnTablesComeBeforeTheDefaultOnes) {
  TdxDocumentModel model;
  TTestRtfImporter importer(model);
  // The test importer's own table handles and logs \pc. \pca is not in that table, so it leaves no
  // event and falls through to the default one, which sets code page 850.
  importer.Import(RtfStream("{\\rtf1\\pc\\pca x}").get());
  EXPECT_EQ(importer.Log.Events, (std::vector<std::u16string>{u"pc"}));
  EXPECT_EQ(importer.DocumentProperties().DefaultCodePage(), 850u);
}

// Reading makes its changes without undo items: the document comes with an empty,
// unmodified history, and the user's first change is one step that undoes.
TEST(RtfReaderHistory, AReadDocumentHasACleanHistoryAndItsFirstChangeUndoes) {
  const std::unique_ptr<TdxDocumentModel> model = LoadRtfModel(
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 plain {\\b bold} plain\\par"
      "\\trowd\\cellx2000\\cellx4000\\intbl one\\cell two\\cell\\row\\pard end\\par}");
  TdxDocumentHistory& history = *model->History();
  EXPECT_EQ(history.GetCount(), 0);
  EXPECT_FALSE(history.GetCanUndo());
  EXPECT_FALSE(history.GetModified());
  TdxPieceTable& story = *model->GetPieceTable();
  // Run 0 is "plain " and run 1 the bold word; the edit below depends on that index.
  ASSERT_EQ(story.GetRunText(1), u"bold");
  TdxTextRunBase& bold = *story.GetRuns()->GetItem(1);
  ASSERT_TRUE(bold.GetFontBold());
  InModelUpdate(*model, [&] { bold.GetCharacterProperties()->SetFontBold(false); });
  EXPECT_FALSE(bold.GetFontBold());
  EXPECT_EQ(history.GetCount(), 1);
  EXPECT_TRUE(history.GetModified());
  history.Undo();
  // Looked up again by index, so the check does not rely on the earlier reference after the undo.
  EXPECT_TRUE(story.GetRuns()->GetItem(1)->GetFontBold());
  EXPECT_FALSE(history.GetModified());
  // The table is still there, so the undo took back the user's step and nothing of the reading.
  EXPECT_EQ(story.GetTables().GetCount(), 1);
}

// A Unicode escape's character joins the text around it: a run holds all the text of
// one formatting, escaped or not, and each formatting change starts a run.
TEST(RtfReaderRuns, EscapedCharactersJoinTheRunOfTheirFormatting) {
  const struct {
    const char* Rtf;
    std::vector<std::u16string> Runs;  // text, "*" before a bold one; the mark left out
  } cases[] = {
      {"{\\rtf1 a\\u345\\'f8b\\u269?\\par}", {u"a\u0159b\u010D"}},
      {"{\\rtf1 \\u345?\\u269?\\par}", {u"\u0159\u010D"}},
      {"{\\rtf1 a{\\b\\u345?c}\\u269?d\\par}", {u"a", u"*\u0159c", u"\u010Dd"}},
      {"{\\rtf1 a\\b\\u345?\\b0 c\\par}", {u"a", u"*\u0159", u"c"}},
      {"{\\rtf1 \\uc0\\u345\\u269 x\\uc2\\u382\\'9e\\'9ey\\par}", {u"\u0159\u010Dx\u017Ey"}},
      {"{\\rtf1 a\\u345?\\~\\u269?{\\*\\unknown \\u382?}b\\par}", {u"a\u0159\u00A0\u010Db"}},
  };
  for (const auto& c : cases) {
    const std::unique_ptr<TdxDocumentModel> model = LoadRtfModel(c.Rtf);
    const TdxPieceTable& story = *model->GetPieceTable();
    std::vector<std::u16string> runs;
    // Stops before the last run, which is the paragraph mark, so a case should have a single \par
    // at its end.
    for (int32_t i = 0; i + 1 < story.GetRuns()->GetCount(); ++i)
      runs.push_back((story.GetRuns()->GetItem(i)->GetFontBold() ? u"*" : u"") + story.GetRunText(i));
    EXPECT_EQ(runs, c.Runs) << c.Rtf;
  }
}
