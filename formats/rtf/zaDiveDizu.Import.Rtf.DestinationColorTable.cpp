/*
 * Builds the document's colour list from the colour table group. The colour words store components
 * and mark the entry as explicit; the next ";" turns them into one opaque colour, or picks a
 * default by position when no colour word came, and clears the mark for the next entry.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationColorTable.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.h"

#include <algorithm>

namespace {

// Packs an opaque colour as alpha, red, green, blue from the high byte down: Rgb(0, 128, 128) is
// 0xFF008080.
constexpr TdxAlphaColor Rgb(uint8_t ARed, uint8_t AGreen, uint8_t ABlue) {
  return 0xFF000000u | (uint32_t(ARed) << 16) | (uint32_t(AGreen) << 8) | ABlue;
}

}  // namespace

const std::array<TdxAlphaColor, 18> TdxColorTableDestination::FDefaultMSWordColor = {
    TdxAlphaColors::Empty, Rgb(0, 0, 0),       Rgb(0, 0, 255),     Rgb(0, 255, 255),   Rgb(0, 255, 0),
    Rgb(255, 0, 255),      Rgb(255, 0, 0),     Rgb(255, 255, 0),   Rgb(255, 255, 255), Rgb(0, 0, 128),
    Rgb(0, 128, 128),      Rgb(0, 128, 0),     Rgb(128, 0, 128),   Rgb(128, 0, 0),     Rgb(128, 128, 0),
    Rgb(128, 128, 128),    Rgb(192, 192, 192), TdxAlphaColors::Empty};

TdxRtfDestinationPtr TdxColorTableDestination::CreateClone() {
  // A nested group starts with zero components and no mark; nothing is copied from the enclosing
  // destination.
  return std::make_shared<TdxColorTableDestination>(Importer());
}

void TdxColorTableDestination::ColorTableKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(std::make_shared<TdxColorTableDestination>(AImporter));
}

bool TdxColorTableDestination::ProcessKeywordCore(std::string_view AKeyword, int32_t AParameterValue,
                                                  bool AHasParameter) {
  // Words other than the three components are refused, except "bin", which goes through the
  // default table.
  int32_t* component = AKeyword == "red" ? &R : AKeyword == "green" ? &G : AKeyword == "blue" ? &B : nullptr;
  if (!component)
    return AKeyword == "bin" && ProcessKeywordFrom(&DefaultKeywordHT(), AKeyword, AParameterValue, AHasParameter);
  *component = AHasParameter ? AParameterValue : 0;
  // Set even for a component of 0, so an explicit black is not mistaken for an entry without
  // colour words.
  FWasColor = true;
  return true;
}

void TdxColorTableDestination::ProcessCharCore(char16_t AChar) {
  if (AChar != u';') return;
  TdxRtfColorCollection& colors = Importer().DocumentProperties().Colors();
  if (FWasColor) {
    // A component out of range stands at the nearer end of it, as other values do.
    const auto component = [](int32_t AValue) { return static_cast<uint8_t>(std::clamp(AValue, 0, 255)); };
    colors.Add(Rgb(component(R), component(G), component(B)));
  } else if (colors.Count() < FDefaultMSWordColor.size()) {
    // The count before adding is the index of the new entry: a leading ";" in an empty list takes
    // entry 0, the empty colour. The bound above keeps the index inside the table.
    colors.Add(FDefaultMSWordColor[colors.Count()]);
  }
  FWasColor = false;
}
