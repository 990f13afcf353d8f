#include "formats/core/zaDiveDizu.Export.PlainText.h"
#include "formats/core/zaDiveDizu.Import.PlainText.h"
#include "formats/core/zaDiveDizu.ImportExportHelper.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Format.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DocumentImporter.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using F = TzaDiveDizuDocumentFormat;
using TRating = TzaDiveDizuDocumentFormatRating;

// Copies the bytes, so the stream outlives the text. The length comes from the view: a plain
// literal ends at its first NUL, and content with NUL bytes has to arrive as a string of explicit
// length.
TdxMemoryStream StreamOf(std::string_view AText) { return TdxMemoryStream(std::vector<uint8_t>(AText.begin(), AText.end())); }

using velmo::test::MessageOf;

// The formats that the program registers at start-up, as far as they exist; made
// before the services, which take the registry's entries of that moment.
struct TRegisteredFormats {
  TRegisteredFormats() {
    RegisterPlainTextFormats();
    RegisterRtfFormats();
    RegisterDocFormats();
  }
  // Undoes the registrations in reverse order. The registries are shared by the whole process, so
  // entries left behind would reach the next test.
  ~TRegisteredFormats() {
    UnregisterDocFormats();
    UnregisterRtfFormats();
    UnregisterPlainTextFormats();
  }
};

// The registration is a base class because bases are constructed before members and destroyed
// after them: the two services below therefore find the formats registered and are gone before
// these are removed.
class ImportExportTest : public ::testing::Test, private TRegisteredFormats {
protected:
  // Members are initialised before this body runs, so Dialogs already exists when it is installed
  // for the whole process.
  ImportExportTest() {
    SetFileDialogs(Dialogs);
    SetMessageBox(Dialogs);
  }
  // Takes the scripted dialogs out again, so that a later test cannot use up or record answers of
  // this one.
  ~ImportExportTest() override {
    SetFileDialogs(nullptr);
    SetMessageBox(nullptr);
  }

  // Shared with the global dialog hooks; a test queues its answers here before the call that asks,
  // and reads back afterwards what was shown.
  std::shared_ptr<TdxScriptedDialogs> Dialogs = std::make_shared<TdxScriptedDialogs>();
  TdxDocumentImportManagerService Importers;
  TdxDocumentExportManagerService Exporters;
  TdxDocumentModel Model;
};

TEST_F(ImportExportTest, ProbesRateByContentAndKeepTheStreamPosition) {
  TdxRtfDocumentImporter rtf;
  // The probe skips leading white space and a complete UTF-8 byte order mark, ignores case and
  // asks for no version digit after the keyword. A cut keyword, text in front of it or two of the
  // mark's three bytes give 0.
  const std::pair<std::string_view, int32_t> rtfCases[] = {
      {"{\\rtf1\\ansi}", 32767}, {"{\\rtfx", 32767}, {"{\\RTF1", 32767}, {" \r\n\t{\\rtf1", 32767},
      {"\xEF\xBB\xBF{\\rtf1", 32767}, {"{\\rt", 0}, {"x{\\rtf1", 0}, {"\xEF\xBB{\\rtf1", 0}};
  for (const auto& [text, rate] : rtfCases) {
    TdxMemoryStream stream = StreamOf(text);
    EXPECT_EQ(rtf.Calculate(stream), rate) << text;
    EXPECT_EQ(stream.Position(), 0);
  }

  // Probing starts at the stream's current position, not at its beginning: from 2 the content
  // reads as RTF, and 2 is also where the stream must stand afterwards.
  TdxMemoryStream shifted = StreamOf("xx{\\rtf1}");
  shifted.SetPosition(2);
  EXPECT_EQ(Importers.CalculateDocumentFormatRating(&shifted, F::Undefined),
            (std::vector<TRating>{TRating::Create(F::Rtf, 32767)}));
  EXPECT_EQ(shifted.Position(), 2);

  // Without any bytes there is nothing to fall back on: the answer is one Undefined entry with
  // rate 0, not plain text as for unknown content. A null stream is likewise detected as
  // Undefined.
  TdxMemoryStream empty;
  EXPECT_EQ(Importers.CalculateDocumentFormatRating(&empty, F::Undefined),
            (std::vector<TRating>{TRating::Create(F::Undefined, 0)}));
  EXPECT_EQ(Importers.DetectFormat(&empty), F::Undefined);
  EXPECT_EQ(Importers.DetectFormat(nullptr), F::Undefined);

  TdxMemoryStream unknown = StreamOf("just words");
  // Excluding plain text does not take away the fallback: content that no probe recognises still
  // yields the single plain text entry with rate 0.
  for (F excluded : {F::Undefined, F::PlainText})
    EXPECT_EQ(Importers.CalculateDocumentFormatRating(&unknown, excluded),
              (std::vector<TRating>{TRating::Create(F::PlainText, 0)}));
  EXPECT_EQ(Importers.DetectFormat(&unknown), F::PlainText);

  TdxMemoryStream rtfStream = StreamOf("{\\rtf1}");
  EXPECT_EQ(Importers.DetectFormat(&rtfStream), F::Rtf);
  // With RTF excluded its match is not reported, which leaves only the fallback entry although the
  // content is RTF.
  EXPECT_EQ(Importers.CalculateDocumentFormatRating(&rtfStream, F::Rtf),
            (std::vector<TRating>{TRating::Create(F::PlainText, 0)}));
}

