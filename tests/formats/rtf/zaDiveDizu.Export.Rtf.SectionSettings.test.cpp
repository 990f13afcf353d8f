/*
 * Drives the RTF writer through a table of small document changes and compares the keywords it
 * produces. For each case a new model gets the word "text", the change is applied, and the model
 * is exported once. The output must pass the strict checker, hold each string of one list and none
 * of the other. A string of several keywords also pins their order and that nothing stands between
 * them. A second test sends an export through the reader and compares the plain text of both
 * models.
 */
#include "formats/core/zaDiveDizu.Export.PlainText.h"
#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Stream.h"
#include "RtfStrictChecker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using TFormat = TzaDiveDizuNumberingFormat;
using TRestart = TzaDiveDizuLineNumberingRestart;

// The strings are C++ literals, so "\\sectd" stands for one backslash and the word. They are
// matched as substrings, so an absent "\\line" rules out \linex, \linemod, \linestarts and
// \linebetcol at once. Entries of one list are searched separately, so only the order inside an
// entry is checked.
struct TCase {
  const char* Name;
  // Runs after "text" has been inserted and before the export, so whatever it inserts at position
  // 0 lands ahead of that word.
  std::function<void(TdxDocumentModel&)> Change;
  std::vector<std::string> Present;  // each exactly as written
  std::vector<std::string> Absent;
};

// The reference belongs to the model and lives only as long as it does. The result of First() is
// dereferenced unchecked, so the model must have a section.
TdxSection& Section(TdxDocumentModel& AModel) { return *AModel.GetSections()->First(); }

// The note has to enter its collection before the run is inserted, because the run refers to it by
// index. With one note added, GetCount() - 1 gives 0.
void AddNote(TdxDocumentModel& AModel, bool AEndNote) {
  TdxPieceTable& story = *AModel.GetPieceTable();
  velmo::test::InModelUpdate(AModel, [&] {
    if (AEndNote) {
      AModel.GetEndNotes().Add(AModel);
      story.InsertEndNoteRun(0, 0, AModel.GetEndNotes().GetCount() - 1);
    } else {
      AModel.GetFootNotes().Add(AModel);
      story.InsertFootNoteRun(0, 0, AModel.GetFootNotes().GetCount() - 1);
    }
  });
}

TdxTable& MakeTable(TdxDocumentModel& AModel) {
  // Four paragraph marks make four empty paragraphs in front of "text", one for each cell of the 2
  // by 2 table. "text" itself stays in the paragraph after the table.
  AModel.GetPieceTable()->InsertPlainText(0, u"\r\r\r\r");
  return *AModel.GetPieceTable()->ConvertParagraphsToTable(0, 2, 2);
}

// A table style with banded rows and columns, used by ATable.
void UseBandedStyle(TdxDocumentModel& AModel, TdxTable& ATable) {
  using T = TzaDiveDizuConditionalTableStyleFormattingType;
  TdxTableStyleCollection& styles = *AModel.GetTableStyles();
  // The style lives on the heap, so the reference each conditional part is given stays valid when
  // the owning pointer is moved into the collection.
  auto style = std::make_unique<TdxTableStyle>(&AModel, u"Banded", styles.GetItem(0));
  for (const T part : {T::OddRowBanding, T::OddColumnBanding})
    style->ConditionalStyleProperties().AddStyle(std::make_unique<TdxTableConditionalStyle>(*style, part));
  // Taken before the move, which leaves style null; the pointer is still needed to look up the
  // index.
  TdxTableStyle* added = style.get();
  styles.AddNewStyle(std::move(style));
  ATable.SetStyleIndex(styles.IndexOf(added));
}

// Both sides of the round trip go through this same exporter, so a difference in the result comes
// from the models and not from how they are turned into text.
std::u16string TextOf(TdxDocumentModel& AModel) {
  return TdxPlainTextExporter(&AModel, TzaDiveDizuNotificationOptions::Create<TdxPlainTextDocumentExporterOptions>())
      .ExportSaveMemory()
      ->ToString();
}

std::string Export(TdxDocumentModel& AModel) {
  // Each UTF-16 unit is cut down to one char, which keeps the value only while the writer emits
  // units that fit in a byte.
  const std::u16string text = TdxRtfExporter(&AModel, nullptr).Export();
  return std::string(text.begin(), text.end());
}

