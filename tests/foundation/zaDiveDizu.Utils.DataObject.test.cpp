/*
 * Checks the data transfer layer: the table of clipboard formats, the items that hold one format's
 * data, and the objects for copying, dragging and pasting. Data is written by format name, usually
 * between Open and Close, and is read back by name, through format descriptors or through a paste
 * source. A write outside such a bracket replaces what was there, while writes inside it
 * accumulate. The tests use an in-memory clipboard, so they need no desktop.
 */
#include "foundation/zaDiveDizu.Utils.DataObject.h"
#include "foundation/zaDiveDizu.Utils.PasteSource.h"
#include "platform/Platform.Clipboard.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::literals;

TdxBytes Bytes(std::string_view AText) {
  return {AText.begin(), AText.end()};
}

// Writes each code unit low byte first, the layout of Unicode text on the clipboard. AZero adds
// the two-byte terminator.
TdxBytes Utf16(std::u16string_view AText, bool AZero = false) {
  TdxBytes bytes;
  for (char16_t c : AText) bytes.insert(bytes.end(), {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>(c >> 8)});
  if (AZero) bytes.insert(bytes.end(), {0, 0});
  return bytes;
}

class DataObjectTest : public ::testing::Test {
protected:
  // Every test starts with a clipboard of its own, so nothing copied by one test is visible to the
  // next.
  void SetUp() override { SetClipboard(std::make_shared<TdxMemoryClipboard>()); }
  void TearDown() override { SetClipboard(nullptr); }
  const TdxClipboardFormats& Formats() { return TdxClipboardFormats::Instance(); }
};

TEST_F(DataObjectTest, FormatTableHoldsTheStandardNumbersAndTheRegisteredNames) {
  struct TCase {
    std::u16string_view Name;
    uint16_t Id;
  };
  const TCase standard[] = {
      {u"Text", 1},
      {u"UnicodeText", 13},
      {u"DeviceIndependentBitmap", 8},
      {u"Bitmap", 2},
      {u"EnhancedMetafile", 14},
      {u"MetaFilePict", 3},
      {u"DataInterchangeFormat", 5},
      {u"TaggedImageFileFormat", 6},
      {u"OEMText", 7},
      {u"Palette", 9},
      {u"PenData", 10},
      {u"RiffAudio", 11},
      {u"WaveAudio", 12},
      {u"FileDrop", 15},
      {u"Locale", 16},
  };
  for (const TCase& c : standard) EXPECT_EQ(Formats().FormatId(TdxString(c.Name)), c.Id);
  const uint16_t registered[] = {Formats().CF_RTF, Formats().CF_XMLSpreadsheet, Formats().CF_SuppressStoreImageSize,
                                 Formats().CF_RTFWithoutObjects, Formats().CF_MsSourceUrl};
  // On Windows, registered formats get numbers from 0xC000 up, apart from the small fixed numbers
  // of the standard ones.
  for (size_t i = 0; i < std::size(registered); ++i) EXPECT_GE(registered[i], 0xC000);
  for (size_t i = 1; i < std::size(registered); ++i) EXPECT_GT(registered[i], registered[i - 1]);
  EXPECT_EQ(Formats().FormatId(u"Rich Text Format"), Formats().CF_RTF);
  EXPECT_EQ(Formats().CFToFormat(Formats().CF_MsSourceUrl), TdxString(u"msSourceUrl"));
  // Names are compared with case, and number 4 has no entry in the table. Later tests use 4 as the
  // unknown format.
  EXPECT_FALSE(Formats().FormatId(u"rich text format"));
  EXPECT_FALSE(Formats().CFToFormat(4));
}

TEST_F(DataObjectTest, HtmlFormatIs255UntilTheHtmlReaderRegistersIt) {
  EXPECT_EQ(Formats().FormatId(u"HTML Format"), 255);
  const uint32_t id = TdxClipboard::RegisterFormat(u"HTML Format", TdxDataObjectAnsiItem::Create);
  EXPECT_GE(id, 0xC000u);
  EXPECT_EQ(Formats().FormatId(u"HTML Format"), id);
  // Registering the name again returns the same number, and leaving out the item class does not
  // remove the one given before.
  EXPECT_EQ(TdxClipboard::RegisterFormat(u"HTML Format"), id);
  EXPECT_EQ(Formats().ItemClass(u"HTML Format"), TdxDataObjectAnsiItem::Create);
}