TEST_F(ImportExportTest, OnlyAFileNamedDotTxtInLowerCaseRatesAsPlainText) {
  const auto folder = std::filesystem::temp_directory_path() / "velmo-import-export-test";
  std::filesystem::create_directories(folder);
  // The content is RTF in both files, so only the name can make the difference. For "a.txt" the
  // RTF match and the plain text match give two ratings; for "a.TXT" one remains.
  for (const auto& [name, rate] : {std::pair{"a.txt", 32767}, {"a.TXT", 0}}) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // file is opened for reading.
    std::ofstream(folder / name) << "{\\rtf1 text}";
    TdxNamedFileStream stream(folder / name, TdxFileStream::TMode::OpenRead);
    EXPECT_EQ(TdxPlainTextDocumentImporter().Calculate(stream), rate) << name;
    const auto ratings = Importers.CalculateDocumentFormatRating(&stream, F::Undefined);
    EXPECT_EQ(ratings.size(), rate ? 2u : 1u) << name;
    EXPECT_EQ(stream.Position(), 0);
  }
  // A memory stream has no file name to judge by, hence rate 0 even for real text.
  TdxMemoryStream memory = StreamOf("text");
  EXPECT_EQ(TdxPlainTextDocumentImporter().Calculate(memory), 0);
  std::filesystem::remove_all(folder);
}

// Another class for a format already registered.
class TOtherPlainTextFormat : public TdxImportPlainTextFormat {};

// Registering a format twice is silently ignored in the static registry, whether by the same class
// or by another one. The export service is stricter and throws for a second exporter of a format
// it holds.
TEST_F(ImportExportTest, RegistriesKeepTheFirstEntryOfAFormat) {
  const auto count = [] { return TdxImportFileFormats::GetImportFileFormats().size(); };
  const size_t before = count();
  RegisterPlainTextFormats();
  EXPECT_EQ(count(), before);
  TdxImportFileFormats::RegisterFileFormat(std::make_unique<TOtherPlainTextFormat>());
  EXPECT_EQ(count(), before);
  EXPECT_FALSE(dynamic_cast<TOtherPlainTextFormat*>(TdxImportFileFormats::GetImportFileFormat(F::PlainText)));
  // Entries are removed by format, not by class, so the format value of the class that was turned
  // away removes the entry that was kept. Lookups then return null instead of throwing.
  TdxImportFileFormats::UnRegisterFileFormat(TOtherPlainTextFormat().GetDocumentFormat());
  EXPECT_EQ(TdxImportFileFormats::GetImportFileFormat(F::PlainText), nullptr);
  EXPECT_EQ(TdxImportFileFormats::GetImporter(F::PlainText, &Model, nullptr), nullptr);

  // The export registry is separate: removing the import entry leaves the plain text extension and
  // exporter in place.
  EXPECT_EQ(TdxExportFileFormats::GetFileExtension(F::PlainText), u"txt");
  EXPECT_EQ(TdxExportFileFormats::GetFileExtension(F::Undefined), u"");
  EXPECT_TRUE(dynamic_cast<TdxPlainTextExporter*>(TdxExportFileFormats::GetExporter(F::PlainText, &Model, nullptr).get()));
  EXPECT_THROW(Exporters.RegisterExporter(std::make_shared<TdxPlainTextDocumentExporter>()), EPlatformException);
}