const std::vector<TCase> Cases = {
    {"no notes, default settings", [](TdxDocumentModel&) {}, {"\\sectd"},
     {"\\fet", "\\ftn", "\\aftn", "\\aend", "\\sftn", "\\saftn", "\\pgn", "\\line", "\\stextflow"}},
    {"footnote only", [](TdxDocumentModel& AModel) { AddNote(AModel, false); }, {"\\htmautsp\\fet2\\sectd"}, {"\\fet1"}},
    {"endnote only", [](TdxDocumentModel& AModel) { AddNote(AModel, true); }, {"\\htmautsp\\fet1\\sectd"}, {"\\fet2"}},
    {"both kinds of note",
     [](TdxDocumentModel& AModel) {
       AddNote(AModel, true);
       AddNote(AModel, false);
     },
     {"\\fet2"}, {"\\fet1"}},
    {"footnote settings",
     [](TdxDocumentModel& AModel) {
       // The same settings are expected twice: once in front of \sectd with the \ftn prefix and
       // once as section settings with \sftn. The number 5 thus appears as \ftnstart5 and as
       // \sftnstart5.
       TdxSectionFootNote& notes = Section(AModel).FootNote();
       notes.SetPosition(TdxFootNotePosition::BelowText);
       notes.SetStartingNumber(5);
       notes.SetNumberingFormat(TFormat::UpperRoman);
       notes.SetNumberingRestartType(TRestart::NewSection);
     },
     {"\\htmautsp\\ftntj\\ftnstart5\\ftnnruc\\ftnrestart\\sectd", "\\sftntj\\sftnstart5\\sftnnruc\\sftnrestart"}, {}},
    {"footnotes per page, end of document, unwritable format",
     [](TdxDocumentModel& AModel) {
       TdxSectionFootNote& notes = Section(AModel).FootNote();
       notes.SetPosition(TdxFootNotePosition::EndOfDocument);
       // Hex has no keyword here and falls back to \ftnnar. No starting number is set, and \ftnnar
       // following \ftnbj directly shows that none is written.
       notes.SetNumberingFormat(TFormat::Hex);
       notes.SetNumberingRestartType(TRestart::NewPage);
     },
     {"\\ftnbj\\ftnnar\\ftnrstpg\\sectd", "\\sftnbj\\sftnnar\\sftnrstpg"}, {}},
    {"endnote settings",
     [](TdxDocumentModel& AModel) {
       TdxSectionFootNote& notes = Section(AModel).EndNote();
       // Unlike the footnote position, this one is expected only ahead of \sectd, as \aendnotes;
       // the section part starts with \saftnstart3 and must have no \saend.
       notes.SetPosition(TdxFootNotePosition::EndOfSection);
       notes.SetStartingNumber(3);
       notes.SetNumberingFormat(TFormat::Chicago);
       notes.SetNumberingRestartType(TRestart::NewSection);
     },
     {"\\htmautsp\\aendnotes\\aftnstart3\\aftnnchi\\aftnrestart\\sectd", "\\saftnstart3\\saftnnchi\\saftnrestart"},
     {"\\saend"}},
    {"endnotes below text, unwritable format",
     [](TdxDocumentModel& AModel) {
       TdxSectionFootNote& notes = Section(AModel).EndNote();
       notes.SetPosition(TdxFootNotePosition::BelowText);
       // The fallback for endnotes is \aftnnrlc, not the endnote twin of the \ftnnar that
       // footnotes get.
       notes.SetNumberingFormat(TFormat::Hex);
     },
     {"\\aenddoc\\aftnnrlc\\sectd", "\\saftnnrlc"}, {}},
    {"text direction",
     [](TdxDocumentModel& AModel) {
       Section(AModel).GeneralSettings().SetTextDirection(TdxTextDirection::TopToBottomRightToLeft);
       Section(AModel).GeneralSettings().SetVerticalTextAlignment(TdxVerticalAlignment::Center);
     },
     {"\\stextflow1\\vertalc"}, {}},
    {"page numbering",
     [](TdxDocumentModel& AModel) {
       TdxSectionPageNumbering& numbering = Section(AModel).PageNumbering();
       // The expected order is the writer's and not that of these calls: separator, heading level,
       // start, restart, format. A full stop as separator gives \pgnhnsp.
       numbering.SetChapterSeparator(u'.');
       numbering.SetChapterHeaderStyle(2);
       numbering.SetFirstPageNumber(4);
       numbering.SetContinueNumbering(false);
       numbering.SetNumberingFormat(TFormat::LowerRoman);
     },
     {"\\pgnhnsp\\pgnhn2\\pgnstarts4\\pgnrestart\\pgnlcrm"}, {}},
    {"page numbering chapter separators and formats",
     [](TdxDocumentModel& AModel) {
       TdxSectionPageNumbering& numbering = Section(AModel).PageNumbering();
       // An em dash gives \pgnhnsm. With the chapter heading style left alone, no \pgnhn with a
       // number may come between the separator and the format.
       numbering.SetChapterSeparator(u'\x2014');
       numbering.SetNumberingFormat(TFormat::VietnameseDescriptive);
     },
     {"\\sectd\\pgnhnsm\\pgnvieta"}, {"\\pgnstarts", "\\pgnrestart"}},
    {"unknown chapter separator and page format write the defaults",
     [](TdxDocumentModel& AModel) {
       TdxSectionPageNumbering& numbering = Section(AModel).PageNumbering();
       // Neither value has a keyword, yet both settings are still written, as \pgnhnsh and
       // \pgndec.
       numbering.SetChapterSeparator(u'x');
       numbering.SetNumberingFormat(TFormat::Hex);
     },
     {"\\sectd\\pgnhnsh\\pgndec"}, {}},
    {"line numbering continuous",
     [](TdxDocumentModel& AModel) {
       TdxSectionLineNumbering& lines = Section(AModel).LineNumbering();
       // The model keeps distances in its own units, so 360 twips are converted here and must come
       // out as \linex360 again.
       lines.SetDistance(AModel.UnitConverter().TwipsToModelUnits(360));
       lines.SetStep(5);
       lines.SetNumberingRestartType(TRestart::Continuous);
     },
     {"\\linex360\\linemod5\\linestarts1\\linecont"}, {"\\linerestart"}},
    {"line numbering per section",
     [](TdxDocumentModel& AModel) {
       TdxSectionLineNumbering& lines = Section(AModel).LineNumbering();
       // No distance is set, so \linemod1 has to follow \sectd directly, without \linex.
       lines.SetStep(1);
       lines.SetStartingLineNumber(10);
       lines.SetNumberingRestartType(TRestart::NewSection);
     },
     {"\\sectd\\linemod1\\linestarts10\\linerestart"}, {"\\linecont"}},
    {"line numbering per page writes no start",
     [](TdxDocumentModel& AModel) { Section(AModel).LineNumbering().SetStep(2); }, {"\\sectd\\linemod2"},
     {"\\linestarts", "\\linecont", "\\linerestart"}},
    {"notes follow the columns",
     [](TdxDocumentModel& AModel) {
       // Pins the place of the section's note settings: straight after the column separator
       // keyword.
       Section(AModel).Columns().SetDrawVerticalSeparator(true);
       Section(AModel).FootNote().SetStartingNumber(2);
     },
     {"\\linebetcol\\sftnstart2"}, {}},
    {"row and column bands above one",
     [](TdxDocumentModel& AModel) {
       TdxTable& table = MakeTable(AModel);
       table.Properties().SetTableStyleRowBandSize(2);
       table.Properties().SetTableStyleColBandSize(3);
     },
     {"\\tscbandsh2\\tscbandsv3"}, {}},
    {"bands of one without banded style formatting",
     [](TdxDocumentModel& AModel) {
       TdxTable& table = MakeTable(AModel);
       // A band size of one is left out unless the table's style formats bands. The expected
       // \trowd proves that a table was written, since the absent keywords would also be missing
       // without one.
       table.Properties().SetTableStyleRowBandSize(1);
       table.Properties().SetTableStyleColBandSize(1);
     },
     {"\\trowd"}, {"\\tscbandsh", "\\tscbandsv"}},
    {"bands of one with banded style formatting",
     [](TdxDocumentModel& AModel) {
       TdxTable& table = MakeTable(AModel);
       // The sizes are the same as in the case before; the banded style alone makes the writer put
       // them out.
       UseBandedStyle(AModel, table);
       table.Properties().SetTableStyleRowBandSize(1);
       table.Properties().SetTableStyleColBandSize(1);
     },
     {"\\tscbandsh1\\tscbandsv1"}, {}},
    {"bands of zero",
     [](TdxDocumentModel& AModel) {
       TdxTable& table = MakeTable(AModel);
       table.Properties().SetTableStyleRowBandSize(0);
       table.Properties().SetTableStyleColBandSize(0);
     },
     {"\\trowd"}, {"\\tscbandsh", "\\tscbandsv"}},
};