// The same four bytes give different values by format. The ANSI formats stop at the first zero
// byte and keep 1 byte, while the UTF-16 ones keep all 4 and read "ab". A final zero unit of
// UnicodeText is cut off (6 bytes become 4), and an odd last byte is dropped (3 become 2).
TEST_F(DataObjectTest, ItemClassDecidesHowMuchOfTheDataIsTheValue) {
  struct TCase {
    std::u16string_view Format;
    TdxBytes Given;
    size_t StoredSize;
    std::u16string_view Text;
  };
  const TdxBytes mixed = {'a', 0, 'b', 0};
  const TCase cases[] = {
      {u"Text", mixed, 1, u"a"},
      {u"Rich Text Format", Bytes("{\\rtf1}"), 7, u"{\\rtf1}"},
      {u"Rich Text Format Without Objects", mixed, 1, u"a"},
      {u"SuppressStoreImageSize", mixed, 1, u"a"},
      {u"UnicodeText", mixed, 4, u"ab"},
      {u"UnicodeText", Utf16(u"xy", true), 4, u"xy"},
      {u"FileDrop", mixed, 4, u"ab"},
      {u"zaDiveDizu.DocumentModel.Selection", {'a', 0, 'b'}, 2, u"a"},
  };
  for (const TCase& c : cases) {
    auto item = TdxDataObjectItem::CreateDataObjectItem(TdxString(c.Format));
    item->SetData(c.Given);
    EXPECT_EQ(item->Data().size(), c.StoredSize);
    EXPECT_EQ(item->AsString(), c.Text);
  }
}

// The size flag is accepted by the copy object but must not reach the clipboard, where other
// programs would see it.
TEST_F(DataObjectTest, CopyPutsRtfTwiceAndUnicodeTextButNotTheImageSizeFlag) {
  const TdxBytes rtf = Bytes("{\\rtf1 P\\'f8\\'edli\\'9a}");
  TdxDataObject copy;
  copy.Open();
  copy.SetData(u"Rich Text Format", rtf);
  copy.SetData(u"Rich Text Format Without Objects", rtf);
  copy.SetData(u"UnicodeText", Utf16(u"Příliš", true));
  copy.SetData(u"SuppressStoreImageSize", Bytes("1"));
  copy.Close();
  IdxClipboard& clipboard = GetClipboard();
  EXPECT_EQ(clipboard.GetData(Formats().CF_RTF), rtf);
  EXPECT_EQ(clipboard.GetData(Formats().CF_RTFWithoutObjects), rtf);
  EXPECT_EQ(clipboard.GetData(13), Utf16(u"Příliš", true));
  EXPECT_FALSE(clipboard.HasFormat(Formats().CF_SuppressStoreImageSize));
  // The copy object reports that it contains RTF but hands none out, by name or by descriptor. The
  // data has to be read from the clipboard.
  EXPECT_TRUE(copy.ContainsData(u"Rich Text Format", true));
  EXPECT_TRUE(copy.GetData(u"Rich Text Format", true).empty());
  TStgMedium medium;
  EXPECT_EQ(copy.QueryGetData(TdxClipboardFormats::FormatEtc(Formats().CF_RTF)), S_FALSE);
  EXPECT_EQ(copy.GetData(TdxClipboardFormats::FormatEtc(Formats().CF_RTF), medium), S_FALSE);
}

TEST_F(DataObjectTest, StoreWritesOutsideABracketReplaceTheClipboard) {
  TdxDataStore store;
  store.SetData(u"Rich Text Format", Bytes("{\\rtf1}"));
  store.SetData(u"UnicodeText", Utf16(u"x"));
  // The Unicode text was written without a bracket and so pushed the RTF out.
  EXPECT_FALSE(TdxClipboard::ContainsData(u"Rich Text Format"));
  EXPECT_EQ(TdxClipboard::GetUnicodeText(), u"x");
  store.SetData(u"SuppressStoreImageSize", Bytes("1"));
  // Writing the flag is no replacement: the text from the previous write survives it.
  EXPECT_EQ(TdxClipboard::GetUnicodeText(), u"x");
}