// A filter is written as its description with the patterns in brackets, a bar, and the patterns
// again; a collection joins its filters with further bars. A single empty filter reads as "All
// Files", while an empty collection gives an empty string.
TEST(FileDialogFilter, FilterStrings) {
  EXPECT_EQ(TdxFileDialogFilter::Html()->ToString(), u"HyperText Markup Language Format (*.htm; *.html)|*.htm; *.html");
  EXPECT_EQ(TdxFileDialogFilter::AllFiles()->ToString(), u"All Files (*.*)|*.*");
  EXPECT_EQ(TdxFileDialogFilter::Empty()->ToString(), u"All Files (*.*)|*.*");
  EXPECT_EQ(TdxFileDialogFilterCollection().CreateFilterString(), u"");
  TdxFileDialogFilterCollection two;
  two.Add(TdxFileDialogFilter::Rtf());
  two.Add(TdxFileDialogFilter::Jpeg()->Clone());
  EXPECT_EQ(two.ToString(), u"Rich Text Format (*.rtf)|*.rtf|JPEG File Interchange Format (*.jpg; *.jpeg)|*.jpg; *.jpeg");
}

TEST_F(ImportExportTest, TheOpenDialogListsAllFilesAllReadableFilesAndEachFormat) {
  TdxDocumentImportHelper helper(&Model);
  // Answers for three dialogs in turn. "x.doc.RTF" is judged by its last extension without regard
  // to case, "x.xyz" matches no format and ends up as plain text, and the missing answer is a
  // cancelled dialog, which gives null.
  Dialogs->FileAnswers = {TdxFileDialogResult{"x.doc.RTF", 1}, TdxFileDialogResult{"x.xyz", 2}, std::nullopt};
  EXPECT_TRUE(std::dynamic_pointer_cast<TdxRtfDocumentImporter>(helper.InvokeImportDialog(nullptr, &Importers)->Importer()));
  const TdxFileDialogOptions& shown = Dialogs->Shown.front();
  EXPECT_EQ(shown.Filter, u"All Files (*.*)|*.*|All Files (*.txt; *.rtf; *.doc)|*.txt; *.rtf; *.doc|"
                          u"Text Files (*.txt)|*.txt|Rich Text Format (*.rtf)|*.rtf|"
                          u"Word 97-2003 Document (*.doc)|*.doc");
  // Filter indexes count from 1, so 2 preselects the entry that combines the patterns of the
  // registered readers.
  EXPECT_EQ(shown.FilterIndex, 2);
  EXPECT_TRUE(shown.FileMustExist);
  EXPECT_FALSE(shown.Save);
  EXPECT_EQ(helper.InvokeImportDialog(nullptr, &Importers)->Importer()->Format(), F::PlainText);
  EXPECT_EQ(helper.InvokeImportDialog(nullptr, &Importers), nullptr);

  const auto importers = Importers.GetImporters();
  // Here the index counts from 0 over the importers (text, RTF, DOC): 2 picks DOC for a name
  // without extension, while -1 picks nothing and the result is null.
  EXPECT_EQ(helper.ChooseImporter("noextension", -1, false, importers), nullptr);
  EXPECT_EQ(helper.ChooseImporter("noextension", 2, false, importers)->Format(), F::Doc);

  // Built in a lambda called on the spot, so that the service can be const once it is emptied.
  // Having no readers is an error with a message, unlike a cancelled dialog.
  const TdxDocumentImportManagerService none = [] {
    TdxDocumentImportManagerService service;
    service.UnregisterAllImporters();
    return service;
  }();
  EXPECT_EQ(MessageOf([&] { helper.InvokeImportDialog(nullptr, &none); }), u"File format is not supported");
  TdxMemoryStream stream = StreamOf("x");
  // No reader is registered for HTML in this fixture, so asking for that format directly raises
  // the message.
  EXPECT_EQ(MessageOf([&] { helper.Import(stream, F::Html, nullptr, &Importers, u""); }),
            u"File format is not supported");
}

