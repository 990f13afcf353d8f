#pragma once

#include "formats/rtf/RtfModelLoad.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectFormatting.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "support/MetafileTestSupport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmo::test {

// Bytes as the hexadecimal text of a picture group.
inline std::string HexOf(const std::vector<uint8_t>& ABytes) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string result;
  for (const uint8_t byte : ABytes) {
    result.push_back(Digits[byte >> 4]);
    result.push_back(Digits[byte & 0xF]);
  }
  return result;
}

// A small Windows metafile: a window of 100 x 50 and one rectangle.
inline std::vector<uint8_t> SampleWmf() {
  return TWmfBuilder()
      .Record(TdxMetafile::META_SETWINDOWEXT, {50, 100})
      .Record(0x041B, {40, 90, 10, 10})
      .Bytes();
}

// A "pict" group of a Windows metafile with the given keywords.
inline std::string WmfPicture(const std::string& AKeywords) {
  return "{\\pict\\wmetafile8" + AKeywords + " " + HexOf(SampleWmf()) + "}";
}

// The runs of the main story of one kind, in order.
template <class TRun>
std::vector<TRun*> RunsOf(const TdxDocumentModel& AModel) {
  std::vector<TRun*> result;
  const TdxPieceTable& story = *AModel.GetPieceTable();
  for (int32_t i = 0; i < story.GetRuns()->GetCount(); ++i)
    if (auto* run = dynamic_cast<TRun*>(story.GetRuns()->GetItem(i))) result.push_back(run);
  return result;
}

// A picture anchored on the page, from its shape's "pib" property.
inline std::string FloatingPicture(const std::string& APicture, int32_t ALeft) {
  return "{\\shp{\\*\\shpinst\\shpleft" + std::to_string(ALeft) + "\\shptop720\\shpright" +
         std::to_string(ALeft + 1440) + "\\shpbottom1440\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3" +
         "{\\sp{\\sn pib}{\\sv " + APicture + "}}}}";
}

// A WMF picture at 1 inch and an EMF picture at 3 inches from the page's left edge, both
// half an inch from its top.
inline std::string FloatingMetafilesRtf() {
  const std::string emf = "{\\pict\\emfblip " + HexOf(TEmfBuilder().Bytes()) + "}";
  return "{\\rtf1 a" + FloatingPicture(WmfPicture(""), 1440) + FloatingPicture(emf, 4320) + "b\\par}";
}

struct TFloatingPicture {
  TdxOfficeImageFormat Format;
  TdxPoint Offset;
  bool operator==(const TFloatingPicture&) const = default;
};

// The pictures of the main story's floating objects, in order.
inline std::vector<TFloatingPicture> FloatingPictures(const TdxDocumentModel& AModel) {
  std::vector<TFloatingPicture> result;
  for (TdxFloatingObjectAnchorRun* anchor : RunsOf<TdxFloatingObjectAnchorRun>(AModel))
    if (TdxPictureFloatingObjectContent* picture = anchor->GetPictureContent())
      result.push_back({picture->Image().GetRawFormat(), anchor->GetFloatingObjectProperties().GetOffset()});
  return result;
}

}  // namespace velmo::test