TEST_F(DataObjectTest, ClipboardReadsTextFormatsAsTextAndOthersAsTheirBlock) {
  TdxClipboard::Open();
  TdxClipboard::SetRtf(Bytes("{\\rtf1 \\'e8}"));
  TdxClipboard::SetUnicodeText(u"čaj");
  // The sv suffix keeps the zeros inside the literal; a plain literal would end at the first one.
  // Together with the added terminator the list ends in two zero units.
  GetClipboard().SetData(15, Utf16(u"/tmp/a.png\0/tmp/b.png\0"sv, true));
  TdxClipboard::Close();
  // RTF comes back as its source text, with the escape left undecoded.
  EXPECT_EQ(TdxClipboard::GetDataAsText(u"Rich Text Format"), u"{\\rtf1 \\'e8}");
  EXPECT_EQ(TdxClipboard::GetDataAsText(u"UnicodeText"), u"čaj");
  EXPECT_EQ(TdxClipboard::GetDataAsText(u"Text"), u"čaj");
  EXPECT_EQ(TdxClipboard::GetDataAsText(u"HTML Format"), u"");
  EXPECT_EQ(TdxClipboard::GetData(u"UnicodeText"), (TdxBytes{0xE8, 'a', 'j'}));  // ANSI 1250
  EXPECT_EQ(TdxClipboard::GetData(u"FileDrop"), Utf16(u"/tmp/a.png\0/tmp/b.png\0"sv, true));
  EXPECT_TRUE(TdxClipboard::GetData(u"Bitmap").empty());
  // The answer depends on the kind of format and not on what is present: the flag is not on the
  // clipboard, whereas the file list is.
  EXPECT_TRUE(TdxClipboard::CanGetDataAsText(u"SuppressStoreImageSize"));
  EXPECT_FALSE(TdxClipboard::CanGetDataAsText(u"FileDrop"));
}

TEST_F(DataObjectTest, DragObjectReplacesOutsideABracketAndAccumulatesInside) {
  auto drag = std::make_shared<TdxDragAndDropDataObject>();
  drag->SetData(u"Rich Text Format", Bytes("r1"));
  drag->SetData(u"UnicodeText", Utf16(u"u1"));
  // Without a bracket the second write replaced the first, so only the Unicode text is left.
  EXPECT_EQ(drag->GetFormats(true), std::vector<TdxString>{u"UnicodeText"});
  drag->Open();
  drag->SetData(u"Rich Text Format", Bytes("r1"));
  drag->SetData(u"Rich Text Format", Bytes("r2"));
  drag->SetData(u"SuppressStoreImageSize", TdxBytes());
  drag->Close();
  // Open kept the earlier Unicode text and the new format was added after it. Writing RTF twice
  // leaves one entry with the later data, and the flag with empty data is not stored.
  EXPECT_EQ(drag->GetFormats(true), (std::vector<TdxString>{u"UnicodeText", u"Rich Text Format"}));
  EXPECT_EQ(drag->GetData(u"Rich Text Format", true), Bytes("r2"));
  EXPECT_FALSE(drag->ContainsData(u"SuppressStoreImageSize", true));
}