TEST_F(ImportExportTest, TheSaveDialogPreselectsTheCurrentFormatAndChoosesByExtension) {
  TdxDocumentExportHelper helper(&Model);
  // The current file name supplies the dialog's folder and its name without extension:
  // "/tmp/letters" and "draft". The current format supplies the preselected filter and the default
  // extension.
  Model.DocumentSaveOptions().SetCurrentFileName(u"/tmp/letters/draft.txt");
  Model.DocumentSaveOptions().SetCurrentFormat(F::PlainText);
  // The upper-case extension still selects the plain text exporter: choosing by file name ignores
  // case, unlike the plain text content probe.
  Dialogs->FileAnswers = {TdxFileDialogResult{"/tmp/out.TXT", 1}};
  const auto target = helper.InvokeExportDialog(nullptr, &Exporters);
  ASSERT_TRUE(target);
  EXPECT_EQ(target->FileName(), "/tmp/out.TXT");
  EXPECT_EQ(target->Exporter()->Format(), F::PlainText);
  const TdxFileDialogOptions& shown = Dialogs->Shown.front();
  EXPECT_EQ(shown.Filter,
            u"Text Files (*.txt)|*.txt|Rich Text Format (*.rtf)|*.rtf|Word 97-2003 Document (*.doc)|*.doc");
  EXPECT_EQ(shown.FilterIndex, 1);
  EXPECT_EQ(shown.DefaultExtension, u"txt");
  EXPECT_EQ(shown.FileName, "draft");
  EXPECT_EQ(shown.InitialDirectory, "/tmp/letters");
  EXPECT_TRUE(shown.OverwritePrompt);
}

TEST_F(ImportExportTest, SavingAnEncryptedDocumentAsPlainTextAsksFirstAndNoLeavesTheFile) {
  Model.GetEncryptionProperties()->SetPassword(u"secret");
  Model.GetPieceTable()->InsertText(0, u"new");
  const auto path = std::filesystem::temp_directory_path() / "velmo-encrypted-save.txt";
  std::ofstream(path, std::ios::binary) << "old";
  const TdxExportTarget target(path, Exporters.GetExporter(F::PlainText));
  TdxDocumentExportHelper helper(&Model);
  // The export runs inside the target's Save, as in a real save, so an abort raised by the
  // question has to pass through it without the old file being replaced.
  const auto save = [&] { target.Save([&](TdxStream& AStream) { helper.Export(AStream, F::PlainText, nullptr, &Exporters, u""); }); };

  // The first save is answered with No, the second with Yes. No surfaces as EPlatformAbort and the
  // file must still hold "old"; Yes writes the new text after a byte order mark.
  Dialogs->YesNoAnswers = {false, true};
  EXPECT_THROW(save(), EPlatformAbort);
  EXPECT_EQ(ReadFileContents(path), (std::vector<uint8_t>{'o', 'l', 'd'}));
  ASSERT_EQ(Dialogs->Asked.size(), 1u);
  EXPECT_EQ(Dialogs->Asked[0].second,
            u"This document is password protected. Saving it in a format other than a Word document will result in "
            u"the loss of this protection. Do you want to continue?");
  save();
  EXPECT_EQ(ReadFileContents(path), (std::vector<uint8_t>{0xEF, 0xBB, 0xBF, 'n', 'e', 'w'}));
  std::filesystem::remove(path);
}