TEST(RtfSectionSettingsExport, WritesExactlyTheKeywords) {
  for (const TCase& item : Cases) {
    SCOPED_TRACE(item.Name);
    // A new model for each case keeps the settings of one from leaking into the next.
    TdxDocumentModel model;
    model.GetPieceTable()->InsertText(0, u"text");
    item.Change(model);
    const std::string rtf = Export(model);
    // The checker returns an empty string when it accepts the RTF and its complaint otherwise.
    // These are EXPECT checks, so one failing case does not hide the later ones.
    EXPECT_EQ(velmo::test::CheckStrictRtf(rtf), "") << rtf;
    for (const std::string& part : item.Present) EXPECT_NE(rtf.find(part), std::string::npos) << part << "\n" << rtf;
    for (const std::string& part : item.Absent) EXPECT_EQ(rtf.find(part), std::string::npos) << part << "\n" << rtf;
  }
}

// Our reader keeps none of these settings yet; the text must still come back whole.
TEST(RtfSectionSettingsExport, ReadsBackWithTheText) {
  TdxDocumentModel source;
  source.GetPieceTable()->InsertText(0, u"text");
  Section(source).LineNumbering().SetStep(5);
  Section(source).PageNumbering().SetNumberingFormat(TFormat::UpperRoman);
  Section(source).FootNote().SetNumberingFormat(TFormat::LowerLetter);
  const std::string rtf = Export(source);
  // The stream gets its own copy of the bytes and must outlive the import below.
  TdxMemoryStream stream(std::vector<uint8_t>(rtf.begin(), rtf.end()));
  TdxDocumentModel target;
  TdxRtfImporter(&target, nullptr).Import(&stream);
  EXPECT_EQ(TextOf(target), TextOf(source));
}

}  // namespace