// The descriptor calls tell three cases apart: a format the object holds gives S_OK, one it lacks
// or does not know gives S_FALSE when queried, and setting an unknown one gives E_UNEXPECTED.
TEST_F(DataObjectTest, DragObjectAnswersThroughFormatDescriptors) {
  auto drag = std::make_shared<TdxDragAndDropDataObject>();
  drag->Open();
  drag->SetData(u"Rich Text Format", Bytes("{\\rtf1}"));
  drag->SetData(u"zaDiveDizu.DocumentModel.Selection", Utf16(u"7"));
  drag->Close();
  const TFormatEtc rtf = TdxClipboardFormats::FormatEtc(Formats().CF_RTF);
  TStgMedium medium;
  EXPECT_EQ(drag->QueryGetData(rtf), S_OK);
  EXPECT_EQ(drag->GetData(rtf, medium), S_OK);
  EXPECT_EQ(medium.tymed, TYMED_HGLOBAL);
  EXPECT_EQ(medium.hGlobal, Bytes("{\\rtf1}"));
  EXPECT_EQ(drag->QueryGetData(TdxClipboardFormats::FormatEtc(13)), S_FALSE);
  EXPECT_EQ(drag->QueryGetData(TdxClipboardFormats::FormatEtc(4)), S_FALSE);
  EXPECT_EQ(drag->SetData(rtf, medium, true), S_OK);
  EXPECT_EQ(drag->SetData(TdxClipboardFormats::FormatEtc(4), medium, true), E_UNEXPECTED);
  EXPECT_EQ(drag->GetDataHere(rtf, medium), E_NOTIMPL);
  std::shared_ptr<IEnumFORMATETC> enumerator;
  // Only the DATADIR_GET direction can be enumerated; for others the enumerator pointer stays
  // empty.
  EXPECT_EQ(drag->EnumFormatEtc(2, enumerator), E_NOTIMPL);
  EXPECT_FALSE(enumerator);
  ASSERT_EQ(drag->EnumFormatEtc(DATADIR_GET, enumerator), S_OK);
  TFormatEtc formats[3];
  uint32_t fetched = 0;
  EXPECT_EQ(enumerator->Next(3, formats, &fetched), S_FALSE);
  // The object holds two formats, but the enumerator offers only the RTF; the selection format is
  // left out.
  EXPECT_EQ(fetched, 1u);
  EXPECT_EQ(formats[0], rtf);
}