TEST_F(ImportExportTest, TheLoadChainTriesTheNextFormatAndFailsWithTheReadersMessage) {
  // A damaged RTF file (200,000 groups, deeper than the reader goes) is refused with the
  // RTF reader's message, never shown as its source.
  const std::string broken = std::string(200000, '{').replace(0, 5, "{\\rtf");
  TdxMemoryStream stream = StreamOf(broken);
  std::vector<F> tried;
  const auto import = [&](F AFormat) {
    tried.push_back(AFormat);
    // Each attempt must find the stream at its start, so the chain has to rewind after a reader
    // that has consumed part of it.
    EXPECT_EQ(stream.Position(), 0);
    TdxDocumentImportHelper(&Model).Import(stream, AFormat, nullptr, &Importers, u"");
  };
  // Whether the name says RTF, nothing or DOC, the content leads to the RTF reader as the last one
  // tried, and its message is the one raised.
  for (const F byName : {F::Rtf, F::Undefined, F::Doc}) {
    tried.clear();
    stream.SetPosition(0);
    EXPECT_EQ(MessageOf([&] { TdxDocumentImportHelper::LoadWithFallback(stream, byName, Importers, import); }),
              u"Invalid RTF file");
    EXPECT_EQ(tried.back(), F::Rtf);
  }

  tried.clear();
  stream.SetPosition(0);
  const auto fail = [&](F AFormat) {
    tried.push_back(AFormat);
    // The format's number becomes one digit in the message, which tells whose failure was passed
    // on: 2 for RTF, 4 for OpenXml, 5 for DOC.
    throw EzaDiveDizuException(u"reader " + std::u16string(1, static_cast<char16_t>(u'0' + static_cast<int>(AFormat))));
  };
  EXPECT_EQ(MessageOf([&] { TdxDocumentImportHelper::LoadWithFallback(stream, F::Doc, Importers, fail); }), u"reader 2");
  // The format from the name goes first, then the one found by content. Plain text is not tried
  // after them, because the content was recognised as RTF.
  EXPECT_EQ(tried, (std::vector<F>{F::Doc, F::Rtf}));
}

TEST_F(ImportExportTest, AContainerIsNeverTakenAsPlainTextAndItsReadersMessageIsRaised) {
  // The bytes contain NULs, so the strings below take their lengths explicitly; the size less one
  // drops only the literal's own terminator.
  constexpr char zipBytes[] = "PK\x03\x04\x14\x00\x06\x00 not a package";
  const std::string zip(zipBytes, sizeof zipBytes - 1);
  const std::string emptyZip("PK\x05\x06\0\0\0\0", 8);
  // Only the eight signature bytes are genuine. They are enough for the chain to add the DOC
  // reader after the one chosen by name.
  const std::string compound = std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + "broken";
  const struct {
    const char* Name;
    std::string Content;
    F ByName;
    std::vector<F> Tried;
    std::u16string Message;
  } cases[] = {
      {"a package named as DOCX", zip, F::OpenXml, {F::OpenXml}, u"reader 4"},
      {"an empty ZIP named as DOCX", emptyZip, F::OpenXml, {F::OpenXml}, u"reader 4"},
      {"a package named as text", zip, F::PlainText, {}, u"File format is not supported"},
      // an encrypted package: the compound file's reader tells why it is refused
      {"a compound file named as DOCX", compound, F::OpenXml, {F::OpenXml, F::Doc}, u"reader 5"},
      {"a compound file of no known name", compound, F::Undefined, {F::Doc}, u"reader 5"},
  };
  for (const auto& c : cases) {
    TdxMemoryStream stream = StreamOf(c.Content);
    std::vector<F> tried;
    const auto fail = [&](F AFormat) {
      tried.push_back(AFormat);
      throw EzaDiveDizuException(u"reader " + std::u16string(1, static_cast<char16_t>(u'0' + static_cast<int>(AFormat))));
    };
    EXPECT_EQ(MessageOf([&] { TdxDocumentImportHelper::LoadWithFallback(stream, c.ByName, Importers, fail); }),
              c.Message)
        << c.Name;
    // The order is compared as well as the message: an empty list means the file named as text was
    // refused before a reader was called.
    EXPECT_EQ(tried, c.Tried) << c.Name;
  }
}