TEST_F(DataObjectTest, EnumeratorNextSkipResetAndClone) {
  auto drag = std::make_shared<TdxDragAndDropDataObject>();
  drag->Open();
  drag->SetData(u"Rich Text Format", Bytes("r"));
  drag->SetData(u"UnicodeText", Utf16(u"u"));
  drag->Close();
  TdxEnumFormatEtc enumerator(drag);
  TFormatEtc formats[3];
  uint32_t fetched = 0;
  // Asking for more than is left returns S_FALSE and still delivers the two formats there are, so
  // callers must look at the fetched count.
  EXPECT_EQ(enumerator.Next(3, formats, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 2u);
  EXPECT_EQ(formats[1].cfFormat, 13);
  EXPECT_EQ(enumerator.Reset(), S_OK);
  EXPECT_EQ(enumerator.Skip(1), S_OK);
  // The count pointer may be null when a single element is requested, as COM allows.
  EXPECT_EQ(enumerator.Next(1, formats, nullptr), S_OK);
  EXPECT_EQ(formats[0].cfFormat, 13);
  EXPECT_EQ(enumerator.Reset(), S_OK);
  // Skipping too far leaves the enumerator at its end, so the following Next fetches nothing.
  EXPECT_EQ(enumerator.Skip(5), S_FALSE);
  EXPECT_EQ(enumerator.Next(1, formats, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 0u);
  std::shared_ptr<IEnumFORMATETC> clone;
  EXPECT_EQ(enumerator.Clone(clone), S_OK);
  // The clone begins at the first format although the original stands at its end.
  EXPECT_EQ(clone->Next(2, formats, &fetched), S_OK);
  EXPECT_EQ(fetched, 2u);
}

// The external object wraps a foreign data object and translates names into descriptor calls.
// Formats the source does not offer, and the selection format, read as absent.
TEST_F(DataObjectTest, ExternalObjectAndPasteSourcesReadWhatADropOffers) {
  auto source = std::make_shared<TdxDragAndDropDataObject>();
  source->Open();
  source->SetData(u"UnicodeText", Utf16(u"dropped", true));
  source->SetData(u"FileDrop", Utf16(u"/tmp/a.png\0", true));
  source->Close();
  auto external = std::make_shared<TdxDragAndDropExternalDataObject>(source);
  EXPECT_TRUE(external->ContainsData(u"UnicodeText", true));
  EXPECT_FALSE(external->ContainsData(u"Rich Text Format", true));
  EXPECT_FALSE(external->ContainsData(u"zaDiveDizu.DocumentModel.Selection", true));
  // A file list keeps its zeros: they separate the names.
  EXPECT_EQ(external->GetData(u"FileDrop", true), Utf16(u"/tmp/a.png", true));
  EXPECT_TRUE(external->GetData(u"Rich Text Format", true).empty());

  TdxDataObjectPasteSource paste(external);
  EXPECT_TRUE(paste.ContainsData(u"UnicodeText", true));
  // The zero terminator written with the text is not part of the value.
  EXPECT_EQ(paste.GetDataAsText(u"UnicodeText", true), u"dropped");
  // A paste source without a data object behaves like an empty one: it contains nothing and
  // returns empty data and text, with no error.
  paste.SetDataObject(nullptr);
  EXPECT_FALSE(paste.ContainsData(u"UnicodeText", true));
  EXPECT_TRUE(paste.GetData(u"UnicodeText", true).empty());
  EXPECT_EQ(paste.GetDataAsText(u"UnicodeText", true), u"");

  TdxEmptyPasteSource empty;
  EXPECT_FALSE(empty.ContainsData(u"UnicodeText", true));
  EXPECT_EQ(empty.GetDataAsText(u"UnicodeText", true), u"");
}

// The wrapper returns the source's own result codes and data, including the refusals E_NOTIMPL and
// E_UNEXPECTED.
TEST_F(DataObjectTest, ExternalObjectPassesDescriptorCallsToItsSource) {
  auto source = std::make_shared<TdxDragAndDropDataObject>();
  source->SetData(u"Rich Text Format", Bytes("{\\rtf1}"));
  TdxDragAndDropExternalDataObject external(source);
  const TFormatEtc rtf = TdxClipboardFormats::FormatEtc(Formats().CF_RTF);
  TStgMedium medium;
  EXPECT_EQ(external.QueryGetData(rtf), S_OK);
  ASSERT_EQ(external.GetData(rtf, medium), S_OK);
  EXPECT_EQ(medium.hGlobal, Bytes("{\\rtf1}"));
  EXPECT_EQ(external.GetDataHere(rtf, medium), E_NOTIMPL);
  EXPECT_EQ(external.SetData(TdxClipboardFormats::FormatEtc(4), medium, true), E_UNEXPECTED);
  std::shared_ptr<IEnumFORMATETC> enumerator;
  ASSERT_EQ(external.EnumFormatEtc(DATADIR_GET, enumerator), S_OK);
  TFormatEtc formats[2];
  uint32_t fetched = 0;
  EXPECT_EQ(enumerator->Next(2, formats, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 1u);
  EXPECT_EQ(formats[0], rtf);
}

TEST_F(DataObjectTest, ForwardedEnumeratorsComeBackEmptyWhenTheTargetHasNone) {
  auto source = std::make_shared<TdxDragAndDropDataObject>();
  TdxDragAndDropExternalDataObject external(source);
  TdxDataObject copy;
  for (IDataObject* object : {static_cast<IDataObject*>(&external), static_cast<IDataObject*>(&copy)}) {
    // The pointer is filled beforehand on purpose: a failing call must clear it, or the caller
    // would go on with a stale enumerator. The advise pointer below is checked the same way.
    std::shared_ptr<IEnumFORMATETC> enumerator = std::make_shared<TdxEnumFormatEtc>(source);
    EXPECT_NE(object->EnumFormatEtc(2, enumerator), S_OK);
    EXPECT_FALSE(enumerator);
    std::shared_ptr<void> advise = source;
    EXPECT_NE(object->EnumDAdvise(advise), S_OK);
    EXPECT_FALSE(advise);
  }
}

TEST_F(DataObjectTest, ClipboardPasteSourceReadsTheClipboard) {
  // One bracket around both writes keeps RTF and Unicode text on the clipboard together.
  TdxClipboard::Open();
  TdxClipboard::SetRtf(Bytes("{\\rtf1 x}"));
  TdxClipboard::SetUnicodeText(u"x");
  TdxClipboard::Close();
  TdxClipboardPasteSource paste;
  EXPECT_TRUE(paste.ContainsData(u"Rich Text Format", true));
  EXPECT_FALSE(paste.ContainsData(u"HTML Format", true));
  EXPECT_EQ(paste.GetData(u"Rich Text Format", true), Bytes("{\\rtf1 x}"));
  EXPECT_EQ(paste.GetDataAsText(u"UnicodeText", true), u"x");
}

}  // namespace