// An encrypted package the DOCX reader cannot open was refused with the message of the DOC
// reader, which read the package's placeholder stream.
TEST_F(ImportExportTest, ARefusalOfTheNamedReaderAsAFileItCannotOpenIsTheMessage) {
  const std::string compound = std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + "package";
  const struct {
    const char* Name;
    F ByName;
    F Refusing;
    std::u16string Message;
  } cases[] = {
      {"the named reader refuses", F::OpenXml, F::OpenXml, u"refused by 4"},
      {"the compound file's reader refuses", F::OpenXml, F::Doc, u"refused by 5"},
  };
  for (const auto& c : cases) {
    TdxMemoryStream stream = StreamOf(compound);
    // The refusing reader throws EPlatformInvalidOperation, the other an argument error. In the
    // first case the refusal by OpenXml must be the message raised, not "invalid for 5" from the
    // DOC reader.
    const auto fail = [&](F AFormat) {
      const std::u16string number(1, static_cast<char16_t>(u'0' + static_cast<int>(AFormat)));
      if (AFormat == c.Refusing) throw EPlatformInvalidOperation(u"refused by " + number);
      throw EzaDiveDizuArgumentException(u"invalid for " + number);
    };
    EXPECT_EQ(MessageOf([&] { TdxDocumentImportHelper::LoadWithFallback(stream, c.ByName, Importers, fail); }),
              c.Message)
        << c.Name;
  }
}

// Another program's binary file with a word processor's name (an early WordPerfect
// document named .doc) showed its bytes as text; text in any encoding still falls back.
TEST_F(ImportExportTest, PlainTextIsTheFallbackOnlyForText) {
  // The explicit length keeps the NUL bytes, which a string built from the bare literal would cut
  // off.
  const std::string binary("\xCB\x0A\x01\xF6\x01\xCB\xC0\x0A\x4A\x09\x4A\xC0\xCE\x0C\x0A\xCE\xD0\x42"
                           "\x6C\x42\x70\xD0\x00\x00\x05\x00\xC5\xD0",
                           28);
  // Ten UTF-16 characters in little-endian order without a byte order mark, 20 bytes in all. The
  // literal is split before the 1, since "\01" would be read as one octal escape.
  const std::string utf16("{\0\"\0a\0\"\0:\0 \0""1\0}\0\r\0\n\0", 20);
  const struct {
    const char* Name;
    std::string Content;
    F ByName;
    bool TakenAsText;
  } cases[] = {
      {"a binary file named as DOC", binary, F::Doc, false},
      {"a binary file of no known name", binary, F::Undefined, false},
      {"a binary file named as text", binary, F::PlainText, true},
      {"text named as DOC", "{\"a\": 1}\r\n\tb\f\x1A", F::Doc, true},
      {"UTF-8 text named as DOC", "\xE8\xB0\x83\xE6\x95\xB4 text", F::Doc, true},
      {"UTF-16 text named as DOC", utf16, F::Doc, true},
      {"RTF named as RTF", "{\\rtf1 x}", F::Rtf, false},
      {"RTF of no known name", "{\\rtf1 x}", F::Undefined, false},
      {"RTF named as text", "{\\rtf1 x}", F::PlainText, true},
  };
  // A name that says text is obeyed whatever the bytes are, even binary or RTF. Under other names
  // the content decides: tabs, form feeds and a closing 0x1A still count as text.
  for (const auto& c : cases) {
    TdxMemoryStream stream = StreamOf(c.Content);
    bool takenAsText = false;
    const auto load = [&](F AFormat) {
      // Every reader but the plain text one fails, so the chain goes on as far as it is willing to
      // go.
      if (AFormat != F::PlainText) throw EzaDiveDizuException(u"reader");
      takenAsText = true;
    };
    // A refusal is an expected outcome here, so the exception is dropped and only the flag is
    // compared.
    try {
      TdxDocumentImportHelper::LoadWithFallback(stream, c.ByName, Importers, load);
    } catch (const EzaDiveDizuException&) {
    }
    EXPECT_EQ(takenAsText, c.TakenAsText) << c.Name;
  }
}

// No reader here knows Word 2003 XML: such a file named .doc once opened as its markup's
// stray words. It is refused unless it is named as text.
TEST_F(ImportExportTest, AWord2003XmlDocumentIsRefusedUnlessNamedAsText) {
  // The byte order mark and the space before the declaration must not hide the markup from the
  // check.
  constexpr std::string_view word2003 =
      "\xEF\xBB\xBF <?xml version=\"1.0\"?><?mso-application progid=\"Word.Document\"?>"
      "<w:wordDocument xmlns:w=\"http://schemas.microsoft.com/office/word/2003/wordml\"><w:body><w:p><w:r>"
      "<w:t>Hello</w:t></w:r></w:p></w:body></w:wordDocument>";
  const struct {
    const char* Name;
    std::string_view Content;
    F ByName;
    std::u16string Message;
  } cases[] = {
      {"named as DOC", word2003, F::Doc, u"File format is not supported"},
      {"of no known name", word2003, F::Undefined, u"File format is not supported"},
      {"named as HTML", word2003, F::Html, u"File format is not supported"},
      {"named as text", word2003, F::PlainText, u"<nothing raised>"},
      {"other XML named as DOC", "<?xml version=\"1.0\"?><note>w:body</note>", F::Doc, u"<nothing raised>"},
  };
  // The last case mentions w:body only as text inside another root element, and so is still taken
  // as plain text. MessageOf returns "<nothing raised>" when the call succeeds.
  for (const auto& c : cases) {
    TdxMemoryStream stream = StreamOf(c.Content);
    const auto load = [&](F AFormat) {
      if (AFormat != F::PlainText) throw EzaDiveDizuException(u"reader");
    };
    EXPECT_EQ(MessageOf([&] { TdxDocumentImportHelper::LoadWithFallback(stream, c.ByName, Importers, load); }),
              c.Message)
        << c.Name;
  }
}

TEST_F(ImportExportTest, AFileLoadsByItsNameWithPlainTextAsTheFallback) {
  const auto path = std::filesystem::temp_directory_path() / "velmo-autodetect.unknown";
  std::ofstream(path, std::ios::binary) << "one\ntwo";
  TdxDocumentImportHelper helper(&Model);
  // Looking up the reader alone gives null for an unknown extension; it is the import call that
  // falls back to plain text. The line feed in the file then makes two paragraphs.
  EXPECT_EQ(helper.AutodetectImporter(path, &Importers, false), nullptr);
  EXPECT_TRUE(helper.ImportFromFileAutodetectFormat(path, &Importers));
  EXPECT_EQ(Model.GetPieceTable()->GetParagraphs()->GetCount(), 2);
  // Without an import manager the call reports false and does not throw.
  EXPECT_FALSE(helper.ImportFromFileAutodetectFormat(path, nullptr));
  std::filesystem::remove(path);
}

TEST(PictureFormats, TheServiceHoldsTheSevenPictureImporters) {
  TdxPictureFormatsManagerService service;
  std::u16string filters;
  // Collects the first extension of each importer, which fixes the number of importers and their
  // order in one comparison.
  for (const auto& importer : service.GetImporters()) filters += importer->Filter()->Extensions().front() + u" ";
  EXPECT_EQ(filters, u"bmp emf gif jpg png tif wmf ");
  TdxImageImportHelper helper(nullptr);
  // With -1 no filter helps the choice, so the extension alone decides: "JPEG" matches despite its
  // case and although "jpg" is listed first. An unknown extension gives null, not a default
  // picture format.
  EXPECT_EQ(helper.ChooseImporter("photo.JPEG", -1, true, service.GetImporters())->Format(), TdxOfficeImageFormat::Jpeg);
  EXPECT_EQ(helper.ChooseImporter("photo.xyz", -1, true, service.GetImporters()), nullptr);
}

}  // namespace
